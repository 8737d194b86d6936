#include "RkCanonicalXMLWriter.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QList>
#include <algorithm>
#include <utility>

namespace {
// The longest form one UTF-16 unit can take once escaped ("&quot;").
constexpr qsizetype theLongestEscape = 6;

// Writes one code point as UTF-8; returns the position after it.
char* putUtf8(char* out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = char(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = char(0xc0 | (codePoint >> 6));
        *out++ = char(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        *out++ = char(0xe0 | (codePoint >> 12));
        *out++ = char(0x80 | ((codePoint >> 6) & 0x3f));
        *out++ = char(0x80 | (codePoint & 0x3f));
    } else {
        *out++ = char(0xf0 | (codePoint >> 18));
        *out++ = char(0x80 | ((codePoint >> 12) & 0x3f));
        *out++ = char(0x80 | ((codePoint >> 6) & 0x3f));
        *out++ = char(0x80 | (codePoint & 0x3f));
    }
    return out;
}

char* putLiteral(char* out, const char* text, qsizetype length)
{
    std::copy(text, text + length, out);
    return out + length;
}

struct OpenElement {
    QDomNode node;
    QDomNode nextChild;
};
} // namespace

RkCanonicalXMLWriter::RkCanonicalXMLWriter(int indent) : myIndent(qAbs(indent), indent >= 0 ? ' ' : '\t') {}

void RkCanonicalXMLWriter::writeDocument(const QDomNode& document)
{
    myBytes.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    myWroteSomething = false;
    // Nodes before the document element (the prolog) are not written.
    const QDomNode first = document.isDocument() ? QDomNode(document.toDocument().documentElement()) : document;
    QList<OpenElement> open;
    for (QDomNode top = first; !top.isNull() && !myError; top = top.nextSibling()) {
        QDomNode node = top;
        while (true) {
            if (!node.isNull() && !myError) {
                if (node.isElement()) {
                    startElement(node);
                    open.append({node, node.firstChild()});
                } else if (node.isComment()) {
                    comment(node.nodeValue());
                } else if (node.isCDATASection()) {
                    cdata(node.nodeValue());
                } else if (node.isText()) {
                    characters(node.nodeValue());
                }
            }
            // Next: the following child of the innermost open element; an element
            // whose children are done (or after an error) is closed.
            node = QDomNode();
            while (!open.isEmpty()) {
                OpenElement& innermost = open.last();
                if (!innermost.nextChild.isNull() && !myError) {
                    node = innermost.nextChild;
                    innermost.nextChild = node.nextSibling();
                    break;
                }
                endElement(innermost.node);
                open.removeLast();
            }
            if (node.isNull())
                break;
        }
    }
    myBytes.append('\n');
}

bool RkCanonicalXMLWriter::finishStartElement(bool contents)
{
    const bool hadSomethingWritten = myWroteSomething;
    myWroteSomething = contents;
    if (!myInStartElement)
        return hadSomethingWritten;
    myBytes.append('>');
    myInStartElement = false;
    return hadSomethingWritten;
}

void RkCanonicalXMLWriter::indent(qsizetype level)
{
    myBytes.append('\n');
    if (myIndent.isEmpty())
        return;
    for (qsizetype i = 0; i < level; ++i)
        myBytes.append(myIndent);
}

void RkCanonicalXMLWriter::startElement(const QDomNode& node)
{
    const QDomElement element = node.toElement();
    const QString tag = element.tagName();
    if (!finishStartElement(false))
        indent(myDepth);
    myBytes.append('<');
    append(tag);
    myInStartElement = myLastWasStartElement = true;
    ++myDepth;

    const QDomNamedNodeMap attributes = element.attributes();
    const int count = attributes.count();
    if (count == 0)
        return;
    // Reading attributes by index costs a walk through the attribute table for every
    // one of them. Elements of one name mostly carry the same attributes: when the
    // sorted names last seen on an element of this name are all present and as many
    // as the element has, they are its names, and each is looked up directly.
    QStringList& known = myKnownNames[tag];
    bool same = known.size() == count;
    myValues.clear();
    for (qsizetype i = 0; same && i < known.size(); ++i) {
        const QDomNode attribute = attributes.namedItem(known.at(i));
        same = !attribute.isNull();
        if (same)
            myValues.append(attribute.nodeValue());
    }
    if (!same) {
        QList<std::pair<QString, QString>> sorted;
        sorted.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QDomNode attribute = attributes.item(i);
            sorted.append({attribute.nodeName(), attribute.nodeValue()});
        }
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        known.clear();
        bool distinct = true;
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            writeAttribute(sorted.at(i).first, sorted.at(i).second);
            distinct = distinct && (i == 0 || sorted.at(i).first != sorted.at(i - 1).first);
        }
        // Only distinct names make a set that can be recognised again.
        if (distinct) {
            for (const auto& attribute : std::as_const(sorted))
                known.append(attribute.first);
        }
        return;
    }
    for (qsizetype i = 0; i < known.size(); ++i)
        writeAttribute(known.at(i), myValues.at(i));
}

void RkCanonicalXMLWriter::writeAttribute(const QString& name, const QString& value)
{
    myBytes.append(' ');
    append(name);
    myBytes.append("=\"");
    appendEscaped(value, true);
    myBytes.append('"');
}

void RkCanonicalXMLWriter::endElement(const QDomNode& node)
{
    if (myDepth == 0)
        return;
    // An element without content closes as an empty tag.
    if (myInStartElement) {
        myBytes.append("/>");
        myLastWasStartElement = myInStartElement = false;
        --myDepth;
        return;
    }
    if (!finishStartElement(false) && !myLastWasStartElement)
        indent(myDepth - 1);
    myLastWasStartElement = false;
    --myDepth;
    myBytes.append("</");
    append(node.toElement().tagName());
    myBytes.append('>');
}

void RkCanonicalXMLWriter::characters(const QString& text)
{
    finishStartElement(true);
    appendEscaped(text, false);
}

void RkCanonicalXMLWriter::cdata(const QString& text)
{
    finishStartElement(true);
    QString copy(text);
    copy.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    myBytes.append("<![CDATA[");
    append(copy);
    myBytes.append("]]>");
}

void RkCanonicalXMLWriter::comment(const QString& text)
{
    if (!finishStartElement(false))
        indent(myDepth);
    myBytes.append("<!--");
    append(text);
    myBytes.append("-->");
    myInStartElement = myLastWasStartElement = false;
}

void RkCanonicalXMLWriter::append(QStringView text)
{
    appendText(text, false, false);
}

void RkCanonicalXMLWriter::appendEscaped(QStringView text, bool escapeWhitespace)
{
    appendText(text, true, escapeWhitespace);
}

// One piece of text as UTF-8, escaped as the stream writer escapes character data
// (and, with escapeWhitespace, attribute values). Characters XML cannot hold are
// left out and make the result an error. A lone surrogate cannot be encoded: the
// piece is dropped, and like the stream writer's encoder, which stays in error,
// every later piece of text is dropped too.
void RkCanonicalXMLWriter::appendText(QStringView text, bool escapes, bool escapeWhitespace)
{
    if (myEncoderFailed || text.isEmpty())
        return;
    const qsizetype start = myBytes.size();
    myBytes.resize(start + text.size() * theLongestEscape);
    char* out = myBytes.data() + start;
    const char16_t* in = text.utf16();
    const char16_t* end = in + text.size();
    while (in < end) {
        const char16_t c = *in++;
        if (!escapes) {
            // Names, comments and CDATA: no escaping, only encoding.
        } else if (c < 0x80) {
            switch (c) {
            case '<':
                out = putLiteral(out, "&lt;", 4);
                continue;
            case '>':
                out = putLiteral(out, "&gt;", 4);
                continue;
            case '&':
                out = putLiteral(out, "&amp;", 5);
                continue;
            case '"':
                out = putLiteral(out, "&quot;", 6);
                continue;
            case '\t':
                out = escapeWhitespace ? putLiteral(out, "&#9;", 4) : putUtf8(out, c);
                continue;
            case '\n':
                out = escapeWhitespace ? putLiteral(out, "&#10;", 5) : putUtf8(out, c);
                continue;
            case '\r':
                out = escapeWhitespace ? putLiteral(out, "&#13;", 5) : putUtf8(out, c);
                continue;
            default:
                if (c <= 0x1f) {
                    myError = true;
                    continue;
                }
                *out++ = char(c);
                continue;
            }
        } else if (c >= 0xfffe) {
            myError = true;
            continue;
        }
        if (c < 0x80) {
            *out++ = char(c);
        } else if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in)) {
            out = putUtf8(out, QChar::surrogateToUcs4(c, *in));
            ++in;
        } else if (QChar::isSurrogate(c)) {
            myBytes.truncate(start);
            myEncoderFailed = true;
            myError = true;
            return;
        } else {
            out = putUtf8(out, c);
        }
    }
    myBytes.truncate(out - myBytes.constData());
}
