#pragma once

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QString>

#include "RkCoreExport.h"

// A program version as one raw number: major * 1000000 + minor * 1000 + patch.
class RKCORE_EXPORT RkProgramVersion
{
public:
    RkProgramVersion(qint32 raw = 0) : myRaw(raw) {}

    qint32 raw() const { return myRaw; }
    bool isValid() const { return myRaw > 0; }
    qint32 mayorVersion() const;
    qint32 minorVersion() const;
    qint32 patchLevel() const;

    bool operator==(const RkProgramVersion& other) const { return myRaw == other.myRaw; }
    bool operator!=(const RkProgramVersion& other) const { return myRaw != other.myRaw; }
    bool operator<(const RkProgramVersion& other) const { return myRaw < other.myRaw; }
    bool operator>(const RkProgramVersion& other) const { return myRaw > other.myRaw; }
    bool operator<=(const RkProgramVersion& other) const { return myRaw <= other.myRaw; }
    bool operator>=(const RkProgramVersion& other) const { return myRaw >= other.myRaw; }

    // "major.minor.patch" without leading zeros.
    QString prettyPrinted() const;

    // A dotted text ("3.2.5") or the raw number itself ("3002005"); 0 when it does not decode.
    static RkProgramVersion decode(const QString& text);
    static RkProgramVersion decodeString(const QString& text);
    static RkProgramVersion decodeDotSeparated(const QString& text);

    static RkProgramVersion fromAttribute(const QDomElement& element, const QString& attributeName);
    static RkProgramVersion fromAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName);
    // Writes the raw number, not the dotted form.
    void toAttribute(QDomElement& element, const QString& attributeName) const;

private:
    qint32 myRaw;
};

RKCORE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkProgramVersion& version);
RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkProgramVersion& version);
