#pragma once

#include "RkConfigItem.h"
#include "RkSettings.h"
#include "RkSingleton.h"
#include "RkTextFormat.h"

// The user's font preferences: the text format new texts start with, its
// factory default, and the five most recently chosen font families.
class RKMODELBASE_EXPORT RkFontSettings : public RkSettings, public RkSingleton<RkFontSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkFontSettings>;

public:
    RkTextFormat format() const { return myFormat; }
    RkTextFormat defaultSpineFormat() const { return myDefaultSpineFormat; }
    RkTextFormat defaultTitleFormat() const { return myDefaultTitleFormat; }
    RkTextFormat getUserTextFormat() const { return myUserTextFormat; }
    QStringList favoriteFonts() const { return myFavoriteFonts; }

    RkTextFormat factoryDefaultTextFormat() const;
    bool isDefaultTextFormat(const RkTextFormat& format) const { return format == factoryDefaultTextFormat(); }
    QString textFormatToString(const RkTextFormat& format) const;
    RkTextFormat stringToTextFormat(const QString& text) const;

    void loadSettings();
    void saveSettings();
    void setFormat(const RkTextFormat& format);
    void setUserTextFormat(const RkTextFormat& format);
    RkTextFormat resetUserFormatToFactoryDefault();
    void addFavoriteFont(const QString& family);

Q_SIGNALS:
    void favoriteFontsChanged(QStringList theFavoriteFonts);

protected:
    RkFontSettings();

private:
    RkTextFormat myFormat;
    RkTextFormat myDefaultSpineFormat;
    RkTextFormat myDefaultTitleFormat;
    QStringList myFavoriteFonts;
    RkTextFormat myUserTextFormat;
    RkConfigItem<QString> myUserTextFormatSetting;
};
