#include "RkKeyAccountTexts.h"

#include <QCoreApplication>

RkKeyAccountTexts::RkKeyAccountTexts()
{
    initTexts();
}

void RkKeyAccountTexts::initTexts()
{
    myTexts.insert(ShopName, QCoreApplication::translate("RkKeyAccountTexts", "im Geschäft"));
    myTexts.insert(ProgramName, QCoreApplication::translate("RkKeyAccountTexts", "Meine VEBO LUMENHOF"));
    myTexts.insert(ProjectFileName, QCoreApplication::translate("RkKeyAccountTexts", "Meine VEBO LUMENHOF"));
    myTexts.insert(DiscImageName, QCoreApplication::translate("RkKeyAccountTexts", "vebo"));
}

QString RkKeyAccountTexts::text(KeyAccountTextRole theRole) const
{
    return myTexts.value(theRole);
}

QString RkKeyAccountTexts::defaultFilenameLoad() const
{
    return text(ProjectFileName) + QStringLiteral(" (*.lqf *.xlqf *.lqfx)");
}

QString RkKeyAccountTexts::defaultFilenameSave() const
{
    return text(ProjectFileName) + QStringLiteral(" (*.lqf)");
}

QString RkKeyAccountTexts::defaultFilenameISO() const
{
    return text(DiscImageName) + QStringLiteral(".iso");
}
