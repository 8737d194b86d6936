#pragma once

#include <QString>

#include "RkLocale.h"
#include "RkXMLExport.h"

// A calendar language with a province name; an empty province means the whole
// country. The key under which the holiday data of a region is kept.
class RKXML_EXPORT RkProvinceSpecification
{
public:
    RkProvinceSpecification() = default;
    RkProvinceSpecification(const RkLocale& language, const QString& province);
    virtual ~RkProvinceSpecification();
    RkProvinceSpecification(const RkProvinceSpecification&) = default;
    RkProvinceSpecification& operator=(const RkProvinceSpecification&) = default;

    RkLocale language() const { return myLanguage; }
    QString province() const { return myProvince; }

    bool operator==(const RkProvinceSpecification& other) const;
    bool operator!=(const RkProvinceSpecification& other) const { return !(*this == other); }
    // Every province entry hashes alike: the tables keyed by it hold a handful
    // of entries and rely on equality alone.
    size_t hashKey() const { return 1; }

private:
    RkLocale myLanguage;
    QString myProvince;
};

inline size_t qHash(const RkProvinceSpecification& province, size_t = 0)
{
    return province.hashKey();
}

// Orders province names for display: locale-aware comparison of the system locale.
RKXML_EXPORT bool cmp_locale(const QString& a, const QString& b);
