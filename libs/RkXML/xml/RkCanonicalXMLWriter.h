#pragma once

#include <QByteArray>
#include <QDomNode>
#include <QHash>
#include <QStringList>
#include <QStringView>

// Writes a DOM document in the canonical form straight into UTF-8 bytes: attributes
// sorted by name, indentation and escaping exactly as QXmlStreamWriter with automatic
// formatting writes them, so that files stay byte for byte what they have always
// been. Walks the tree with a list of its own (no recursion) and appends to one
// buffer; a character that XML cannot hold makes the result an error, and, as with
// the stream writer, the walk stops at the next node.
class RkCanonicalXMLWriter
{
public:
    explicit RkCanonicalXMLWriter(int indent);

    void writeDocument(const QDomNode& document);
    bool hasError() const { return myError; }
    QByteArray takeBytes() { return std::move(myBytes); }

private:
    void startElement(const QDomNode& node);
    void endElement(const QDomNode& node);
    void writeAttribute(const QString& name, const QString& value);
    void characters(const QString& text);
    void cdata(const QString& text);
    void comment(const QString& text);
    bool finishStartElement(bool contents);
    void indent(qsizetype level);
    // Appends text as UTF-8; a lone surrogate drops the whole piece and is an error.
    void append(QStringView text);
    void appendEscaped(QStringView text, bool escapeWhitespace);
    void appendText(QStringView text, bool escapes, bool escapeWhitespace);

    QByteArray myBytes;
    // Per element name, the sorted attribute names of the last element of that name.
    QHash<QString, QStringList> myKnownNames;
    QStringList myValues;
    QByteArray myIndent;
    qsizetype myDepth = 0;
    bool myInStartElement = false;
    bool myLastWasStartElement = false;
    bool myWroteSomething = false;
    bool myError = false;
    bool myEncoderFailed = false;
};
