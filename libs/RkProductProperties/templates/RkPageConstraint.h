#pragma once

#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

#include "RkEmptyMeansAllSet.h"
#include "RkPageContext.h"
#include "RkProductPropertiesExport.h"

class RkPageConstraintImpl;

// On which kinds of pages a template may be used; an empty side restricts
// nothing.
class RKPRODUCTPROPERTIES_EXPORT RkPageConstraint
{
public:
    RkPageConstraint();
    explicit RkPageConstraint(const RkPageContext& context);
    RkPageConstraint(const RkPageType& pageType, const RkPageAlignment& alignment);
    explicit RkPageConstraint(const RkPageType& pageType);
    RkPageConstraint(const RkPageConstraint& other);
    RkPageConstraint(RkPageConstraint&& other) noexcept;
    RkPageConstraint& operator=(const RkPageConstraint& other);
    RkPageConstraint& operator=(RkPageConstraint&& other) noexcept;
    virtual ~RkPageConstraint();

    void setPageTypes(const RkPageType& pageType);
    void addPageType(const RkPageType& pageType);
    void setIntendedAlignment(const RkPageAlignment& alignment);
    void addIntendedAlignment(const RkPageAlignment& alignment);
    RkEmptyMeansAllSet<RkPageType> pageTypes() const;
    RkEmptyMeansAllSet<RkPageAlignment> intendedAlignments() const;

    bool isPageType(const RkPageType& pageType) const;
    bool sharesPageType(const RkPageType& pageType) const;
    bool matches(const RkPageConstraint& other) const;
    bool operator==(const RkPageConstraint& other) const;
    bool operator!=(const RkPageConstraint& other) const { return !(*this == other); }
    QString describe() const;
    QString describeDifference(const RkPageConstraint& other) const;
    void toXml(QDomElement& element) const;

private:
    void ensureData();
    QSharedDataPointer<RkPageConstraintImpl> d;
};
