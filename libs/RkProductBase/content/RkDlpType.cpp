#include "RkDlpType.h"

#include "RkDirectoryName.h"

RkDlpType::RkDlpType(RkDlpTypeEnum value) : RkEnumWrapper(value) {}

RkDlpType::RkDlpType(const QString& text) : RkEnumWrapper(DlpTypeNone)
{
    myValue = decodeCSV(text);
}

QString RkDlpType::visibleName(int count) const
{
    const char* plain = nullptr;
    const char* counted = nullptr;
    switch (withoutLinenMarker()) {
    case DlpTypeBackground:
        plain = QT_TR_NOOP("Hintergründe");
        counted = QT_TR_NOOP("%n Hintergründe");
        break;
    case DlpTypeStyleV2:
        plain = QT_TR_NOOP("Stile");
        counted = QT_TR_NOOP("%n Stile");
        break;
    case DlpTypeTemplate:
        plain = QT_TR_NOOP("Designs");
        counted = QT_TR_NOOP("%n Designs");
        break;
    case DlpTypeClipart:
        plain = QT_TR_NOOP("Cliparts");
        counted = QT_TR_NOOP("%n Cliparts");
        break;
    case DlpTypeMask:
        plain = QT_TR_NOOP("Masken & Rahmen");
        counted = QT_TR_NOOP("%n Masken & Rahmen");
        break;
    case DlpTypeStorybook:
        plain = QT_TR_NOOP("Buchvorlagen");
        counted = QT_TR_NOOP("%n Buchvorlagen");
        break;
    case DlpTypeStyleV2 | DlpTypeStorybook:
        plain = QT_TR_NOOP("Vorlagen");
        counted = QT_TR_NOOP("%n Vorlagen");
        break;
    default:
        return QString();
    }
    if (count == -1)
        return tr(plain);
    return tr(counted, "Bitte jede Pluralform ausschreiben!!!", count);
}

QString RkDlpType::describe() const
{
    return QStringLiteral("%1 | %2").arg(int(myValue)).arg(encodeCSV());
}

QString RkDlpType::queryValue() const
{
    if ((int(myValue) & 0xC42) != 0)
        return RkDlpType(DlpTypeStyleV2).encode();
    return RkDlpType(RkDlpTypeEnum(withoutLinenMarker())).encode();
}

QString RkDlpType::dlpPath(bool calendar) const
{
    switch (withoutLinenMarker()) {
    case DlpTypeBackground:
        return RkDirectoryName(DIRECTORY_BACKGROUNDS).name();
    case DlpTypeStyleV2:
        return RkDirectoryName(DIRECTORY_STYLES).name();
    case DlpTypeTemplate:
        return RkDirectoryName(calendar ? DIRECTORY_SVG_CALENDARS : DIRECTORY_SVG_TEMPLATES).name();
    case DlpTypeClipart:
    case DlpTypeMask:
        return RkDirectoryName(DIRECTORY_DECORATIONS).name();
    case DlpTypeLayoutCollection:
        return RkDirectoryName(DIRECTORY_LAYOUTCOLLECTIONS).name();
    case DlpTypeFormParameterData:
        return RkDirectoryName(DIRECTORY_BOXSTYLES).name();
    case DlpTypePredefinedProject:
        return RkDirectoryName(DIRECTORY_SVG_TEMPLATES).name();
    default:
        return QString();
    }
}

bool RkDlpType::dlpButtonForbidden() const
{
    return myValue == DlpTypeLayoutCollection;
}

void RkDlpType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("background"), DlpTypeBackground);
    table->insert(QStringLiteral("template"), DlpTypeTemplate);
    table->insert(QStringLiteral("clipart"), DlpTypeClipart);
    table->insert(QStringLiteral("mask"), DlpTypeMask);
    table->insert(QStringLiteral("style_v2"), DlpTypeStyleV2);
    table->insert(QStringLiteral("layoutcollection"), DlpTypeLayoutCollection);
    table->insert(QStringLiteral("form_parameter_data"), DlpTypeFormParameterData);
    table->insert(QStringLiteral("predefined_project"), DlpTypePredefinedProject);
    table->insert(QStringLiteral("filter_linnen_capable"), DlpTypeFilterLinnenCapable);
    table->insert(QStringLiteral("storybook"), DlpTypeStorybook);
    table->insert(QStringLiteral("style_v2_coverpage"), DlpTypeStyleV2CoverPage);
    table->insert(QStringLiteral("style_v2_innerpage"), DlpTypeStyleV2InnerPage);
}
