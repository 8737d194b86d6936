#include "RkCommandLineOptionHandlerUseMasterMode.h"

#include <QDebug>

#include "RkBasisSettings.h"

RkProgramOption RkCommandLineOptionHandlerUseMasterMode::option(const QString& value) const
{
    const QChar letter = value.isEmpty() ? QChar() : value.at(0).toLower();
    switch (letter.unicode()) {
    case 'm': return PROGRAM_OPTION_MASTER_MODE;
    case 'p': return PROGRAM_OPTION_PRICE_UPDATE;
    case 'i': return PROGRAM_OPTION_INTERACTIVE;
    case 'f': return PROGRAM_OPTION_RESTORE_FACTORY_SETTINGS;
    case 'u': return PROGRAM_OPTION_INSTALL_UPDATE;
    case 'r': return PROGRAM_OPTION_RANKING_DISPLAY;
    case 's': return PROGRAM_OPTION_SAMPLE_EDIT;
    case 'l': return PROGRAM_OPTION_USER_LAYOUTS_AS_MASTER;
    case 'b': return PROGRAM_OPTION_BOOK_PROPOSAL;
    case 't': return PROGRAM_OPTION_PREVIEW_CREATION;
    case 'g': return PROGRAM_OPTION_CUSTOM_PLACEHOLDER;
    case 'h': return PROGRAM_OPTION_ACCESSIBILITY_PAGE;
    default:
        qWarning() << "I don't know the program mode" << value << "(starting normally)";
        return PROGRAM_OPTION_NORMAL;
    }
}

void RkCommandLineOptionHandlerUseMasterMode::optionUsed(const QString& value)
{
    RkBasisSettings::instance()->setRunOption(option(value));
}
