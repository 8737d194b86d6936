#include "RkJig.h"

#include "RkBackgroundColorSuggestionsAccess.h"
#include "RkBasisSettings.h"
#include "RkGeneralSettings.h"
#include "RkJigStatusRepository.h"

RkJig::RkJig(const RkJigType& type, const RkDesignElementID& id)
    : QObject(nullptr), myJigType(type), myDesignElementID(id), myCategorization(RkThematicCategorySet())
{
}

RkJig::RkJig(const RkJig& other)
    : QObject(nullptr),
      myJigType(other.myJigType),
      myDesignElementID(other.myDesignElementID),
      myCategorization(other.myCategorization)
{
}

bool RkJig::isUserLayout() const
{
    return false;
}

RkCategorization RkJig::categorization() const
{
    return myCategorization;
}

void RkJig::setThematicCategories(const RkThematicCategorySet& categories, RkCategoryType type)
{
    myCategorization.insert(type, categories);
}

RkThematicCategorySet RkJig::thematicCategories(RkCategoryType type) const
{
    return effectiveCategorization().categories(type);
}

RkCategorization RkJig::effectiveCategorization() const
{
    RkCategorization result = categorization();
    const RkJigStatus status = jigStatus();
    if (status.hasValue(JIG_STATUS_RECYCLE_BIN)) {
        result.insert(CATEGORY_TYPE_SUBCATEGORY, RkThematicCategorySet::createRecycleBinCategory());
        return result;
    }
    if (!status.isActive())
        return RkCategorization(RkThematicCategorySet());
    if (status.hasValue(JIG_STATUS_FAVOURITE))
        result = result.plusFavourites();
    if (isUserLayout())
        result = result.plusUserLayouts();
    if (isJigType(RkJigType(JigTypeBackground))
        && RkBackgroundColorSuggestionsAccess::instance()->isSuggestedBackgroundColor(myDesignElementID))
        result = result.plusSuggestedByAI();
    if (RkJigStatusRepository::instance()->isNewInstalled(createKey()))
        result = result.plusNewInstalled();
    return result;
}

RkJigStatus RkJig::jigStatus() const
{
    return RkJigStatusRepository::instance()->status(createKey());
}

bool RkJig::isFavorite() const
{
    return jigStatus().hasValue(JIG_STATUS_FAVOURITE);
}

bool RkJig::isActive() const
{
    return jigStatus().isActive();
}

bool RkJig::isUnusableInEditor() const
{
    return jigStatus().matches(
        RkJigStatusEnum(JIG_STATUS_RECYCLE_BIN | JIG_STATUS_DELETED | JIG_STATUS_TO_BE_DELETED | JIG_STATUS_HIDDEN));
}

bool RkJig::matchSearchKeyword(const QString& keyword) const
{
    if (!jigStatus().matches(RkJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE | JIG_STATUS_RECYCLE_BIN)))
        return false;
    return QString::number(myDesignElementID.id()).contains(keyword, Qt::CaseInsensitive);
}

QString RkJig::toolTip() const
{
    QStringList lines{basicDragAndDropHint()};
    if (RkGeneralSettings::instance()->useExtendedTooltips())
        lines.append(tr("(Objektnummer: %1)").arg(QString::number(myDesignElementID.id())));
    if (RkBasisSettings::instance()->runsInMasterMode())
        lines.append(masterModeToolTip());
    return lines.join(QLatin1Char('\n'));
}
