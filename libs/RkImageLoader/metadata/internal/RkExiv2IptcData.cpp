#include "RkExiv2IptcData.h"

#include <QDebug>
#include <QRegularExpression>

#include "RkRegularExpression.h"

namespace {
const RkRegularExpression& defaultLang()
{
    static const RkRegularExpression expression(QRegularExpression::escape(QStringLiteral("lang=\"x-default\"")));
    return expression;
}

const RkRegularExpression& repairLang()
{
    static const RkRegularExpression expression(QStringLiteral(", lang=\"x-repair\".*"));
    return expression;
}
} // namespace

RkExiv2IptcData::RkExiv2IptcData(const Exiv2::Image& image) : myData(image.iptcData()) {}

RkExiv2IptcData::~RkExiv2IptcData() = default;

bool RkExiv2IptcData::mergeTo(Exiv2::Image& image) const
{
    if (!canWriteTo(image))
        return false;
    mergeInto(image.iptcData());
    return true;
}

void RkExiv2IptcData::mergeInto(Exiv2::IptcData& destination) const
{
    for (const Exiv2::Iptcdatum& datum : myData) {
        const Exiv2::IptcKey key(datum.key());
        Exiv2::IptcData::iterator it = destination.findKey(key);
        if (it == destination.end())
            destination.add(datum);
        else
            *it = datum;
    }
}

Exiv2::IptcData::const_iterator RkExiv2IptcData::findKey(const char* key) const
{
    try {
        return myData.findKey(Exiv2::IptcKey(key));
    } catch (const Exiv2::AnyError&) {
        return myData.end();
    }
}

QString RkExiv2IptcData::readString(const char* key) const
{
    const auto it = findKey(key);
    if (it == myData.end())
        return QString();
    return QString::fromUtf8(it->toString().c_str());
}

void RkExiv2IptcData::writeString(const char* key, const QString& text)
{
    try {
        const Exiv2::IptcKey iptcKey(key);
        const std::string value(text.toUtf8().constData());
        Exiv2::IptcData::iterator it = myData.findKey(iptcKey);
        if (it == myData.end()) {
            Exiv2::Iptcdatum datum(iptcKey);
            datum.setValue(value);
            myData.add(datum);
        } else {
            it->setValue(value);
        }
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2IptcData::writeString(const char*, const QString&)"), error);
        qWarning() << "Parameters:" << key << text;
    } catch (...) {
        qWarning() << " does not work";
    }
}

QDateTime RkExiv2IptcData::dateTime(const char* dateKey, const char* timeKey) const
{
    const QDate date = QDate::fromString(readString(dateKey).trimmed(), Qt::ISODate);
    if (!date.isValid())
        return QDateTime();
    const QTime time = QTime::fromString(readString(timeKey).trimmed().left(8), Qt::ISODate);
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

void RkExiv2IptcData::setDateTime(const char* dateKey, const char* timeKey, const QDateTime& dateTime)
{
    writeString(dateKey, dateTime.date().toString(Qt::ISODate));
    writeString(timeKey, dateTime.time().toString(QStringLiteral("hh:mm:ss")));
}

void RkExiv2IptcData::setInt(const char* key, int number)
{
    writeString(key, QString::number(number));
}

QString RkExiv2IptcData::stringWithLocale(const char* key) const
{
    const auto it = findKey(key);
    if (it == myData.end())
        return QString(QLatin1String(""));
    try {
        Exiv2::LangAltValue value;
        if (value.read(it->toString()) != 0)
            return QString(QLatin1String(""));
        const auto entry = value.value_.find("x-default");
        QString text = entry == value.value_.end() ? QString(QLatin1String(""))
                                                   : QString::fromUtf8(entry->second.c_str());
        defaultLang().removeFrom(text);
        repairLang().removeFrom(text);
        return text;
    } catch (...) {
        return QString(QLatin1String(""));
    }
}

void RkExiv2IptcData::writeStringWithLocale(const char* key, const QString& text)
{
    try {
        Exiv2::LangAltValue value;
        value.read(std::string(text.toUtf8().constData()));
        writeString(key, QString::fromUtf8(static_cast<const Exiv2::Value&>(value).toString().c_str()));
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2IptcData::writeStringWithLocale(const char*, const QString&)"),
                      error);
    }
}

QHash<QString, QString> RkExiv2IptcData::allData() const
{
    return entriesAsText(myData);
}
