#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QString>

#include "RkCalendarWeekHeadlineOption.h"
#include "RkCalendarWeekTextOption.h"
#include "RkCalendariumFeatures.h"
#include "RkCalendariumHolidayConfigImpl.h"
#include "RkLocale.h"
#include "RkProvinceSpecification.h"
#include "RkXMLExport.h"

// A calendar's holiday settings: language, province, content features and the
// labelling of calendar weeks. Copies share their values until one is changed.
class RKXML_EXPORT RkCalendariumHolidayConfig
{
public:
    // Shares the process-wide default: the default calendar language and its
    // first province.
    RkCalendariumHolidayConfig();
    RkCalendariumHolidayConfig(const RkCalendariumHolidayConfig& other) = default;
    RkCalendariumHolidayConfig(RkCalendariumHolidayConfig&& other) noexcept = default;
    RkCalendariumHolidayConfig& operator=(const RkCalendariumHolidayConfig& other) = default;
    RkCalendariumHolidayConfig& operator=(RkCalendariumHolidayConfig&& other) noexcept = default;
    virtual ~RkCalendariumHolidayConfig();

    bool operator==(const RkCalendariumHolidayConfig& other) const;
    bool operator!=(const RkCalendariumHolidayConfig& other) const { return !(*this == other); }

    RkLocale language() const { return d->myLanguage; }
    QString province() const { return d->myProvince; }
    RkCalendariumFeatures features() const { return d->myFeatures; }
    RkCalendarWeekHeadlineOption calendarWeekHeadlineOption() const { return d->myWeekHeadline; }
    RkCalendarWeekTextOption calendarWeekTextOption() const { return d->myWeekText; }

    // True when every bit of the given features is set.
    bool hasFeatures(const RkCalendariumFeatures& features) const;
    // Returns whether the features changed.
    bool setFeature(const RkCalendariumFeatures& features, bool on);
    void setFeatures(const RkCalendariumFeatures& features);
    void removeFeatures(const RkCalendariumFeatures& features);
    // An empty text keeps the province.
    void setProvince(const QString& province);
    void setLanguage(const RkLocale& language);
    void setCalendarWeekHeadlineOption(const RkCalendarWeekHeadlineOption& option);
    void setCalendarWeekTextOption(const RkCalendarWeekTextOption& option);

    RkCalendariumHolidayConfig withEverythingEnabled() const;
    RkProvinceSpecification provinceSpecification() const;
    // The week options do not enter the hash.
    size_t hashKey() const;

    // The element "holidays", appended to the parent.
    void writeToXML(QDomElement& parent) const;
    // The first child "holidays" of the parent; without one nothing changes.
    void readFromXML(const QDomElement& parent);

private:
    static const QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl>& nullImpl();
    void detach();

    QExplicitlySharedDataPointer<RkCalendariumHolidayConfigImpl> d;
};

inline size_t qHash(const RkCalendariumHolidayConfig& config, size_t = 0)
{
    return config.hashKey();
}
