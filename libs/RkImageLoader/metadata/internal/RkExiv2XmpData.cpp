#include "RkExiv2XmpData.h"

#include <QDebug>
#include <QRegularExpression>

#include "RkExiv2Wrapper.h"
#include "RkRegularExpression.h"
#include "RkXmpRegions.h"

namespace {
const long SizeLimit = 65534;
} // namespace

RkExiv2XmpData::RkExiv2XmpData()
{
    RkExiv2Wrapper::initializeExiv2();
}

RkExiv2XmpData::RkExiv2XmpData(const Exiv2::Image& image) : myData(image.xmpData())
{
    RkExiv2Wrapper::initializeExiv2();
    myData.setPacket(image.xmpPacket());
    myData.usePacket(image.xmpData().usePacket());
}

RkExiv2XmpData::~RkExiv2XmpData() = default;

bool RkExiv2XmpData::mergeTo(Exiv2::Image& image) const
{
    if (!canWriteTo(image))
        return false;
    if (RkXmpRegions().containsXmpData(myData))
        RkXmpRegions().stripRegions(image.xmpData());
    mergeInto(image.xmpData());
    return true;
}

void RkExiv2XmpData::mergeXmpData(Exiv2::XmpData& destination) const
{
    for (const Exiv2::Xmpdatum& datum : myData) {
        Exiv2::XmpData::iterator it = destination.findKey(Exiv2::XmpKey(datum.key()));
        if (it == destination.end())
            destination.add(datum);
        else
            *it = datum;
    }
}

void RkExiv2XmpData::mergeInto(Exiv2::XmpData& destination) const
{
    mergeXmpData(destination);
    makeSureXmpDataIsLessThan64k(destination);
}

long RkExiv2XmpData::xmpDataSize(const Exiv2::XmpData& data)
{
    std::string packet;
    Exiv2::XmpParser::encode(packet, data, Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting,
                             0);
    return long(packet.size());
}

void RkExiv2XmpData::makeSureXmpDataIsLessThan64k(Exiv2::XmpData& data)
{
    while (!data.empty() && xmpDataSize(data) > SizeLimit) {
        Exiv2::XmpData::iterator largest = data.begin();
        for (Exiv2::XmpData::iterator it = data.begin(); it != data.end(); ++it)
            if (it->size() >= largest->size())
                largest = it;
        qWarning() << "xmpData is to large. Deleting the xmpData key" << QString::fromStdString(largest->key());
        data.erase(largest);
    }
}

void RkExiv2XmpData::setXmpPacket(const std::string& packet)
{
    try {
        const int result = Exiv2::XmpParser::decode(myData, packet);
        if (result != 0)
            qWarning() << "setXmpPacket failed:" << result;
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2XmpData::setXmpPacket(const std::string&)"), error);
    } catch (...) {
        qWarning() << "setXmpPacket failed: unknown exception";
    }
    myData.setPacket(packet);
}

Exiv2::XmpData::const_iterator RkExiv2XmpData::find(const char* key) const
{
    try {
        return myData.findKey(Exiv2::XmpKey(key));
    } catch (const Exiv2::AnyError&) {
        return myData.end();
    }
}

bool RkExiv2XmpData::hasXMPKey(const QString& key) const
{
    return find(key.toLatin1().constData()) != myData.end();
}

void RkExiv2XmpData::setString(const char* key, const QString& text)
{
    try {
        const Exiv2::XmpKey xmpKey(key);
        Exiv2::XmpData::iterator it = myData.findKey(xmpKey);
        if (it != myData.end())
            myData.erase(it);
        myData[key] = std::string(text.toUtf8().constData());
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2XmpData::setString(const char*, const QString&)"), error);
    } catch (...) {
        qWarning() << key << text << "does not work";
    }
}

void RkExiv2XmpData::setInt(const char* key, int number)
{
    setString(key, QString::number(number));
}

void RkExiv2XmpData::setReal(const char* key, double number)
{
    setString(key, QString::number(number, 'g', 6));
}

void RkExiv2XmpData::setDateTime(const char* key, const QDateTime& dateTime)
{
    setString(key, dateTime.toString(Qt::ISODate) + QLatin1Char('Z'));
}

void RkExiv2XmpData::setStringList(const char* key, const QStringList& texts)
{
    try {
        const Exiv2::XmpKey xmpKey(key);
        for (Exiv2::XmpData::iterator it = myData.findKey(xmpKey); it != myData.end(); it = myData.findKey(xmpKey))
            myData.erase(it);
        if (texts.isEmpty())
            return;
        Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::XmpProperties::propertyType(xmpKey));
        for (const QString& text : texts)
            value->read(std::string(text.simplified().toUtf8().constData()));
        myData.add(xmpKey, value.get());
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2XmpData::setStringList(const char*, const QStringList&)"), error);
    }
}

void RkExiv2XmpData::setStringWithLocale(const char* key, const QString& text)
{
    try {
        Exiv2::LangAltValue value;
        value.read(std::string(text.toUtf8().constData()));
        setString(key, QString::fromUtf8(static_cast<const Exiv2::Value&>(value).toString().c_str()));
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2XmpData::setStringWithLocale(const char*, const QString&)"), error);
    }
}

void RkExiv2XmpData::setIntList(const char* key, const QList<int>& numbers)
{
    try {
        const Exiv2::XmpKey xmpKey(key);
        Exiv2::XmpData::iterator it = myData.findKey(xmpKey);
        if (it != myData.end())
            myData.erase(it);
        Exiv2::XmpArrayValue value(Exiv2::xmpSeq);
        for (int number : numbers)
            value.read(std::to_string(number));
        myData.add(xmpKey, &value);
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2XmpData::setIntList(const char*, const QList<int>&)"), error);
    }
}

QString RkExiv2XmpData::readString(const char* key) const
{
    try {
        const auto it = find(key);
        if (it == myData.end())
            return QString();
        return QString::fromUtf8(it->toString().c_str());
    } catch (...) {
        return QString();
    }
}

int RkExiv2XmpData::readInt(const char* key) const
{
    try {
        const auto it = find(key);
        if (it == myData.end() || it->count() == 0)
            return 0;
        return int(it->toLong(0));
    } catch (...) {
        return 0;
    }
}

double RkExiv2XmpData::readReal(const char* key) const
{
    const QString text = readString(key);
    return text.isNull() ? 0.0 : text.toDouble();
}

QList<int> RkExiv2XmpData::readIntList(const char* key) const
{
    try {
        const auto it = find(key);
        if (it != myData.end())
            return componentsAsInts(*it);
    } catch (...) {
    }
    return {};
}

QString RkExiv2XmpData::readStringWithLocale(const char* key) const
{
    static const RkRegularExpression defaultLang(QRegularExpression::escape(QStringLiteral("lang=\"x-default\"")));
    static const RkRegularExpression repairLang(QStringLiteral(", lang=\"x-repair\".*"));
    try {
        const auto it = find(key);
        if (it == myData.end())
            return QString();
        Exiv2::LangAltValue value;
        if (value.read(it->toString()) != 0)
            return QString();
        const auto entry = value.value_.find("x-default");
        QString text = entry == value.value_.end() ? QString() : QString::fromUtf8(entry->second.c_str());
        defaultLang.removeFrom(text);
        repairLang.removeFrom(text);
        return text;
    } catch (...) {
        return QString();
    }
}

QDateTime RkExiv2XmpData::dateTime(const char* key) const
{
    const QString text = readString(key);
    if (text.isNull())
        return QDateTime();
    return QDateTime::fromString(text, Qt::ISODate);
}

int RkExiv2XmpData::adobeRating() const
{
    return hasXMPKey(QStringLiteral("Xmp.xmp.Rating")) ? readInt("Xmp.xmp.Rating") : -1;
}

RkFacePositions RkExiv2XmpData::facePositions() const
{
    return RkXmpRegions().facePositionsByXMP(this);
}

QHash<QString, QString> RkExiv2XmpData::allData() const
{
    return entriesAsText(myData);
}

QStringList RkExiv2XmpData::debugOutput() const
{
    return entriesAsDebugLines(myData, QStringLiteral("XMP"));
}
