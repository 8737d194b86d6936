#include "RkProvinceSpecification.h"

RkProvinceSpecification::RkProvinceSpecification(const RkLocale& language, const QString& province)
    : myLanguage(language)
    , myProvince(province)
{
}

RkProvinceSpecification::~RkProvinceSpecification() = default;

bool RkProvinceSpecification::operator==(const RkProvinceSpecification& other) const
{
    return myLanguage == other.myLanguage && myProvince == other.myProvince;
}

bool cmp_locale(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a, b) < 0;
}
