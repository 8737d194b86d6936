#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QStringList>

#include "RkPageType.h"
#include "RkProductPropertiesExport.h"

class RkJigEditorAbilitiesImpl;

// What the editor offers for one kind of design element on one product.
class RKPRODUCTPROPERTIES_EXPORT RkJigEditorAbilities
{
public:
    RkJigEditorAbilities();
    explicit RkJigEditorAbilities(const QDomElement& element);
    RkJigEditorAbilities(const RkJigEditorAbilities& other);
    RkJigEditorAbilities(RkJigEditorAbilities&& other) noexcept;
    RkJigEditorAbilities& operator=(const RkJigEditorAbilities& other);
    RkJigEditorAbilities& operator=(RkJigEditorAbilities&& other) noexcept;
    ~RkJigEditorAbilities();

    bool operator==(const RkJigEditorAbilities& other) const;
    bool operator!=(const RkJigEditorAbilities& other) const { return !(*this == other); }
    bool isEnabled() const;
    bool alignable() const;
    bool rotatable() const;
    bool fullOnEachPage() const;
    bool requiresExactArticle() const;
    QStringList allowedCategories(const RkPageType& pageType) const;

private:
    const RkJigEditorAbilitiesImpl& data() const;
    QExplicitlySharedDataPointer<RkJigEditorAbilitiesImpl> d;
};
