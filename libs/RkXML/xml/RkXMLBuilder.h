#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QIODevice>
#include <QRectF>
#include <QString>
#include <QXmlStreamWriter>

#include "RkAngle.h"
#include "RkDistance.h"
#include "RkDistanceUnit.h"
#include "RkXMLExport.h"

class RkErrorHistory;

// Static writers of the system's XML notations, the canonical serialisation (attributes
// sorted by name, fixed indentation) and the safe save through which every saver of
// the program writes its documents. What the value writers produce reads back through
// RkXMLParser.
class RKXML_EXPORT RkXMLBuilder
{
public:
    RkXMLBuilder() = default;

    // Element builders: each appends the new element as the parent's last child.
    static QDomElement buildRootElement(QDomDocument& document, const QString& tag);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, const QString& text);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                       const QString& attributeValue);
    // Keeps a literal attribute value from being taken for a boolean.
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                       const char* attributeValue);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                       bool attributeValue);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, int number);
    static QDomElement buildDomElement(const QDomNode& parent, const QString& tag, const QImage& image);
    static QDomElement buildDomElementCData(const QDomNode& parent, const QString& tag, const QString& text);
    static void buildUTF8ProcessingInstructions(QDomDocument& document);

    // Attribute writers: each replaces an attribute of the same name.
    static void addAttribute(QDomElement& element, const QString& name, const QString& value);
    // Keeps a literal value from being taken for a boolean.
    static void addAttribute(QDomElement& element, const QString& name, const char* value);
    static void addAttribute(QDomElement& element, const QString& name, int value);
    static void addAttribute(QDomElement& element, const QString& name, bool value);
    static void addAttribute(QDomElement& element, const QString& name, const QColor& color);
    static void addColorAttributeEx(QDomElement& element, const QString& name, const QColor& color);
    static void addAttribute(QDomElement& element, const QString& name, const RkDistance& distance,
                             const RkDistanceUnit& unit);
    static void addRotation(QDomElement& element, const RkAngle& angle, const QString& name);
    static void addRect(QDomElement& element, const QRectF& rect);
    static void addAttribute(QDomElement& element, const QFont& font);

    // The longest prefix of the text that still fits into maximum characters once escaped.
    static QString saveLeft(const QString& text, int maximum);

    static void saveNodeCanonically(QXmlStreamWriter& writer, const QDomNode& node);
    static bool saveCanonicalXML(const QDomDocument& document, QIODevice* device, int indent);
    static QString toString(const QDomDocument& document, int indent);
    static bool isProbablyXML(QFile& file);

    // The three steps of a save, usable one by one.
    static bool tryToSaveToTempFile(const QDomDocument& document, QFile& file, RkErrorHistory* history);
    static bool tryToCreateBackupFile(const QFileInfo& target, RkErrorHistory* history);
    static bool tryToCopyTempFileToRealFile(const QFileInfo& target, QFile& tempFile, RkErrorHistory* history);

    // Saves the document as UTF-8. The target path always holds either the previous
    // or the new complete content; the previous content is also kept as a backup.
    static bool saveUTF8(const QDomDocument& document, const QFileInfo& target, RkErrorHistory* history = nullptr);

    // Where a save of the target writes first: a hidden, uniquely named file beside it.
    static QString temporaryFileName(const QFileInfo& target);
};
