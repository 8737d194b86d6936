#include "RkModelStatistic.h"

#include <QDomElement>

#include <atomic>

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString theAssistantUsed = QStringLiteral("assistantUsed");
const QString theElapsedTimeNet = QStringLiteral("elapsedTimeNet");
const QString theElapsedTimeGross = QStringLiteral("elapsedTimeGross");
const QString theSessionsUsed = QStringLiteral("sessionsUsed");
const QString theFotosAdded = QStringLiteral("fotosAdded");
const QString theFotosRemoved = QStringLiteral("fotosRemoved");
const QString theCountPauses = QStringLiteral("countPauses");
const QString thePauseTime = QStringLiteral("pauseTime");
constexpr qint64 thePauseThresholdSecs = 600;

qint64 systemSeconds()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

std::atomic<qint64 (*)()> theClock{&systemSeconds};

qint64 nowSecs()
{
    return theClock.load()();
}

QDateTime nowDateTime()
{
    return QDateTime::fromSecsSinceEpoch(nowSecs());
}

qint64 readInt64(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const qint64 value = element.attribute(name).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

const QString RkModelStatistic::elementName = QStringLiteral("statistics");

RkModelStatistic::RkModelStatistic()
    : mySessionStart(nowDateTime()), myFirstStart(mySessionStart), myLastActivity(mySessionStart.toSecsSinceEpoch())
{
}

RkModelStatistic::RkModelStatistic(const QDomElement& element) : RkModelStatistic()
{
    const QDomElement statistics = element.firstChildElement(elementName);
    if (statistics.isNull())
        return;
    // The time sums are 64-bit; the integer attribute reader would cut a long
    // total to 32 bits.
    myEarlierNetTime = readInt64(statistics, theElapsedTimeNet);
    myFirstStart = QDateTime::fromString(statistics.attribute(theElapsedTimeGross).trimmed(), Qt::ISODate);
    myAssistantStarts = RkXMLParser::intAttribute(statistics, theAssistantUsed, 0);
    mySessions = RkXMLParser::intAttribute(statistics, theSessionsUsed, 0) + 1;
    myFotosAdded = RkXMLParser::intAttribute(statistics, theFotosAdded, 0);
    myFotosRemoved = RkXMLParser::intAttribute(statistics, theFotosRemoved, 0);
    myPauseCount = RkXMLParser::intAttribute(statistics, theCountPauses, 0);
    myPauseTime = readInt64(statistics, thePauseTime);
}

RkModelStatistic::~RkModelStatistic() = default;

void RkModelStatistic::toXML(QDomElement* element) const
{
    QDomElement statistics = RkXMLBuilder::buildDomElement(*element, elementName);
    statistics.setAttribute(theAssistantUsed, QString::number(myAssistantStarts));
    statistics.setAttribute(theElapsedTimeNet, QString::number(netTimeUsed()));
    statistics.setAttribute(theElapsedTimeGross, myFirstStart.isValid() ? myFirstStart.toString(Qt::ISODate) : QString());
    statistics.setAttribute(theSessionsUsed, QString::number(mySessions));
    statistics.setAttribute(theFotosAdded, QString::number(myFotosAdded));
    statistics.setAttribute(theFotosRemoved, QString::number(myFotosRemoved));
    statistics.setAttribute(theCountPauses, QString::number(myPauseCount));
    statistics.setAttribute(thePauseTime, QString::number(myPauseTime));
}

QMap<QString, QString> RkModelStatistic::toProperties() const
{
    const qint64 gross = myFirstStart.isValid() ? nowSecs() - myFirstStart.toSecsSinceEpoch() : 0;
    return {
        {theAssistantUsed, QString::number(myAssistantStarts)},
        {theSessionsUsed, QString::number(mySessions)},
        {theFotosAdded, QString::number(myFotosAdded)},
        {theFotosRemoved, QString::number(myFotosRemoved)},
        {theElapsedTimeNet, QString::number(netTimeUsed() - myPauseTime)},
        {theElapsedTimeGross, QString::number(gross)},
        {theCountPauses, QString::number(myPauseCount)},
        {thePauseTime, QString::number(myPauseTime)},
    };
}

qint64 RkModelStatistic::netTimeUsed() const
{
    return myEarlierNetTime + (nowSecs() - mySessionStart.toSecsSinceEpoch());
}

void RkModelStatistic::recordFotosAdded(int count)
{
    myFotosAdded += count;
}

void RkModelStatistic::recordFotosRemoved(int count)
{
    myFotosRemoved += count;
}

void RkModelStatistic::recordAssistantRun()
{
    ++myAssistantStarts;
    myFotosAdded = 0;
    myFotosRemoved = 0;
}

void RkModelStatistic::recordSomethingHappened()
{
    recordSomethingHappenedAt(nowSecs());
}

void RkModelStatistic::recordSomethingHappenedAt(qint64 now)
{
    const qint64 gap = now - myLastActivity;
    if (gap > thePauseThresholdSecs) {
        ++myPauseCount;
        myPauseTime += gap;
    }
    myLastActivity = now;
}

void RkModelStatistic::setClock(qint64 (*secondsSinceEpoch)())
{
    theClock.store(secondsSinceEpoch ? secondsSinceEpoch : &systemSeconds);
}

bool RkModelStatistic::operator==(const RkModelStatistic& other) const
{
    return myAssistantStarts == other.myAssistantStarts && myEarlierNetTime == other.myEarlierNetTime
        && mySessionStart == other.mySessionStart && myFirstStart == other.myFirstStart
        && mySessions == other.mySessions && myFotosAdded == other.myFotosAdded
        && myFotosRemoved == other.myFotosRemoved && myLastActivity == other.myLastActivity
        && myPauseCount == other.myPauseCount && myPauseTime == other.myPauseTime;
}
