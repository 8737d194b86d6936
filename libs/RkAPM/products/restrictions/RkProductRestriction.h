#pragma once

#include <QExplicitlySharedDataPointer>

#include "RkProductRestrictionImpl.h"

// Which products something may be used with: orientations, article classes,
// cover types and page bindings (an empty set allows every value) and a
// minimum size.
class RKAPM_EXPORT RkProductRestriction
{
public:
    RkProductRestriction();
    RkProductRestriction(const RkEmptyMeansAllSet<RkOrientation>& orientations,
                         const RkEmptyMeansAllSet<RkArticleClass>& articleClasses,
                         const RkEmptyMeansAllSet<RkCoverType>& coverTypes,
                         const RkEmptyMeansAllSet<RkPageBinding>& pageBindings, const RkSpaceMagnitude& minimumSize);
    virtual ~RkProductRestriction();
    RkProductRestriction(const RkProductRestriction&);
    RkProductRestriction(RkProductRestriction&&) noexcept;
    RkProductRestriction& operator=(const RkProductRestriction&);
    RkProductRestriction& operator=(RkProductRestriction&&) noexcept;

    RkEmptyMeansAllSet<RkOrientation> orientations() const { return d->myOrientations; }
    RkEmptyMeansAllSet<RkArticleClass> articleClasses() const { return d->myArticleClasses; }
    RkEmptyMeansAllSet<RkCoverType> allowedCoverTypes() const { return d->myCoverTypes; }
    RkEmptyMeansAllSet<RkPageBinding> pageBinding() const { return d->myPageBindings; }
    RkSpaceMagnitude minimumSize() const { return d->myMinimumSize; }
    RkOrientation effectiveOrientation() const { return d->effectiveOrientation(); }
    double defaultWidthHeightRatio() const { return effectiveOrientation().defaultWidthHeightRatio(); }

    bool isEmpty() const { return d->isEmpty(); }
    bool isValid() const { return !d->isEmpty(); }
    bool restrictsNothing() const { return d->restrictsNothing(); }
    bool restrictsAnything() const { return !d->restrictsNothing(); }
    bool matches(const RkProductRestriction& other) const { return d->matches(*other.d); }
    bool operator==(const RkProductRestriction& other) const;
    bool operator!=(const RkProductRestriction& other) const { return !(*this == other); }
    quint64 hashValue() const { return d->hashValue(); }

    RkProductRestriction& operator+=(const RkProductRestriction& other);
    bool setMinimumSize(const RkSpaceMagnitude& size, bool force);
    void addOrientations(const RkOrientation& orientation);
    bool addArticleClass(const RkArticleClass& articleClass);
    void setAllowedCoverTypes(const RkCoverType& coverType);
    void setAllowedPageBinding(const RkPageBinding& binding);
    void addAllowedPageBinding(const RkPageBinding& binding);

    QString describe() const { return d->describe(); }
    void toTemplates2Format(QDomElement& element) const { d->toTemplates2Format(element); }

private:
    QExplicitlySharedDataPointer<RkProductRestrictionImpl> d;
};

inline size_t qHash(const RkProductRestriction& restriction, size_t seed = 0) noexcept
{
    return size_t(restriction.hashValue()) ^ seed;
}
