#include <QDomDocument>
#include <QTest>

#include "RkModelStatistic.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

namespace {
qint64 theNow = 1700000000;
qint64 testClock()
{
    return theNow;
}
} // namespace

// How a project was worked on: pauses, sessions and times, the project-file
// element and the text properties.
class TestRkModelStatistic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        theNow = 1700000000;
        RkModelStatistic::setClock(&testClock);
    }
    void cleanupTestCase() { RkModelStatistic::setClock(nullptr); }

    void pauses_data()
    {
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<qint64>("pauseTime");
        QTest::newRow("just over ten minutes") << qint64(601) << 1 << qint64(601);
        QTest::newRow("exactly ten minutes") << qint64(600) << 0 << qint64(0);
        QTest::newRow("short") << qint64(5) << 0 << qint64(0);
    }
    void pauses()
    {
        QFETCH(qint64, gap);
        QFETCH(int, pauses);
        QFETCH(qint64, pauseTime);
        RkModelStatistic statistic;
        theNow += gap;
        statistic.recordSomethingHappened();
        QCOMPARE(statistic.countPauses(), pauses);
        QCOMPARE(statistic.pauseTime(), pauseTime);
        // The next gap counts from this activity.
        theNow += 10;
        statistic.recordSomethingHappened();
        QCOMPARE(statistic.countPauses(), pauses);
    }

    void photoCountsStartAgainWithEachAssistantRun()
    {
        RkModelStatistic statistic;
        statistic.recordFotosAdded(5);
        statistic.recordFotosAdded(2);
        statistic.recordFotosRemoved(3);
        QCOMPARE(statistic.fotosAdded(), 7);
        QCOMPARE(statistic.fotosRemoved(), 3);
        statistic.recordAssistantRun();
        QCOMPARE(statistic.countAssistantStarts(), 1);
        QCOMPARE(statistic.fotosAdded(), 0);
        QCOMPARE(statistic.fotosRemoved(), 0);
    }

    void readingStartsANewSession()
    {
        QDomDocument document;
        const QDomElement project = RkXmlTestHelpers::parse(
            document, QStringLiteral("<fotobook><statistics assistantUsed=\"2\" elapsedTimeNet=\"1000\" "
                                     "elapsedTimeGross=\"2023-11-14T00:00:00Z\" sessionsUsed=\"4\" fotosAdded=\"6\" "
                                     "fotosRemoved=\"1\" countPauses=\"3\" pauseTime=\"200\"/></fotobook>"));
        RkModelStatistic statistic(project);
        QCOMPARE(statistic.countSessions(), 5);
        QCOMPARE(statistic.countAssistantStarts(), 2);
        QCOMPARE(statistic.fotosAdded(), 6);
        QCOMPARE(statistic.fotosRemoved(), 1);
        theNow += 300;
        QCOMPARE(statistic.netTimeUsed(), qint64(1300));

        QDomElement saved = document.createElement(QStringLiteral("fotobook"));
        statistic.toXML(&saved);
        const QDomElement element = saved.firstChildElement(QStringLiteral("statistics"));
        QCOMPARE(element.attribute(QStringLiteral("sessionsUsed")), QStringLiteral("5"));
        QCOMPARE(element.attribute(QStringLiteral("elapsedTimeNet")), QStringLiteral("1300"));
        QCOMPARE(element.attribute(QStringLiteral("countPauses")), QStringLiteral("3"));
        QCOMPARE(element.attribute(QStringLiteral("pauseTime")), QStringLiteral("200"));
        QCOMPARE(element.attribute(QStringLiteral("elapsedTimeGross")), QStringLiteral("2023-11-14T00:00:00Z"));
        // Attributes in the file's order.
        QStringList names;
        for (int i = 0; i < element.attributes().size(); ++i)
            names.append(element.attributes().item(i).nodeName());
        QCOMPARE(names.size(), 8);

        const QMap<QString, QString> properties = statistic.toProperties();
        QCOMPARE(properties.value(QStringLiteral("elapsedTimeNet")), QStringLiteral("1100"));
        const qint64 gross = theNow - QDateTime::fromString(QStringLiteral("2023-11-14T00:00:00Z"), Qt::ISODate).toSecsSinceEpoch();
        QCOMPARE(properties.value(QStringLiteral("elapsedTimeGross")), QString::number(gross));
        QCOMPARE(properties.value(QStringLiteral("sessionsUsed")), QStringLiteral("5"));
        QCOMPARE(properties.size(), 8);
    }

    void missingGrossTime()
    {
        QDomDocument document;
        const QDomElement project =
            RkXmlTestHelpers::parse(document, QStringLiteral("<fotobook><statistics sessionsUsed=\"x\"/></fotobook>"));
        RkModelStatistic statistic(project);
        QCOMPARE(statistic.countSessions(), 1);
        QCOMPARE(statistic.toProperties().value(QStringLiteral("elapsedTimeGross")), QStringLiteral("0"));
        QDomElement saved = document.createElement(QStringLiteral("fotobook"));
        statistic.toXML(&saved);
        const QDomElement element = saved.firstChildElement(QStringLiteral("statistics"));
        QVERIFY(element.hasAttribute(QStringLiteral("elapsedTimeGross")));
        QVERIFY(element.attribute(QStringLiteral("elapsedTimeGross")).isEmpty());
    }

    void withoutElementTheInitialValuesStay()
    {
        QDomDocument document;
        const QDomElement project = RkXmlTestHelpers::parse(document, QStringLiteral("<fotobook/>"));
        QCOMPARE(RkModelStatistic(project), RkModelStatistic());
        RkModelStatistic other;
        other.recordFotosAdded(1);
        QVERIFY(other != RkModelStatistic());
    }
};

RK_REGISTER_TEST(TestRkModelStatistic)
#include "TestRkModelStatistic.moc"
