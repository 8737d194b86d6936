#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QStringList>

#include <map>
#include <memory>

#include "CommandLineOptionType.h"
#include "RkCoreExport.h"

class RkCommandLineOptionHandlerAbstract;

// The base of every program's command-line parser: the framework's parser plus
// the option and the handler declared under each system-wide option number.
class RKCORE_EXPORT RkCommandLineParserAbstract
{
public:
    RkCommandLineParserAbstract();
    virtual ~RkCommandLineParserAbstract();

    // Runs the handlers of the used options; programs extend it with their own.
    virtual QStringList evaluateCommandLine();

    void addOption(CommandLineOptionType type, const QStringList& names, const QString& description,
                   const QString& valueName = QString(), const QString& defaultValue = QString());
    // The parser owns the handler; a later handler for the same option replaces it.
    void addOption(CommandLineOptionType type, std::unique_ptr<RkCommandLineOptionHandlerAbstract> handler,
                   const QStringList& names, const QString& description,
                   const QString& valueName = QString(), const QString& defaultValue = QString());

    const QCommandLineOption* option(CommandLineOptionType type) const;
    bool isOptionUsed(CommandLineOptionType type) const;
    QStringList optionValues(CommandLineOptionType type) const;

    // Processes QCoreApplication::arguments(); prints and exits on bad options and help.
    QStringList processCommandLine();
    // The same on a given argument list (the program name first).
    QStringList processCommandLine(const QStringList& arguments);

    QCommandLineParser& parser() { return myParser; }

protected:
    void addCommonOptions();

private:
    QCommandLineParser myParser;
    QHash<CommandLineOptionType, QCommandLineOption*> myOptions;
    // Ordered by option number, so that the handlers run in the same order every time.
    std::map<CommandLineOptionType, std::unique_ptr<RkCommandLineOptionHandlerAbstract>> myHandlers;
};
