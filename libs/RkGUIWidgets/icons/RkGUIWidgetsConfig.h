#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QIcon>
#include <QString>

#include "RkGUIWidgetsExport.h"
#include "RkIconSetEnum.h"
#include "RkSingleton.h"

// The process-wide source of the icons of the user interface. Widgets name an
// icon id; the icon list in the widget library's resource folder maps each id
// to the image files of its variants.
//
// This first form resolves ids and files and builds icons from the variant
// files as they are; it does not yet paint the active, selected and disabled
// variants nor replace text inside SVG icons.
class RKGUIWIDGETS_EXPORT RkGUIWidgetsConfig : public RkSingleton<RkGUIWidgetsConfig>
{
    friend class RkSingleton<RkGUIWidgetsConfig>;

public:
    static constexpr const char* STR_ICONS_DIR = "icons/";
    static constexpr const char* STR_ICONS_DARK_MODE_DIR = "icons_dark_mode/";
    static constexpr const char* STR_ICON = "icon";
    static constexpr const char* STR_ID = "id";

    // Takes `dir` only when that folder exists.
    bool setResourceDir(const QString& dir);
    bool loadIconList(const QString& path);
    bool loadIconList(const QFileInfo& file);
    void useIconSet(RkIconSetEnum set) { myIconSet = set; }
    RkIconSetEnum iconSet() const { return myIconSet; }

    QString resource(const QString& name) const;
    QString iconFilePath(const QString& file) const;
    QDomElement iconElementById(const QString& id) const;
    QString resourceForIconById(const QString& id, char letter) const;

    // The icon of `id`; an id without entry gives the empty icon and the
    // warning "could not find <id>" (not in unit tests, not for an empty id).
    QIcon loadIconById(const QString& id);
    QIcon loadIconById(const QString& id, bool& highResolution, bool warnMissingFiles);

private:
    RkGUIWidgetsConfig() = default;

    QString myResourceDir = QStringLiteral("./Resources");
    QDomDocument myIconList;
    RkIconSetEnum myIconSet = IconSetStandard;
};
