#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include "RkModelBaseExport.h"

class QDomElement;

// How a project was worked on: sessions, assistant runs, photos added and
// removed since the last run, working time and pauses. Kept in the project
// file's "statistics" element.
class RKMODELBASE_EXPORT RkModelStatistic
{
public:
    RkModelStatistic();
    // The initial values, then the "statistics" child of the element; reading
    // starts a new session.
    explicit RkModelStatistic(const QDomElement& element);
    virtual ~RkModelStatistic();

    void toXML(QDomElement* element) const;
    QMap<QString, QString> toProperties() const;

    int countAssistantStarts() const { return myAssistantStarts; }
    int countSessions() const { return mySessions; }
    int fotosAdded() const { return myFotosAdded; }
    int fotosRemoved() const { return myFotosRemoved; }
    int countPauses() const { return myPauseCount; }
    qint64 pauseTime() const { return myPauseTime; }
    // Earlier sessions plus the current one so far, pauses included.
    qint64 netTimeUsed() const;

    void recordFotosAdded(int count);
    void recordFotosRemoved(int count);
    void recordAssistantRun();
    // A gap of more than ten minutes since the last activity counts as a pause.
    void recordSomethingHappened();
    // The same with the current time given, in seconds since the epoch.
    void recordSomethingHappenedAt(qint64 nowSecs);

    // The current time is read through this function; tests set their own.
    static void setClock(qint64 (*secondsSinceEpoch)());

    bool operator==(const RkModelStatistic& other) const;
    bool operator!=(const RkModelStatistic& other) const { return !(*this == other); }

    static const QString elementName;

private:
    int myAssistantStarts = 0;
    qint64 myEarlierNetTime = 0;
    QDateTime mySessionStart;
    QDateTime myFirstStart;
    int mySessions = 1;
    int myFotosAdded = 0;
    int myFotosRemoved = 0;
    qint64 myLastActivity = 0;
    int myPauseCount = 0;
    qint64 myPauseTime = 0;
};
