#pragma once

#include <QSet>

#include "RkArticle.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkProductRestriction.h"

class QDomElement;

// Articles named by their properties rather than one by one: orientations,
// article classes, cover types, page bindings and a minimum size.
class RKMODELBASE_EXPORT RkIndirectArticleDescription
{
public:
    // Restricts nothing.
    RkIndirectArticleDescription();
    // The article's orientation and class, each as one member.
    explicit RkIndirectArticleDescription(const RkArticle& article);
    // Every single bit of the orientation and of the class.
    RkIndirectArticleDescription(const RkOrientation& orientation, const RkArticleClass& articleClass);
    virtual ~RkIndirectArticleDescription();

    RkEmptyMeansAllSet<RkOrientation> findOrientations(const RkOrientation& orientation) const;
    RkEmptyMeansAllSet<RkArticleClass> findArticleClasses(const RkArticleClass& articleClass) const;
    // The articles of the catalogue that the description names; computed on
    // every call.
    QSet<RkArticle> effectiveArticles() const;

    quint64 hashValue() const { return myRestriction.hashValue(); }
    bool operator==(const RkIndirectArticleDescription& other) const { return myRestriction == other.myRestriction; }
    bool operator!=(const RkIndirectArticleDescription& other) const { return myRestriction != other.myRestriction; }
    RkIndirectArticleDescription& operator+=(const RkIndirectArticleDescription& other);

    void addOrientations(const RkOrientation& orientation) { myRestriction.addOrientations(orientation); }
    bool addArticleClass(const RkArticleClass& articleClass) { return myRestriction.addArticleClass(articleClass); }
    bool isEmpty() const { return myRestriction.isEmpty(); }
    bool isValid() const { return myRestriction.isValid(); }
    bool restrictsAnything() const { return myRestriction.restrictsAnything(); }
    bool restrictsNothing() const { return myRestriction.restrictsNothing(); }
    bool matches(const RkIndirectArticleDescription& other) const { return myRestriction.matches(other.myRestriction); }
    RkEmptyMeansAllSet<RkPageBinding> pageBinding() const { return myRestriction.pageBinding(); }
    void addAllowedPageBinding(const RkPageBinding& binding) { myRestriction.addAllowedPageBinding(binding); }
    void setAllowedPageBinding(const RkPageBinding& binding) { myRestriction.setAllowedPageBinding(binding); }
    RkEmptyMeansAllSet<RkArticleClass> articleClasses() const { return myRestriction.articleClasses(); }
    RkOrientation effectiveOrientation() const { return myRestriction.effectiveOrientation(); }
    double defaultWidthHeightRatio() const { return myRestriction.defaultWidthHeightRatio(); }
    void toTemplates2Format(QDomElement& element) const { myRestriction.toTemplates2Format(element); }
    void setAllowedCoverTypes(const RkCoverType& coverType) { myRestriction.setAllowedCoverTypes(coverType); }
    bool setMinimumSize(const RkSpaceMagnitude& size, bool force) { return myRestriction.setMinimumSize(size, force); }
    RkSpaceMagnitude minimumSize() const { return myRestriction.minimumSize(); }
    QString describe() const { return myRestriction.describe(); }

    const RkProductRestriction& restriction() const { return myRestriction; }

private:
    RkProductRestriction myRestriction;
};
