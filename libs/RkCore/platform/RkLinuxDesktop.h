#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// The desktop environments told apart by "XDG_CURRENT_DESKTOP"; bit flags, so a
// comma list of several desktops combines them. Scoped, so that the short names
// stay out of the global namespace.
enum class RkLinuxDesktopEnum : int {
    Unknown = 0,
    KDE = 1,
    LXQt = 2,
    GNOME = 4,
    XFCE = 8,
    Cinnamon = 16,
};

// The desktop environment of the running session, and whether its notification
// server renders HTML in a notification's body.
class RKCORE_EXPORT RkLinuxDesktop : public RkEnumWrapper<RkLinuxDesktopEnum>
{
public:
    // The desktop named by "XDG_CURRENT_DESKTOP"; unset or empty is Unknown.
    RkLinuxDesktop();
    // A comma list of desktop keywords, compared without regard to case.
    explicit RkLinuxDesktop(const QString& text);
    RkLinuxDesktop(RkLinuxDesktopEnum value);

    // Only exactly KDE or exactly LXQt; combinations do not count.
    bool supportsHTMLNotifications() const;

    void fillTable(Table* table) const override;
};
