#pragma once

#include <QString>

#include "RkXMLExport.h"

// One named text value, with the escaped "key=value" form of the CSV encoding.
class RKXML_EXPORT RkKeyValuePair
{
public:
    RkKeyValuePair() = default;
    RkKeyValuePair(const QString& theKey, const QString& theValue);
    virtual ~RkKeyValuePair();
    RkKeyValuePair(const RkKeyValuePair&) = default;
    RkKeyValuePair& operator=(const RkKeyValuePair&) = default;

    QString key() const { return myKey; }
    QString value() const { return myValue; }
    void setKey(const QString& theKey) { myKey = theKey; }
    void setValue(const QString& theValue) { myValue = theValue; }
    bool isValid() const { return !myKey.isEmpty(); }
    size_t hashValue() const;

    bool operator==(const RkKeyValuePair& other) const;
    bool operator!=(const RkKeyValuePair& other) const { return !(*this == other); }
    bool operator<(const RkKeyValuePair& other) const;

    QString escaped(const QString& text) const;
    static QString unEscaped(const QString& text);
    QString serializeCSV() const;
    // An invalid pair (and a warning) when the text holds no unescaped "=".
    static RkKeyValuePair deserializeCSV(const QString& text);

private:
    QString myKey;
    QString myValue;
};
