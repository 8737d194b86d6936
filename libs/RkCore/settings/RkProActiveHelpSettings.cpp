#include "RkProActiveHelpSettings.h"

#include "RkSettingsLock.h"

const QString RkProActiveHelpSettings::TOURS_COMPLETELY_SEEN = QStringLiteral("ToursCompletelySeen");
const QString RkProActiveHelpSettings::DONT_SHOW_COMPLETED = QStringLiteral("dontShowToursIfCompleted");
const QString RkProActiveHelpSettings::SHOW_TOURS = QStringLiteral("showTours");
const QString RkProActiveHelpSettings::SHOW_NEWS = QStringLiteral("showProactiveNews");
const QString RkProActiveHelpSettings::SHOW_CONTEXT_SENSITIV = QStringLiteral("showContextSensitivHelp");
const QString RkProActiveHelpSettings::SCENARIO_POSITIONS = QStringLiteral("tourPositions");

RkProActiveHelpSettings::RkProActiveHelpSettings()
    : myToursCompletelySeen(TOURS_COMPLETELY_SEEN, QStringList(), true),
      myDontShowCompleted(DONT_SHOW_COMPLETED, RkDecision(DECIDE_YES), true),
      myShowTours(SHOW_TOURS, RkDecision(UNDECIDED), true),
      myShowNews(SHOW_NEWS, RkDecision(UNDECIDED), true),
      myShowContextSensitiv(SHOW_CONTEXT_SENSITIV, RkDecision(UNDECIDED), true),
      myScenarioPositions(SCENARIO_POSITIONS, QHash<QString, int>(), true)
{
    loadSettings();
}

RkDecision RkProActiveHelpSettings::showTours() const
{
    return myShowTours.value();
}

void RkProActiveHelpSettings::setShowTours(const RkDecision& decision)
{
    myShowTours.setValue(decision);
    saveSettings();
}

RkDecision RkProActiveHelpSettings::dontShowCompletedTours() const
{
    return myDontShowCompleted.value();
}

void RkProActiveHelpSettings::setDontShowToursIfCompleted(const RkDecision& decision)
{
    myDontShowCompleted.setValue(decision);
    saveSettings();
}

RkDecision RkProActiveHelpSettings::showNews() const
{
    return myShowNews.value();
}

void RkProActiveHelpSettings::setShowNews(const RkDecision& decision)
{
    myShowNews.setValue(decision);
    saveSettings();
}

RkDecision RkProActiveHelpSettings::showContextSensitiveHelp() const
{
    return myShowContextSensitiv.value();
}

void RkProActiveHelpSettings::setShowContextSensitiveHelp(const RkDecision& decision)
{
    myShowContextSensitiv.setValue(decision);
    saveSettings();
}

QStringList RkProActiveHelpSettings::completedTours() const
{
    return myToursCompletelySeen.value();
}

void RkProActiveHelpSettings::setCompletedTours(const QStringList& tours)
{
    myToursCompletelySeen.setValue(tours);
    saveSettings();
}

void RkProActiveHelpSettings::addCompletedTour(const QString& name)
{
    QStringList tours = completedTours();
    if (!tourIsCompleted(name))
        tours.append(name);
    setCompletedTours(tours);
}

void RkProActiveHelpSettings::clearCompletedTours()
{
    setCompletedTours(QStringList());
}

bool RkProActiveHelpSettings::tourIsCompleted(const QString& name) const
{
    return myToursCompletelySeen.value().contains(name, Qt::CaseSensitive);
}

bool RkProActiveHelpSettings::scenarioIsActive(const QString& name) const
{
    if (tourIsCompleted(name))
        return myDontShowCompleted.value().value() != DECIDE_YES;
    return true;
}

bool RkProActiveHelpSettings::tourIsActive(const QString& name) const
{
    if (myShowTours.value().value() == DECIDE_NO)
        return false;
    return scenarioIsActive(name);
}

int RkProActiveHelpSettings::tourScenarioPosition(const QString& name) const
{
    return myScenarioPositions.value().value(name, 0);
}

void RkProActiveHelpSettings::setTourScenarioPosition(const QString& name, int position)
{
    QHash<QString, int> positions = myScenarioPositions.value();
    positions.insert(name, position);
    myScenarioPositions.setValue(positions);
    save(myScenarioPositions);
}

// Saving a map only adds and updates entries, so the stored positions are
// removed as well; otherwise they would come back at the next start.
void RkProActiveHelpSettings::removeTourPositions()
{
    myScenarioPositions.setValue(QHash<QString, int>());
    RkSettingsLock lock;
    startProgramDependend();
    deleteEntry(SCENARIO_POSITIONS);
    endProgramDependend();
    save(myScenarioPositions);
}

void RkProActiveHelpSettings::loadSettings()
{
    RkSettingsLock lock;
    load(&myDontShowCompleted);
    load(&myShowTours);
    load(&myToursCompletelySeen);
    load(&myShowNews);
    load(&myScenarioPositions);
    load(&myShowContextSensitiv);
}

void RkProActiveHelpSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myToursCompletelySeen);
    save(myDontShowCompleted);
    save(myShowTours);
    save(myShowNews);
    save(myScenarioPositions);
    save(myShowContextSensitiv);
}
