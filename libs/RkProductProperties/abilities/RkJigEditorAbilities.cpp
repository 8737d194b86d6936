#include "RkJigEditorAbilities.h"

#include "RkJigEditorAbilitiesImpl.h"
#include "RkXMLParser.h"

RkJigEditorAbilities::RkJigEditorAbilities() : d(new RkJigEditorAbilitiesImpl) {}

RkJigEditorAbilities::RkJigEditorAbilities(const QDomElement& element) : d(new RkJigEditorAbilitiesImpl)
{
    d->myEnabled = RkXMLParser::boolAttribute(element, QStringLiteral("enabled"), true);
    d->myAlignable = RkXMLParser::boolAttribute(element, QStringLiteral("alignable"), true);
    d->myRotatable = RkXMLParser::boolAttribute(element, QStringLiteral("rotatable"), false);
    d->myFullOnEachPage = RkXMLParser::boolAttribute(element, QStringLiteral("fullOnEachPage"), true);
    d->myExactArticle = RkXMLParser::boolAttribute(element, QStringLiteral("exactArticle"), false);
    for (QDomElement categories = element.firstChildElement(QStringLiteral("categories")); !categories.isNull();
         categories = categories.nextSiblingElement(QStringLiteral("categories"))) {
        const RkPageType pageType(RkXMLParser::attribute(categories, QStringLiteral("pageType"), QString(), true));
        if (int(pageType.value()) <= 0)
            continue;
        const QStringList names = categories.text().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (RkPageTypeEnum bit : pageType.splitToBitsSorted())
            d->myCategories.insert(int(bit), names);
    }
}

RkJigEditorAbilities::RkJigEditorAbilities(const RkJigEditorAbilities& other) = default;
RkJigEditorAbilities::RkJigEditorAbilities(RkJigEditorAbilities&& other) noexcept = default;
RkJigEditorAbilities& RkJigEditorAbilities::operator=(const RkJigEditorAbilities& other) = default;
RkJigEditorAbilities& RkJigEditorAbilities::operator=(RkJigEditorAbilities&& other) noexcept = default;
RkJigEditorAbilities::~RkJigEditorAbilities() = default;

const RkJigEditorAbilitiesImpl& RkJigEditorAbilities::data() const
{
    // A moved-from handle answers with the defaults.
    static const RkJigEditorAbilitiesImpl theDefaults;
    return d ? *d : theDefaults;
}

bool RkJigEditorAbilities::operator==(const RkJigEditorAbilities& other) const
{
    if (d == other.d)
        return true;
    const RkJigEditorAbilitiesImpl& a = data();
    const RkJigEditorAbilitiesImpl& b = other.data();
    return a.myEnabled == b.myEnabled && a.myAlignable == b.myAlignable && a.myRotatable == b.myRotatable
        && a.myFullOnEachPage == b.myFullOnEachPage && a.myExactArticle == b.myExactArticle
        && a.myCategories == b.myCategories;
}

bool RkJigEditorAbilities::isEnabled() const { return data().myEnabled; }
bool RkJigEditorAbilities::alignable() const { return data().myAlignable; }
bool RkJigEditorAbilities::rotatable() const { return data().myRotatable; }
bool RkJigEditorAbilities::fullOnEachPage() const { return data().myFullOnEachPage; }
bool RkJigEditorAbilities::requiresExactArticle() const { return data().myExactArticle; }

QStringList RkJigEditorAbilities::allowedCategories(const RkPageType& pageType) const
{
    return data().myCategories.value(int(pageType.value()));
}
