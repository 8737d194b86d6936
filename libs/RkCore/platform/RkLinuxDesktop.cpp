#include "RkLinuxDesktop.h"

RkLinuxDesktop::RkLinuxDesktop()
    : RkLinuxDesktop(QString::fromUtf8(qgetenv("XDG_CURRENT_DESKTOP")))
{
}

RkLinuxDesktop::RkLinuxDesktop(const QString& text)
    : RkEnumWrapper(RkLinuxDesktopEnum::Unknown)
{
    setValue(text);
}

RkLinuxDesktop::RkLinuxDesktop(RkLinuxDesktopEnum value)
    : RkEnumWrapper(value)
{
}

bool RkLinuxDesktop::supportsHTMLNotifications() const
{
    return value() == RkLinuxDesktopEnum::KDE || value() == RkLinuxDesktopEnum::LXQt;
}

void RkLinuxDesktop::fillTable(Table* table) const
{
    table->insert(QStringLiteral("KDE"), RkLinuxDesktopEnum::KDE);
    table->insert(QStringLiteral("LXQt"), RkLinuxDesktopEnum::LXQt);
    table->insert(QStringLiteral("GNOME"), RkLinuxDesktopEnum::GNOME);
    table->insert(QStringLiteral("XFCE"), RkLinuxDesktopEnum::XFCE);
    table->insert(QStringLiteral("X-Cinnamon"), RkLinuxDesktopEnum::Cinnamon);
    table->myDefaultEnum = RkLinuxDesktopEnum::Unknown;
}
