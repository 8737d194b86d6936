#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include "RkBasisSettings.h"
#include "RkFileSystemWatcher.h"
#include "RkTestRegistry.h"

namespace {
RkFileSystemWatcher* watcher()
{
    return RkFileSystemWatcher::instance();
}

void write(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(content);
}

QStringList flattened(const QSignalSpy& spy)
{
    QStringList all;
    for (const QList<QVariant>& call : spy)
        all += call.at(0).toStringList();
    return all;
}
} // namespace

class TestRkFileSystemWatcher : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myDir;
    QString at(const QString& name) const { return myDir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void init() { RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL); }
    void cleanup() { RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL); }

    void reportsGoOutAtOnce()
    {
        QSignalSpy spy(watcher(), &RkFileSystemWatcher::filesChanged);
        watcher()->notifyThatThisFilesHavechanged({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a")});
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/a")});
        QCOMPARE(spy.at(1).at(0).toStringList(), QStringList{QStringLiteral("/b")});
        QCOMPARE(spy.at(2).at(0).toStringList(), QStringList{QStringLiteral("/a")});
        watcher()->emitFilesChanged();
        QCOMPARE(spy.size(), 4);
        QVERIFY(spy.at(3).at(0).toStringList().isEmpty());
    }

    void thePriceUpdateCollectsReports()
    {
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_PRICE_UPDATE);
        QSignalSpy spy(watcher(), &RkFileSystemWatcher::filesChanged);
        watcher()->fileChanged(QStringLiteral("/p/1"));
        watcher()->fileChanged(QStringLiteral("/p/2"));
        watcher()->fileChanged(QStringLiteral("/p/1"));
        watcher()->fileChanged(QStringLiteral("/P/1"));
        QCOMPARE(spy.size(), 0);
        watcher()->emitFilesChanged();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), (QStringList{"/p/1", "/p/2", "/P/1"}));
    }

    void theDelayTimerRunsInTheWatchersThread()
    {
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_PRICE_UPDATE);
        QCOMPARE(watcher()->delayTime(), 2000);
        watcher()->setDelayTime(10);
        QSignalSpy spy(watcher(), &RkFileSystemWatcher::filesChanged);
        QThread* emittedIn = nullptr;
        auto connection = connect(watcher(), &RkFileSystemWatcher::filesChanged, this,
                                  [&emittedIn] { emittedIn = QThread::currentThread(); }, Qt::DirectConnection);
        QtConcurrent::run([] {
            watcher()->fileChanged(QStringLiteral("/late"));
            emit watcher()->pleaseStartDelayTimerInForegroundThread();
        }).waitForFinished();
        // The request waits for this thread's events.
        QCOMPARE(spy.size(), 0);
        QVERIFY(spy.wait(5000));
        disconnect(connection);
        watcher()->setDelayTime(2000);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/late")});
        QCOMPARE(emittedIn, QThread::currentThread());
    }

    void aTreeIsReportedFileByFile()
    {
        write(at(QStringLiteral("tree/a.jpg")));
        write(at(QStringLiteral("tree/.hidden")));
        write(at(QStringLiteral("tree/sub/b.jpg")));
        write(at(QStringLiteral("tree/sub/deeper/c.jpg")));
        write(at(QStringLiteral("flat/d.jpg")));
        write(at(QStringLiteral("flat/sub/e.jpg")));
        QSignalSpy spy(watcher(), &RkFileSystemWatcher::filesChanged);
        watcher()->addDirectory(QDir(at(QStringLiteral("tree"))), WatchFiles | WatchSubdirectories);
        QCOMPARE(spy.size(), 3);
        QStringList reported = flattened(spy);
        reported.sort();
        QCOMPARE(reported, (QStringList{at("tree/a.jpg"), at("tree/sub/b.jpg"), at("tree/sub/deeper/c.jpg")}));

        watcher()->addDirectory(at(QStringLiteral("tree")), WatchFiles | WatchSubdirectories);
        watcher()->addDirectory(QDir(at(QStringLiteral("flat"))), RkFileSystemWatcherAttribute());
        QCOMPARE(flattened(spy).mid(3), QStringList{at(QStringLiteral("flat/d.jpg"))});
        watcher()->addFile(QFileInfo(at(QStringLiteral("flat/d.jpg"))), WatchFiles);
        QCOMPARE(spy.size(), 4);
    }

    void changesOnDiskAreReported()
    {
        write(at(QStringLiteral("live/old.jpg")));
        watcher()->addDirectory(at(QStringLiteral("live")), WatchFiles);
        QSignalSpy spy(watcher(), &RkFileSystemWatcher::filesChanged);
        write(at(QStringLiteral("live/new.jpg")));
        QTRY_VERIFY(flattened(spy).contains(at(QStringLiteral("live/new.jpg"))));
        const int before = spy.size();
        write(at(QStringLiteral("live/old.jpg")), "more");
        QTRY_VERIFY(flattened(spy).mid(before).contains(at(QStringLiteral("live/old.jpg"))));
    }
};

RK_REGISTER_TEST(TestRkFileSystemWatcher)
#include "TestRkFileSystemWatcher.moc"
