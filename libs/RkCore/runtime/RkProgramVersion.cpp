#include "RkProgramVersion.h"

#include <QDomAttr>
#include <QStringList>

qint32 RkProgramVersion::mayorVersion() const
{
    return myRaw / 1000000;
}

qint32 RkProgramVersion::minorVersion() const
{
    return myRaw / 1000 - (myRaw / 1000000) * 1000;
}

qint32 RkProgramVersion::patchLevel() const
{
    return myRaw % 1000;
}

QString RkProgramVersion::prettyPrinted() const
{
    return QStringLiteral("%1.%2.%3").arg(mayorVersion()).arg(minorVersion()).arg(patchLevel());
}

RkProgramVersion RkProgramVersion::decode(const QString& text)
{
    return decodeString(text);
}

RkProgramVersion RkProgramVersion::decodeString(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('.')))
        return decodeDotSeparated(trimmed);
    bool ok = false;
    const qint32 raw = trimmed.toInt(&ok, 10);
    return RkProgramVersion(ok ? raw : 0);
}

RkProgramVersion RkProgramVersion::decodeDotSeparated(const QString& text)
{
    // Unsigned, so that overlong texts wrap around instead of overflowing.
    quint32 raw = 0;
    const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const qint32 value = part.toInt(&ok, 10);
        raw = raw * 1000u + static_cast<quint32>(ok ? value : 0);
    }
    return RkProgramVersion(static_cast<qint32>(raw));
}

RkProgramVersion RkProgramVersion::fromAttribute(const QDomElement& element, const QString& attributeName)
{
    return decodeString(element.attribute(attributeName));
}

RkProgramVersion RkProgramVersion::fromAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName)
{
    return decodeString(attributes.namedItem(attributeName).toAttr().value());
}

void RkProgramVersion::toAttribute(QDomElement& element, const QString& attributeName) const
{
    element.setAttribute(attributeName, QString::number(myRaw));
}

QDataStream& operator<<(QDataStream& stream, const RkProgramVersion& version)
{
    return stream << QString::number(version.raw());
}

QDebug operator<<(QDebug debug, const RkProgramVersion& version)
{
    QDebugStateSaver saver(debug);
    debug << version.prettyPrinted();
    return debug;
}
