#include "RkProductEditorAbilities.h"

#include "RkProductEditorAbilitiesImpl.h"
#include "RkXMLParser.h"

RkProductEditorAbilities::RkProductEditorAbilities() : d(new RkProductEditorAbilitiesImpl) {}

RkProductEditorAbilities::RkProductEditorAbilities(const QDomElement& element)
    : d(new RkProductEditorAbilitiesImpl)
{
    if (element.tagName() != QStringLiteral("editorAbilities"))
        return;
    d->myHasAssistant =
        RkXMLParser::boolAttribute(element.firstChildElement(QStringLiteral("assistant")), QStringLiteral("enabled"), false);
    d->myConvertable = RkXMLParser::boolAttribute(element, QStringLiteral("convertable"), true);
    d->myPageNamingStyle = RkPageNamingStyle(element.firstChildElement(QStringLiteral("pageNamingStyle")).text());
    d->myUserPageTiltConfig = RkUserPageTiltConfig(element.firstChildElement(QStringLiteral("pageTilt")));
    d->myEditorStartPage = RkXMLParser::intText(element, QStringLiteral("startPage"), 0);
    d->myDateRangeConstraint =
        RkDateRangeConstraint(element.firstChildElement(QStringLiteral("dateRangeConstraint")));
    const QDomElement jigs = element.firstChildElement(QStringLiteral("jigs"));
    d->myShowChangeBaseDesignButton =
        RkXMLParser::boolAttribute(jigs, QStringLiteral("showChangeBaseDesignButton"), false);
    for (QDomNode node = jigs.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        const RkJigType jigType(child.tagName());
        if (jigType.isNull())
            continue;
        d->myJigAbilities.insert(int(jigType.value()), RkJigEditorAbilities(child));
    }
}

RkProductEditorAbilities::RkProductEditorAbilities(const RkProductEditorAbilities& other) = default;
RkProductEditorAbilities::RkProductEditorAbilities(RkProductEditorAbilities&& other) noexcept = default;
RkProductEditorAbilities& RkProductEditorAbilities::operator=(const RkProductEditorAbilities& other) = default;
RkProductEditorAbilities& RkProductEditorAbilities::operator=(RkProductEditorAbilities&& other) noexcept = default;
RkProductEditorAbilities::~RkProductEditorAbilities() = default;

const RkProductEditorAbilitiesImpl& RkProductEditorAbilities::data() const
{
    // A moved-from handle answers with the defaults.
    static const RkProductEditorAbilitiesImpl theDefaults;
    return d ? *d : theDefaults;
}

bool RkProductEditorAbilities::operator==(const RkProductEditorAbilities& other) const
{
    if (d == other.d)
        return true;
    const RkProductEditorAbilitiesImpl& a = data();
    const RkProductEditorAbilitiesImpl& b = other.data();
    return a.myHasAssistant == b.myHasAssistant && a.myConvertable == b.myConvertable
        && a.myPageNamingStyle.value() == b.myPageNamingStyle.value() && a.myEditorStartPage == b.myEditorStartPage
        && a.myShowChangeBaseDesignButton == b.myShowChangeBaseDesignButton && a.myJigAbilities == b.myJigAbilities;
}

bool RkProductEditorAbilities::hasAssistant() const { return data().myHasAssistant; }
bool RkProductEditorAbilities::isConvertable() const { return data().myConvertable; }
bool RkProductEditorAbilities::showChangeBaseDesignButton() const { return data().myShowChangeBaseDesignButton; }
int RkProductEditorAbilities::editorStartPage() const { return data().myEditorStartPage; }
RkPageNamingStyle RkProductEditorAbilities::pageNamingStyle() const { return data().myPageNamingStyle; }
RkUserPageTiltConfig RkProductEditorAbilities::userPageTiltConfig() const { return data().myUserPageTiltConfig; }
RkDateRangeConstraint RkProductEditorAbilities::dateRangeConstraint() const { return data().myDateRangeConstraint; }

bool RkProductEditorAbilities::isJigEnabled(const RkJigType& jigType) const
{
    return data().jigAbilities(int(jigType.value())).isEnabled();
}

bool RkProductEditorAbilities::requiresExactArticle(const RkJigType& jigType) const
{
    return data().jigAbilities(int(jigType.value())).requiresExactArticle();
}

RkThematicCategorySet RkProductEditorAbilities::allowedCategories(const RkJigType& jigType,
                                                                  const RkPageType& pageType) const
{
    const QStringList names = data().jigAbilities(int(jigType.value())).allowedCategories(pageType);
    if (names.isEmpty())
        return RkThematicCategorySet();
    return RkThematicCategorySet(names);
}

bool RkProductEditorAbilities::canAlignBackgrounds() const
{
    return data().jigAbilities(JigTypeBackground).alignable();
}

bool RkProductEditorAbilities::canRotateBackgrounds() const
{
    return data().jigAbilities(JigTypeBackground).rotatable();
}

bool RkProductEditorAbilities::fullBackgroundOnEachPage() const
{
    return data().jigAbilities(JigTypeBackground).fullOnEachPage();
}
