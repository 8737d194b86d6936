#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>

#include "RkDateRangeConstraint.h"
#include "RkJigType.h"
#include "RkPageNamingStyle.h"
#include "RkPageType.h"
#include "RkProductPropertiesExport.h"
#include "RkThematicCategorySet.h"
#include "RkUserPageTiltConfig.h"

class RkProductEditorAbilitiesImpl;

// What the editor may offer for one product type, read from the product
// description's "editorAbilities" element.
class RKPRODUCTPROPERTIES_EXPORT RkProductEditorAbilities
{
public:
    RkProductEditorAbilities();
    explicit RkProductEditorAbilities(const QDomElement& element);
    RkProductEditorAbilities(const RkProductEditorAbilities& other);
    RkProductEditorAbilities(RkProductEditorAbilities&& other) noexcept;
    RkProductEditorAbilities& operator=(const RkProductEditorAbilities& other);
    RkProductEditorAbilities& operator=(RkProductEditorAbilities&& other) noexcept;
    ~RkProductEditorAbilities();

    bool operator==(const RkProductEditorAbilities& other) const;
    bool operator!=(const RkProductEditorAbilities& other) const { return !(*this == other); }
    bool hasAssistant() const;
    bool isConvertable() const;
    bool showChangeBaseDesignButton() const;
    int editorStartPage() const;
    RkPageNamingStyle pageNamingStyle() const;
    RkUserPageTiltConfig userPageTiltConfig() const;
    RkDateRangeConstraint dateRangeConstraint() const;
    bool isJigEnabled(const RkJigType& jigType) const;
    bool requiresExactArticle(const RkJigType& jigType) const;
    RkThematicCategorySet allowedCategories(const RkJigType& jigType, const RkPageType& pageType) const;
    bool canAlignBackgrounds() const;
    bool canRotateBackgrounds() const;
    bool fullBackgroundOnEachPage() const;

private:
    const RkProductEditorAbilitiesImpl& data() const;
    QExplicitlySharedDataPointer<RkProductEditorAbilitiesImpl> d;
};
