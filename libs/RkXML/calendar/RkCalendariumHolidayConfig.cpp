#include "RkCalendariumHolidayConfig.h"

#include <QHashFunctions>
#include <algorithm>

#include "RkCalendarWordsRegistry.h"
#include "RkCalendariumHolidayCalculator.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString HOLIDAYS = QStringLiteral("holidays");
const QString LANGUAGE = QStringLiteral("language");
const QString PROVINCE = QStringLiteral("province");
const QString FEATURES = QStringLiteral("features");
const QString WEEK_HEADLINE = QStringLiteral("weekHeadline");
const QString WEEK_TEXT = QStringLiteral("weekText");
} // namespace

const QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl>& RkCalendariumHolidayConfig::nullImpl()
{
    // Created once; this static holds a reference of its own, so the default is
    // never changed in place.
    static const QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl> theDefault = [] {
        QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl> impl(new RkCalendariumHolidayConfigImpl);
        impl->myLanguage = RkCalendarWordsRegistry::instance()->defaultLanguage();
        const QStringList provinces = RkCalendariumHolidayCalculator::instance()->availableProvinces(impl->myLanguage);
        if (!provinces.isEmpty())
            impl->myProvince = provinces.first();
        return impl;
    }();
    return theDefault;
}

RkCalendariumHolidayConfig::RkCalendariumHolidayConfig() : d(nullImpl()) {}

RkCalendariumHolidayConfig::~RkCalendariumHolidayConfig() = default;

void RkCalendariumHolidayConfig::detach()
{
    if (d->ref.loadRelaxed() != 1)
        d = QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl>(new RkCalendariumHolidayConfigImpl(*d));
}

bool RkCalendariumHolidayConfig::operator==(const RkCalendariumHolidayConfig& other) const
{
    if (d == other.d)
        return true;
    return d->myLanguage == other.d->myLanguage && d->myProvince == other.d->myProvince
           && d->myFeatures == other.d->myFeatures && d->myWeekHeadline == other.d->myWeekHeadline
           && d->myWeekText == other.d->myWeekText;
}

bool RkCalendariumHolidayConfig::hasFeatures(const RkCalendariumFeatures& features) const
{
    return d->myFeatures.containsAll(features);
}

bool RkCalendariumHolidayConfig::setFeature(const RkCalendariumFeatures& features, bool on)
{
    RkCalendariumFeatures changed = d->myFeatures;
    if (on)
        changed.expandTo(features);
    else
        changed.exclude(features);
    if (changed == d->myFeatures)
        return false;
    detach();
    d->myFeatures = changed;
    return true;
}

void RkCalendariumHolidayConfig::setFeatures(const RkCalendariumFeatures& features)
{
    detach();
    d->myFeatures = features;
}

void RkCalendariumHolidayConfig::removeFeatures(const RkCalendariumFeatures& features)
{
    detach();
    d->myFeatures.exclude(features);
}

void RkCalendariumHolidayConfig::setProvince(const QString& province)
{
    if (province.isEmpty())
        return;
    detach();
    d->myProvince = province;
}

void RkCalendariumHolidayConfig::setLanguage(const RkLocale& language)
{
    detach();
    d->myLanguage = language;
}

void RkCalendariumHolidayConfig::setCalendarWeekHeadlineOption(const RkCalendarWeekHeadlineOption& option)
{
    detach();
    d->myWeekHeadline = option;
}

void RkCalendariumHolidayConfig::setCalendarWeekTextOption(const RkCalendarWeekTextOption& option)
{
    detach();
    d->myWeekText = option;
}

RkCalendariumHolidayConfig RkCalendariumHolidayConfig::withEverythingEnabled() const
{
    RkCalendariumHolidayConfig copy(*this);
    copy.setFeatures(CALENDARIUM_FEATURE_EVERYTHING);
    return copy;
}

RkProvinceSpecification RkCalendariumHolidayConfig::provinceSpecification() const
{
    return RkProvinceSpecification(d->myLanguage, d->myProvince);
}

size_t RkCalendariumHolidayConfig::hashKey() const
{
    return d->myLanguage.hash() ^ qHash(d->myProvince, 0) ^ size_t(d->myFeatures.value());
}

void RkCalendariumHolidayConfig::writeToXML(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, HOLIDAYS);
    element.setAttribute(LANGUAGE, d->myLanguage.name());
    element.setAttribute(PROVINCE, d->myProvince);
    element.setAttribute(FEATURES, d->myFeatures.encodeCSV());
    element.setAttribute(WEEK_HEADLINE, d->myWeekHeadline.encodeCSV());
    element.setAttribute(WEEK_TEXT, d->myWeekText.encodeCSV());
}

void RkCalendariumHolidayConfig::readFromXML(const QDomElement& parent)
{
    const QDomElement element = parent.firstChildElement(HOLIDAYS);
    if (element.isNull())
        return;
    const QString language = RkXMLParser::attribute(element, LANGUAGE);
    if (!language.isEmpty())
        setLanguage(RkLocale::decodeName(language));
    setProvince(RkXMLParser::attribute(element, PROVINCE));
    setCalendarWeekHeadlineOption(RkCalendarWeekHeadlineOption(RkXMLParser::attribute(element, WEEK_HEADLINE)));
    setCalendarWeekTextOption(RkCalendarWeekTextOption(RkXMLParser::attribute(element, WEEK_TEXT)));
    if (element.hasAttribute(FEATURES)) {
        setFeatures(RkCalendariumFeatures(RkXMLParser::attribute(element, FEATURES)));
        return;
    }
    // The older form: one switch per kind of content; holiday colours follow
    // the holidays.
    setFeatures(CALENDARIUM_FEATURE_NONE);
    const struct {
        const char* name;
        bool fallback;
        RkCalendariumFeaturesEnum feature;
    } switches[] = {
        {"showHolidays", true, CALENDARIUM_FEATURE_HOLIDAYS},
        {"showHolidays", true, CALENDARIUM_FEATURE_HOLIDAY_COLORS},
        {"showVacations", false, CALENDARIUM_FEATURE_VACATIONS},
        {"showMoonPhases", false, CALENDARIUM_FEATURE_MOONPHASES},
        {"showEvents", true, CALENDARIUM_FEATURE_PERSONAL_ENTRIES},
    };
    for (const auto& entry : switches)
        setFeature(entry.feature, RkXMLParser::boolAttribute(element, QLatin1String(entry.name), entry.fallback));
}
