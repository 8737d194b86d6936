#include "RkJigType.h"

#include "RkJigTypeList.h"

RkJigType::RkJigType(RkJigTypeEnum value) : RkEnumWrapper(value) {}

RkJigType::RkJigType(const QString& text) : RkEnumWrapper(JigTypeUnknown)
{
    myValue = decodeCSV(text);
}

QString RkJigType::describe() const
{
    switch (int(myValue)) {
    case JigTypeBackground:
        return tr("Hintergrund");
    case JigTypeClipart:
        return tr("Clipart");
    case JigTypeContent:
        return tr("Design");
    case JigTypeLayout:
        return tr("Layout");
    case JigTypePassepartout:
        return tr("Maske");
    case JigTypeFrame:
        return tr("Rahmen");
    case JigTypeFramePassepartout:
        return tr("Passepartout");
    case JigTypeFrameGlas:
        return tr("Glas");
    case JigTypeWallholder:
        return tr("Wandhalterung");
    case JigTypeStylesV2:
        return tr("Stil");
    case JigTypeStorybook:
        return tr("Buchvorlage");
    default:
        return QString();
    }
}

const QHash<RkJigTypeEnum, RkDlpTypeEnum>& RkJigType::jigToDlpEnumHash()
{
    static const QHash<RkJigTypeEnum, RkDlpTypeEnum> result{
        {JigTypeClipart, DlpTypeClipart},
        {JigTypeBackground, DlpTypeBackground},
        {JigTypeContent, DlpTypeTemplate},
        {JigTypePassepartout, DlpTypeMask},
        {JigTypeStylesV2, DlpTypeStyleV2},
        {JigTypeStorybook, DlpTypeStorybook},
        {RkJigTypeEnum(JigTypeStylesV2 | JigTypeStorybook), RkDlpTypeEnum(DlpTypeStyleV2 | DlpTypeStorybook)},
        {JigTypeLayout, DlpTypeLayoutCollection},
        {JigTypeStyleCoverPage, DlpTypeStyleV2CoverPage},
        {JigTypeStyleInnerPage, DlpTypeStyleV2InnerPage},
    };
    return result;
}

RkDlpType RkJigType::dlpType() const
{
    return RkDlpType(jigToDlpEnumHash().value(myValue, DlpTypeNone));
}

RkJigType RkJigType::createFromDlpType(const RkDlpType& dlpType)
{
    const auto& hash = jigToDlpEnumHash();
    for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
        if (it.value() == dlpType.value())
            return RkJigType(it.key());
    return RkJigType(JigTypeUnknown);
}

bool RkJigType::isDownloadable() const
{
    for (const RkJigType& kind : RkJigTypeList::allDownloadableElementTypes())
        if (kind.value() == myValue)
            return true;
    return false;
}

void RkJigType::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkJigTypeEnum>> rows{
        {"unknown", JigTypeUnknown},
        {"background", JigTypeBackground},
        {"background_refinement", JigTypeBackground},
        {"backgrounds", JigTypeBackground},
        {"Hintergrund", JigTypeBackground},
        {"content", JigTypeContent},
        {"contents", JigTypeContent},
        {"clipart", JigTypeClipart},
        {"cliparts", JigTypeClipart},
        {"layout", JigTypeLayout},
        {"Layouts", JigTypeLayout},
        {"passepartout", JigTypePassepartout},
        {"fading", JigTypePassepartout},
        {"masks", JigTypePassepartout},
        {"styles_v2", JigTypeStylesV2},
        {"frame", JigTypeFrame},
        {"Rahmen", JigTypeFrame},
        {"frame_passepartout", JigTypeFramePassepartout},
        {"frame_glas", JigTypeFrameGlas},
        {"wallholder", JigTypeWallholder},
        {"storybook", JigTypeStorybook},
        {"variant_template", JigTypeVariantTemplate},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
}
