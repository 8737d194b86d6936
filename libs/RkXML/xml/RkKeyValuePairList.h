#pragma once

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>

#include "RkAngle.h"
#include "RkKeyValuePair.h"
#include "RkXMLExport.h"

// Named values with typed access, stored as one CSV line or as the attributes of an
// XML element (image effects keep their parameters so).
class RKXML_EXPORT RkKeyValuePairList : public QList<RkKeyValuePair>
{
public:
    RkKeyValuePairList() = default;
    virtual ~RkKeyValuePairList();
    RkKeyValuePairList(const RkKeyValuePairList&) = default;
    RkKeyValuePairList& operator=(const RkKeyValuePairList&) = default;

    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& text);
    void setValue(const QString& key, const char* text) { setValue(key, QString::fromUtf8(text)); }
    void setValue(const QString& key, int number);
    void setValue(const QString& key, unsigned int number);
    void setValue(const QString& key, double number);
    void setValue(const QString& key, const RkAngle& angle);
    void setValue(const QString& key, const QColor& color);

    int intValue(const QString& key) const;
    unsigned int uintValue(const QString& key) const;
    double realValue(const QString& key) const;
    RkAngle angleValue(const QString& key) const;
    QColor colorValue(const QString& key) const;

    void sort();
    QString serializeCSV() const;
    static RkKeyValuePairList deserialize(const QString& text);

    // Pairs whose key is no XML name are left out (with a warning): they would make
    // the document unreadable.
    void toXml(QDomElement& element) const;
    static RkKeyValuePairList fromXML(const QDomElement& element);

    // True when the text is an XML name, so that it can name an attribute.
    static bool isXmlName(const QString& text);
};

RKXML_EXPORT QDebug operator<<(QDebug debug, const RkKeyValuePairList& list);
