#include "RkGeoArc.h"

#include <QStringList>
#include <QUrl>
#include <cmath>

#include "RkRational.h"
#include "RkRegularExpression.h"

namespace {
// Whole parts of non-finite or absurd values would not fit an int.
int truncated(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9)
        return 0;
    return static_cast<int>(value);
}
} // namespace

void RkGeoArc::setDegree(int degree, int minute, double second)
{
    myValue = degree + minute / 60.0 + second / 3600.0;
}

int RkGeoArc::degree() const
{
    return truncated(myValue);
}

int RkGeoArc::minute() const
{
    if (!std::isfinite(myValue) || std::fabs(myValue) > 3.0e7)
        return 0;
    return static_cast<int>(static_cast<qint64>(myValue * 60.0) % 60);
}

double RkGeoArc::minuteF() const
{
    return (std::fabs(myValue) - std::abs(degree())) * 60.0;
}

double RkGeoArc::secondF() const
{
    return myValue * 3600.0 - (degree() * 60.0 + minute()) * 60.0;
}

RkGeoArc RkGeoArc::fromVariant(const QVariant& variant)
{
    if (variant.isNull())
        return RkGeoArc(UNSET);
    return RkGeoArc(variant.toDouble());
}

bool RkGeoArc::operator==(const RkGeoArc& other) const
{
    return std::fabs(myValue - other.myValue) < 0.000001;
}

RkGeoArc RkGeoArc::absDistance(const RkGeoArc& other) const
{
    return RkGeoArc(std::fabs(myValue - other.myValue));
}

QString RkGeoArc::toString() const
{
    return QString::number(myValue, 'f', 16);
}

RkGeoArc RkGeoArc::fromString(const QString& text)
{
    static const RkRegularExpression marksAndLetters(QStringLiteral("\\s|S|s|N|n|E|e|W|w"));
    RkGeoArc result(UNSET);
    QString rest = text;
    rest.remove(QChar(0x00B0)).remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    marksAndLetters.removeFrom(rest);
    const QStringList parts = rest.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return result;

    bool ok = false;
    int degree = parts.at(0).toInt(&ok);
    if (!ok)
        degree = 0;
    int minute = parts.at(1).toInt(&ok);
    if (!ok)
        minute = 0;
    double second = parts.at(2).toDouble(&ok);
    if (!ok)
        second = 0.0;

    if (text.contains(QLatin1Char('S'), Qt::CaseInsensitive) || text.contains(QLatin1Char('W'), Qt::CaseInsensitive)) {
        degree = degree > 0 ? -degree : degree;
        minute = minute > 0 ? -minute : minute;
        second = second > 0 ? -second : second;
    }
    if (text.contains(QLatin1Char('N'), Qt::CaseInsensitive) || text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        degree = degree < 0 ? -degree : degree;
        minute = minute < 0 ? -minute : minute;
        second = second < 0 ? -second : second;
    }
    result.setDegree(degree, minute, second);
    return result;
}

QString RkGeoArc::toExifRational() const
{
    const double scaled = std::fabs(secondF()) * 100000.0 + 0.5;
    const qint32 numerator = scaled < 2147483647.0 ? static_cast<qint32>(scaled) : 0;
    return QStringLiteral("%1/1 %2/1 %3")
        .arg(std::abs(degree()))
        .arg(std::abs(minute()))
        .arg(RkRational(numerator, 100000).toString());
}

QString RkGeoArc::humanReadable(const QString& format, int precision) const
{
    const QChar degreeSign(0x00B0);
    if (format == QLatin1String("d"))
        return QStringLiteral("%1%2 %3").arg(QString::number(std::fabs(myValue), 'f', precision), degreeSign,
                                             directionIndicator());
    if (format == QLatin1String("dm"))
        return QStringLiteral("%1%2 %3' %4")
            .arg(QString::number(std::abs(degree())), degreeSign, QString::number(minuteF(), 'f', precision),
                 directionIndicator());
    return QStringLiteral("%1%2 %3' %4\" %5")
        .arg(QString::number(std::abs(degree())), degreeSign, QString::number(std::abs(minute())),
             QString::number(std::fabs(secondF()), 'f', precision), directionIndicator());
}

void RkGeoArc::writeTo(QUrlQuery& query, const QString& key) const
{
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(toString())));
}

QDebug operator<<(QDebug debug, const RkGeoArc& arc)
{
    QDebugStateSaver saver(debug);
    debug.quote() << arc.toString();
    return debug;
}
