#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"

// The relative names of the folders that the program composes into paths.
// The texts differ in their leading and closing separators on purpose; callers
// join them accordingly.
enum RkDirectoryNameEnum : int {
    DIRECTORY_CATEGORIES = 0x1,
    DIRECTORY_DECORATIONS = 0x2,
    DIRECTORY_STYLES = 0x4,
    DIRECTORY_BACKGROUNDS = 0x8,
    DIRECTORY_BOXSTYLES = 0x10,
    DIRECTORY_VURERODE = 0x20,
    DIRECTORY_LAYOUTCOLLECTIONS = 0x40,
    DIRECTORY_STARTSCREEN_HTML = 0x80,
    DIRECTORY_STARTSCREEN_MOTD = 0x100,
    DIRECTORY_STARTSCREEN_PNP = 0x200,
    DIRECTORY_FOTOORDER = 0x400,
    DIRECTORY_SHOPCART = 0x800,
    DIRECTORY_THUMBNAILS = 0x1000,
    DIRECTORY_ZEP = 0x2000,
    DIRECTORY_PRODUCTS = 0x4000,
    DIRECTORY_THEMATIC_TRANSLATIONS = 0x8000,
    DIRECTORY_SVG_CALENDARS = 0x10000,
    DIRECTORY_SVG_TEMPLATES = 0x20000,
    DIRECTORY_SVG_PLAYING_CARDS = 0x40000,
    DIRECTORY_LOCALES = 0x80000,
    DIRECTORY_HTML = 0x100000,
    DIRECTORY_PYRREL = 0x200000,
};

class RKCORE_EXPORT RkDirectoryName : public RkEnumWrapper<RkDirectoryNameEnum>
{
public:
    RkDirectoryName(const RkDirectoryNameEnum& value);
    // The folder names have no keywords, so every text reads as the value 0.
    explicit RkDirectoryName(const QString& text);

    QString name() const;
    static QString name(const RkDirectoryNameEnum& value);
    static RkLookUpTable<RkDirectoryNameEnum, QString> initNames();

    void fillTable(RkEnumToStringTable<RkDirectoryNameEnum>* table) const override;
};
