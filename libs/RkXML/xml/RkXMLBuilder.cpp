#include "RkXMLBuilder.h"

#include <QBuffer>
#include <QDomNamedNodeMap>
#include <QUuid>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "RkErrorEvent.h"
#include "RkErrorHistory.h"
#include "RkMonolithFile.h"

namespace {
QDomDocument ownerOf(const QDomNode& parent)
{
    return parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
}

QDomElement appendNewElement(const QDomNode& parent, const QString& tag)
{
    QDomElement element = ownerOf(parent).createElement(tag);
    QDomNode node = parent;
    node.appendChild(element);
    return element;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString general6(double value)
{
    return QString::number(value, 'g', 6);
}

// Serialises the document into memory; empty bytes when the writer failed.
bool canonicalBytes(const QDomDocument& document, int indent, QByteArray* bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    return RkXMLBuilder::saveCanonicalXML(document, &buffer, indent);
}
} // namespace

// ---- element builders

QDomElement RkXMLBuilder::buildRootElement(QDomDocument& document, const QString& tag)
{
    QDomElement element = document.createElement(tag);
    document.appendChild(element);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag)
{
    return appendNewElement(parent, tag);
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& text)
{
    QDomElement element = appendNewElement(parent, tag);
    element.appendChild(ownerOf(parent).createTextNode(text));
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          const QString& attributeValue)
{
    QDomElement element = appendNewElement(parent, tag);
    element.setAttribute(attributeName, attributeValue);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          const char* attributeValue)
{
    return buildDomElement(parent, tag, attributeName, QString::fromUtf8(attributeValue));
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          bool attributeValue)
{
    QDomElement element = appendNewElement(parent, tag);
    addAttribute(element, attributeName, attributeValue);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, int number)
{
    return buildDomElement(parent, tag, QString::number(number));
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QImage& image)
{
    QDomElement element = appendNewElement(parent, tag);
    if (image.isNull())
        return element;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    element.appendChild(ownerOf(parent).createTextNode(QString::fromLatin1(png.toBase64())));
    element.setAttribute(QStringLiteral("format"), QString::number(int(image.format())));
    return element;
}

QDomElement RkXMLBuilder::buildDomElementCData(const QDomNode& parent, const QString& tag, const QString& text)
{
    QDomElement element = appendNewElement(parent, tag);
    element.appendChild(ownerOf(parent).createCDATASection(text));
    return element;
}

void RkXMLBuilder::buildUTF8ProcessingInstructions(QDomDocument& document)
{
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

// ---- attribute writers

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const char* value)
{
    element.setAttribute(name, QString::fromUtf8(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, int value)
{
    element.setAttribute(name, QString::number(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, bool value)
{
    element.setAttribute(name, yesNo(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QColor& color)
{
    element.setAttribute(name, color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}

void RkXMLBuilder::addColorAttributeEx(QDomElement& element, const QString& name, const QColor& color)
{
    QString text = color.name(QColor::HexRgb);
    if (color.alphaF() < 1.0)
        text += QLatin1Char(',') + QString::number(color.alpha(), 16).toUpper();
    element.setAttribute(name, text);
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const RkDistance& distance,
                                const RkDistanceUnit& unit)
{
    element.setAttribute(name, general6(distance.value(unit)));
}

void RkXMLBuilder::addRotation(QDomElement& element, const RkAngle& angle, const QString& name)
{
    element.setAttribute(name, QString::number(angle.degrees()));
}

void RkXMLBuilder::addRect(QDomElement& element, const QRectF& rect)
{
    const QRectF r = rect.normalized();
    element.setAttribute(QStringLiteral("left"), general6(r.x()));
    element.setAttribute(QStringLiteral("top"), general6(r.y()));
    element.setAttribute(QStringLiteral("width"), general6(r.width()));
    element.setAttribute(QStringLiteral("height"), general6(r.height()));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QFont& font)
{
    element.setAttribute(QStringLiteral("bold"), yesNo(font.weight() > 500));
    element.setAttribute(QStringLiteral("face"), font.family());
    element.setAttribute(QStringLiteral("italic"), yesNo(font.style() != QFont::StyleNormal));
    element.setAttribute(QStringLiteral("size"), QString::number(font.pointSize()));
}

// ---- text

QString RkXMLBuilder::saveLeft(const QString& text, int maximum)
{
    if (maximum < 0)
        return QString();
    qint64 cost = 0;
    qsizetype kept = 0;
    for (; kept < text.size(); ++kept) {
        const QChar c = text.at(kept);
        int charCost = 1;
        if (c == QLatin1Char('"'))
            charCost = 7;
        else if (c == QLatin1Char('&'))
            charCost = 5;
        else if (c == QLatin1Char('<'))
            charCost = 4;
        else if (c == QLatin1Char('>') && kept >= 2 && text.at(kept - 1) == QLatin1Char(']')
                 && text.at(kept - 2) == QLatin1Char(']'))
            charCost = 4;
        if (cost + charCost > maximum)
            break;
        cost += charCost;
    }
    return text.left(kept);
}

// ---- canonical serialisation

void RkXMLBuilder::saveNodeCanonically(QXmlStreamWriter& writer, const QDomNode& node)
{
    if (writer.hasError())
        return;
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        writer.writeStartElement(element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        QList<QPair<QString, QString>> sorted;
        sorted.reserve(attributes.count());
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomNode attribute = attributes.item(i);
            sorted.append({attribute.nodeName(), attribute.nodeValue()});
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& attribute : sorted)
            writer.writeAttribute(attribute.first, attribute.second);
        for (QDomNode child = node.firstChild(); !child.isNull() && !writer.hasError(); child = child.nextSibling())
            saveNodeCanonically(writer, child);
        writer.writeEndElement();
    } else if (node.isComment()) {
        writer.writeComment(node.nodeValue());
    } else if (node.isCDATASection()) {
        writer.writeCDATA(node.nodeValue());
    } else if (node.isText()) {
        writer.writeCharacters(node.nodeValue());
    }
}

bool RkXMLBuilder::saveCanonicalXML(const QDomDocument& document, QIODevice* device, int indent)
{
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(indent);
    writer.writeStartDocument();
    for (QDomNode node = document.documentElement(); !node.isNull() && !writer.hasError(); node = node.nextSibling())
        saveNodeCanonically(writer, node);
    writer.writeEndDocument();
    if (writer.hasError()) {
        qWarning() << "Fail to write Canonical XML.";
        return false;
    }
    return true;
}

QString RkXMLBuilder::toString(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    canonicalBytes(document, indent, &bytes);
    return QString::fromUtf8(bytes);
}

bool RkXMLBuilder::isProbablyXML(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray all = file.readAll();
    const QByteArray head = all.left(100);
    const QByteArray tail = all.right(50).trimmed();

    QByteArray name;
    bool nameEnded = false;
    qsizetype nameStart = -1;
    for (qsizetype i = 0; i + 1 < head.size(); ++i) {
        const char c = head.at(i);
        if (c == '<' && head.at(i + 1) != '?' && head.at(i + 1) != '!') {
            nameStart = i + 1;
            continue;
        }
        if (nameStart >= 0 && i >= nameStart && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>')) {
            name = head.mid(nameStart, i - nameStart);
            nameEnded = true;
            break;
        }
    }
    if (!nameEnded)
        return false;
    if (tail.contains("/" + name))
        return true;
    return tail.contains("/>");
}

// ---- saving

QString RkXMLBuilder::temporaryFileName(const QFileInfo& target)
{
    return target.absolutePath() + QStringLiteral("/.") + QUuid::createUuid().toString(QUuid::WithBraces);
}

bool RkXMLBuilder::tryToSaveToTempFile(const QDomDocument& document, QFile& file, RkErrorHistory* history)
{
    QByteArray bytes;
    const bool serialised = canonicalBytes(document, 4, &bytes);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text)) {
        if (history)
            history->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(file.fileName()));
        return false;
    }
    // A document that could not be serialised completely must never replace a file.
    bool written = serialised && file.write(bytes) == bytes.size() && file.flush();
    // Make the content durable before it may replace the previous file.
    if (written && file.handle() >= 0)
        written = ::fsync(file.handle()) == 0;
    file.close();
    if (!written) {
        if (history)
            history->append(RkErrorEvent(ERROR_TYPE_ERROR, QStringLiteral("saving failed"), -1));
        return false;
    }
    // Read back what reached the file: a short or altered file fails here.
    bool same = false;
    if (file.open(QIODevice::ReadOnly)) {
        same = file.readAll() == bytes;
        file.close();
    }
    const bool probablyXML = isProbablyXML(file);
    file.close();
    if (!same && history)
        history->append(RkErrorEvent(ERROR_TYPE_ERROR, QStringLiteral("saving failed"), -1));
    return same && probablyXML;
}

bool RkXMLBuilder::tryToCreateBackupFile(const QFileInfo& target, RkErrorHistory* history)
{
    QFileInfo current(target.absoluteFilePath());
    if (!current.exists() && !current.isSymLink())
        return true;
    const QString backupPath = current.absoluteFilePath() + (current.size() > 0 ? QStringLiteral("~") : QStringLiteral(".bak"));
    const QFileInfo backup(backupPath);
    if ((backup.exists() || backup.isSymLink()) && !QFile::remove(backupPath)) {
        if (history)
            history->appendCouldNotDeleteFile(backup);
        return false;
    }
    // The backup is a copy: the target keeps its previous content until the new
    // content replaces it in one step.
    if (!QFile::copy(current.absoluteFilePath(), backupPath)) {
        if (history)
            history->appendCouldNotRenameFile(current, backup);
        return false;
    }
    return true;
}

bool RkXMLBuilder::tryToCopyTempFileToRealFile(const QFileInfo& target, QFile& tempFile, RkErrorHistory* history)
{
    const QString targetPath = target.absoluteFilePath();
    // The replaced file keeps its permissions; a new file gets the process defaults.
    const QFileInfo previous(targetPath);
    if (previous.exists() && previous.isFile())
        tempFile.setPermissions(QFile::permissions(targetPath));
    // rename() replaces the target atomically: readers see the old or the new file, never none.
    const bool renamed = std::rename(QFile::encodeName(tempFile.fileName()).constData(),
                                     QFile::encodeName(targetPath).constData()) == 0;
    if (!renamed && history)
        history->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(targetPath));
    return renamed;
}

bool RkXMLBuilder::saveUTF8(const QDomDocument& document, const QFileInfo& target, RkErrorHistory* history)
{
    if (RkMonolithFile::isMonolithPath(target.absoluteFilePath())) {
        // Entries of a project container are written through the container, which
        // replaces an entry as a whole.
        QFile entry(target.absoluteFilePath());
        return tryToSaveToTempFile(document, entry, history);
    }
    QFile tempFile(temporaryFileName(target));
    const bool saved = tryToSaveToTempFile(document, tempFile, history) && tryToCreateBackupFile(target, history)
                       && tryToCopyTempFileToRealFile(target, tempFile, history);
    if (!saved && tempFile.exists())
        tempFile.remove();
    return saved;
}
