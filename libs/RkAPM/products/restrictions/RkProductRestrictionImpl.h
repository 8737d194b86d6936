#pragma once

#include <QDomElement>
#include <QSharedData>
#include <QString>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkCoverType.h"
#include "RkEmptyMeansAllSet.h"
#include "RkOrientation.h"
#include "RkPageBinding.h"
#include "RkSpaceMagnitude.h"

// The data of a product restriction: four sets of allowed values, each empty
// for "every value", and a minimum size (0: none).
class RKAPM_EXPORT RkProductRestrictionImpl : public QSharedData
{
public:
    RkProductRestrictionImpl() = default;
    RkProductRestrictionImpl(const RkEmptyMeansAllSet<RkOrientation>& orientations,
                             const RkEmptyMeansAllSet<RkArticleClass>& articleClasses,
                             const RkEmptyMeansAllSet<RkCoverType>& coverTypes,
                             const RkEmptyMeansAllSet<RkPageBinding>& pageBindings, const RkSpaceMagnitude& minimumSize);
    virtual ~RkProductRestrictionImpl() = default;

    RkOrientation effectiveOrientation() const;
    RkArticleClass effectiveArticleClasses() const;
    RkPageBinding compositePageBinding() const;
    RkCoverType compositeCoverType() const;

    bool isEmpty() const;
    bool restrictsNothing() const;
    bool matches(const RkProductRestrictionImpl& other) const;
    bool equals(const RkProductRestrictionImpl& other) const;
    quint64 hashValue() const;
    void unite(const RkProductRestrictionImpl& other);
    bool setMinimumSize(const RkSpaceMagnitude& size, bool force);
    void addOrientations(const RkOrientation& orientation);
    bool addArticleClass(const RkArticleClass& articleClass);
    void setAllowedCoverTypes(const RkCoverType& coverType);
    void setAllowedPageBinding(const RkPageBinding& binding);
    void addAllowedPageBinding(const RkPageBinding& binding);
    QString describe() const;
    void toTemplates2Format(QDomElement& element) const;

    static RkEmptyMeansAllSet<RkOrientation> orientations(const RkOrientation& orientation);
    static RkEmptyMeansAllSet<RkArticleClass> articleClasses(const RkArticleClass& articleClass);

    RkEmptyMeansAllSet<RkOrientation> myOrientations;
    RkEmptyMeansAllSet<RkArticleClass> myArticleClasses;
    RkEmptyMeansAllSet<RkCoverType> myCoverTypes;
    RkEmptyMeansAllSet<RkPageBinding> myPageBindings;
    RkSpaceMagnitude myMinimumSize;
};
