#pragma once

#include <QHash>
#include <QStringList>

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkDecision.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// The user's choices about proactive help and the progress of the guided
// tours, all per program.
class RKCORE_EXPORT RkProActiveHelpSettings : public RkSettings, public RkSingleton<RkProActiveHelpSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkProActiveHelpSettings>;

public:
    static const QString TOURS_COMPLETELY_SEEN;
    static const QString DONT_SHOW_COMPLETED;
    static const QString SHOW_TOURS;
    static const QString SHOW_NEWS;
    static const QString SHOW_CONTEXT_SENSITIV;
    static const QString SCENARIO_POSITIONS;

    RkDecision showTours() const;
    void setShowTours(const RkDecision& decision);
    RkDecision dontShowCompletedTours() const;
    void setDontShowToursIfCompleted(const RkDecision& decision);
    RkDecision showNews() const;
    void setShowNews(const RkDecision& decision);
    RkDecision showContextSensitiveHelp() const;
    void setShowContextSensitiveHelp(const RkDecision& decision);

    QStringList completedTours() const;
    // Replaces the list when it differs; saves in every case.
    void setCompletedTours(const QStringList& tours);
    void addCompletedTour(const QString& name);
    void clearCompletedTours();
    bool tourIsCompleted(const QString& name) const;
    bool scenarioIsActive(const QString& name) const;
    bool tourIsActive(const QString& name) const;

    // 0 for a scenario without stored position.
    int tourScenarioPosition(const QString& name) const;
    void setTourScenarioPosition(const QString& name, int position);
    void removeTourPositions();

    void loadSettings();
    void saveSettings();

private:
    RkProActiveHelpSettings();

    RkConfigItem<QStringList> myToursCompletelySeen;
    RkConfigItem<RkDecision> myDontShowCompleted;
    RkConfigItem<RkDecision> myShowTours;
    RkConfigItem<RkDecision> myShowNews;
    RkConfigItem<RkDecision> myShowContextSensitiv;
    RkConfigItem<QHash<QString, int>> myScenarioPositions;
};
