#include "RkCommandLineParserAbstract.h"

#include <QCoreApplication>

#include "RkCommandLineOptionHandlerAbstract.h"

RkCommandLineParserAbstract::RkCommandLineParserAbstract()
{
    myParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    myParser.addHelpOption();
    addCommonOptions();
}

RkCommandLineParserAbstract::~RkCommandLineParserAbstract()
{
    qDeleteAll(myOptions);
}

void RkCommandLineParserAbstract::addCommonOptions()
{
    addOption(CLO_STARTFOLDER, {QStringLiteral("o"), QStringLiteral("O"), QStringLiteral("startfolder")},
              QStringLiteral("Changes the start folder for the fotoexplorer in the preferences."),
              QStringLiteral("Folder path"));
}

void RkCommandLineParserAbstract::addOption(CommandLineOptionType type, const QStringList& names,
                                            const QString& description, const QString& valueName,
                                            const QString& defaultValue)
{
    auto* record = new QCommandLineOption(names, description, valueName, defaultValue);
    delete myOptions.value(type);
    myOptions.insert(type, record);
    myParser.addOption(*record);
}

void RkCommandLineParserAbstract::addOption(CommandLineOptionType type,
                                            std::unique_ptr<RkCommandLineOptionHandlerAbstract> handler,
                                            const QStringList& names, const QString& description,
                                            const QString& valueName, const QString& defaultValue)
{
    addOption(type, names, description, valueName, defaultValue);
    myHandlers.insert_or_assign(type, std::move(handler));
}

const QCommandLineOption* RkCommandLineParserAbstract::option(CommandLineOptionType type) const
{
    return myOptions.value(type);
}

bool RkCommandLineParserAbstract::isOptionUsed(CommandLineOptionType type) const
{
    const QCommandLineOption* record = option(type);
    return record && myParser.isSet(*record);
}

QStringList RkCommandLineParserAbstract::optionValues(CommandLineOptionType type) const
{
    const QCommandLineOption* record = option(type);
    if (record && !record->valueName().isEmpty() && myParser.isSet(*record))
        return myParser.values(*record);
    return {QString()};
}

QStringList RkCommandLineParserAbstract::evaluateCommandLine()
{
    const QStringList positional = myParser.positionalArguments();
    for (const auto& [type, handler] : myHandlers) {
        if (!handler || !isOptionUsed(type))
            continue;
        for (const QString& value : optionValues(type))
            handler->optionUsed(value, positional);
    }
    return {};
}

QStringList RkCommandLineParserAbstract::processCommandLine()
{
    return processCommandLine(QCoreApplication::arguments());
}

QStringList RkCommandLineParserAbstract::processCommandLine(const QStringList& arguments)
{
    myParser.process(arguments);
    return evaluateCommandLine() + myParser.positionalArguments();
}
