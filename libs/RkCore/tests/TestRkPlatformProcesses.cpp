#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "RkPlatformLinux.h"
#include "RkTestRegistry.h"

namespace {

// Records the sleeps that the waiting loop asks for.
class SleepRecorder : public RkPlatformLinux
{
public:
    SleepRecorder() = default;
    void msleep(unsigned int milliseconds) const override
    {
        sleeps << milliseconds;
        RkPlatformLinux::msleep(milliseconds);
    }
    mutable QList<unsigned int> sleeps;
};

class UrlRecorder : public RkPlatformLinux
{
public:
    UrlRecorder() = default;
    QList<QUrl> opened;
    void startBrowser(const QUrl& url) override
    {
        opened << url;
        RkPlatformLinux::startBrowser(url);
    }
};

} // namespace

class TestRkPlatformProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waitingSleepsInShrinkingSteps()
    {
        SleepRecorder platform;
        QElapsedTimer timer;
        timer.start();
        platform.sleepAndProcessEvents(1000);
        const qint64 elapsed = timer.elapsed();
        QVERIFY(elapsed > 1000);
        QVERIFY(platform.sleeps.size() >= 4);
        QCOMPARE(platform.sleeps.first(), 100u);
        QVERIFY(qAbs(int(platform.sleeps.at(1)) - 90) <= 3);
        QVERIFY(qAbs(int(platform.sleeps.at(2)) - 81) <= 3);
        for (int i = 1; i < platform.sleeps.size(); ++i)
            QVERIFY(platform.sleeps.at(i) <= platform.sleeps.at(i - 1));
    }

    void refusedLinkIsReported()
    {
        // The offscreen desktop opens nothing, so every address is refused.
        UrlRecorder platform;
        QSignalSpy refused(&platform, &RkPlatformIndependent::linkCouldNotBeOpened);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not support .*openUrl")));
        platform.startBrowserFromString(QStringLiteral("https://example.org/Bücher?x=1"));
        QCOMPARE(platform.opened.size(), 1);
        QCOMPARE(platform.opened.first().scheme(), QStringLiteral("https"));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), platform.opened.first().toString());
    }

    void runProcessKeepsEventsFlowing()
    {
        // A timer of the calling thread fires while the program runs.
        bool fired = false;
        QTimer::singleShot(50, this, [&fired] { fired = true; });
        QProcess process;
        QVERIFY(RkPlatformIndependent::runProcess(&process, QStringLiteral("/bin/sh"),
                                                  {QStringLiteral("-c"), QStringLiteral("sleep 0.3; echo done")}));
        QVERIFY(fired);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("done\n"));
    }
};

RK_REGISTER_TEST(TestRkPlatformProcesses)
#include "TestRkPlatformProcesses.moc"
