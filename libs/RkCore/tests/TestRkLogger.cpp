#include <QAction>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <QThread>
#include <quazip/JlCompress.h>

#include "RkBasisSettings.h"
#include "RkLogger.h"
#include "RkPlatformIndependent.h"
#include "RkSettings.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

using RkTestHelpers::readAll;
using RkTestHelpers::writeFile;

QString tempDir()
{
    return RkBasisSettings::instance()->temporaryDirectory();
}

// The numbered lines of a decoded part file, without their frame.
QStringList numberedTexts(const QString& decoded)
{
    static const QRegularExpression frame(QStringLiteral("^\\d+:\\d+: (.*)$"));
    QStringList texts;
    for (const QString& line : decoded.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = frame.match(line);
        if (match.hasMatch())
            texts.append(match.captured(1));
    }
    return texts;
}

// The process id of a process that has ended.
int deadProcessId()
{
    QProcess child;
    child.start(QStringLiteral("/bin/true"), {});
    child.waitForFinished();
    return int(child.processId() ? child.processId() : 999999);
}


const char* const plainModeVariable = "RK_TEST_USAGE_LOG_PLAIN";

// The child of plainModeWritesReadableText: plain mode is decided when the
// logger is made, so it runs in a process of its own. Exit code 0 on success.
int plainModeChild()
{
    const QDir plain(RkBasisSettings::instance()->temporaryDirectory() + QStringLiteral("/decrypted_usage_logs"));
    if (!QDir().mkpath(plain.absolutePath()))
        return 10;
    RkLogger* logger = RkLogger::instance();
    if (!logger->plainMode())
        return 11;
    logger->log(QStringLiteral("plain line"));
    // Flushed at once: readable while the file is open.
    if (!readAll(logger->partFilePath()).contains(": plain line\n"))
        return 12;
    const QString name = QFileInfo(logger->partFilePath()).fileName();
    logger->closeFile();
    const QByteArray copy = readAll(plain.absoluteFilePath(name));
    if (!copy.startsWith("lqf start: ") || !copy.contains(": plain line\n") || !copy.contains("\nlqf stop: "))
        return 13;
    return 0;
}

} // namespace

class TestRkLogger : public QObject
{
    Q_OBJECT
public:
    TestRkLogger()
    {
        if (qEnvironmentVariableIsSet(plainModeVariable))
            std::exit(plainModeChild());
    }

    RkLogger* logger() { return RkLogger::instance(); }

    QString currentPartContent()
    {
        return QString::fromLatin1(RkLogger::decode(readAll(logger()->partFilePath())));
    }

    // Entries of the archive, unpacked into a folder of their own.
    QMap<QString, QString> archiveEntries(QTemporaryDir& into)
    {
        QMap<QString, QString> entries;
        const QStringList files = JlCompress::extractDir(logger()->logFilePath(), into.path());
        for (const QString& file : files)
            entries.insert(QFileInfo(file).fileName(), QString::fromLatin1(RkLogger::decode(readAll(file))));
        return entries;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(logger()->logging());
        QVERIFY(!logger()->plainMode());
    }

    void base36Texts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "000000";
        QTest::newRow("16523") << 16523 << "000cqz";
        QTest::newRow("24441") << 24441 << "000iux";
        QTest::newRow("long") << 2147483647 << "zik0zj";
        QTest::newRow("six digits") << 36 * 36 * 36 * 36 * 36 << "100000";
    }
    void base36Texts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(RkLogger::base36Representation(value), text);
        QCOMPARE(RkLogger::getPidFromFile(QFileInfo(QStringLiteral("/t/abc-def-") + text.right(6))),
                 text.right(6).toInt(nullptr, 36));
    }

    void pidOfOddNames()
    {
        QCOMPARE(RkLogger::getPidFromFile(QFileInfo(QStringLiteral("/t/a-b-00.x!!"))), 0);
    }

    void firstPartFileHasHeaderAndStatus()
    {
        const QFileInfo part(logger()->partFilePath());
        QVERIFY(part.exists());
        QCOMPARE(part.fileName().size(), 20);
        QCOMPARE(part.absolutePath(), QDir(tempDir()).absolutePath());
        QVERIFY(part.fileName().endsWith(logger()->processText()));

        const QString content = currentPartContent();
        QVERIFY2(content.startsWith(QLatin1String("lqf start: ")), qPrintable(content.left(200)));
        for (const char* expected : {"\nlqf version: ", "\nlqf session: ", "\nlqf part: 1\n", "\nlqf logversion: 1.3\n",
                                     "\nlqf ageInSeconds: programdataDir ", "\nlqf ageInSeconds: temporaryDir ",
                                     "\nlqf ageInSeconds: programdataZEPDir "})
            QVERIFY2(content.contains(QLatin1String(expected)), expected);
        QVERIFY(!content.contains(QLatin1String("lqf continuedfrom:")));
        // The folders are made by this test run: fresh, and written censored.
        QVERIFY(content.contains(QRegularExpression(QStringLiteral("ageInSeconds: temporaryDir \\d+ FRESH @"))));
        QVERIFY(content.contains(QLatin1String("lqf lastlogs: ") + part.fileName()));
    }

    void bytesAreInvertedLatin1()
    {
        const QByteArray encoded = logger()->encode(QString::fromUtf8("aé€"));
        QCOMPARE(encoded.size(), 3);
        QCOMPARE(RkLogger::decode(encoded), QByteArray("a\xe9?"));
        QCOMPARE(quint8(encoded.at(0)), quint8(~quint8('a')));
    }

    void censorHidesUserAndHost()
    {
        const QString home = QDir::homePath();
        const QString host = QHostInfo::localHostName();
        QVERIFY(!host.isEmpty());
        const QString text = home + QStringLiteral("/") + host + QStringLiteral(".lqf then ") + host;
        QString expected = QDir::cleanPath(home + QStringLiteral("/.."));
        expected.replace(QLatin1Char('/'), QLatin1Char('@'));
        if (expected == QLatin1String("@"))
            expected.clear();
        expected += QStringLiteral("@USER@HOSTNAME.lqf then HOSTNAME");
        QCOMPARE(logger()->censor(text), expected);
    }

    void linesAreNumberedAndAnnounced()
    {
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->log(QStringLiteral("ZEP ACTION:first"));
        logger()->log(QStringLiteral("ZEP ACTION:second /x"));
        QCOMPARE(spy.count(), 2);
        const QString first = spy.at(0).at(0).toString();
        const QString second = spy.at(1).at(0).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+:(\\d+): ZEP ACTION:first\\n$")).match(first).hasMatch(),
                 qPrintable(first));
        const int n = first.section(QLatin1Char(':'), 1, 1).toInt();
        QCOMPARE(second.section(QLatin1Char(':'), 1, 1).toInt(), n + 1);
        QVERIFY(second.endsWith(QLatin1String(": ZEP ACTION:second @x\n")));
    }

    void legacyLogSkipsRepeatsWhenAsked()
    {
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->legacyLog(QStringLiteral("A"), true);
        logger()->legacyLog(QStringLiteral("A"), true);
        logger()->legacyLog(QStringLiteral("A"), false);
        logger()->legacyLog(QStringLiteral("B"), true);
        logger()->legacyLog(QStringLiteral("A"), true);
        QCOMPARE(spy.count(), 4);
    }

    void linesFromManyThreadsAreNumberedOnce()
    {
        QList<int> numbers;
        QMutex numbersLock;
        // Emitted on the logging thread while the file lock is held.
        const auto connection = connect(logger(), &RkLogger::newLoggedLine, logger(),
                                        [&](const QString& line) {
                                            QMutexLocker lock(&numbersLock);
                                            numbers.append(line.section(QLatin1Char(':'), 1, 1).toInt());
                                        },
                                        Qt::DirectConnection);
        QList<QThread*> threads;
        for (int t = 0; t < 6; ++t)
            threads.append(QThread::create([this, t] {
                for (int i = 0; i < 200; ++i)
                    logger()->log(QStringLiteral("Network ACTION:reply THREAD:%1 N:%2").arg(t).arg(i));
            }));
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        disconnect(connection);
        QCOMPARE(numbers.size(), 6 * 200);
        for (int i = 1; i < numbers.size(); ++i)
            QCOMPARE(numbers.at(i), numbers.at(i - 1) + 1);
    }

    void hiddenOptionKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("password") << "customer/Password" << true;
        QTest::newRow("login") << "HttpProxyLogin" << true;
        QTest::newRow("LOGIN") << "SERVICE/LOGIN" << true;
        QTest::newRow("bookmarks") << "SecurityScopedBookmarks/a" << true;
        QTest::newRow("bookmarks other case") << "securityscopedbookmarks/a" << false;
        QTest::newRow("proxy password") << "Network/HttpProxyPwd" << true;
        QTest::newRow("stored pwd") << "googlephotos/pwd" << true;
        QTest::newRow("refresh token") << "googlephotos/refreshToken" << true;
        QTest::newRow("secret") << "service/api_secret" << true;
        QTest::newRow("api key") << "service/api_key" << true;
        QTest::newRow("key of stored secrets") << "desKey" << true;
        QTest::newRow("plain") << "LogVerbose" << false;
        QTest::newRow("partner number") << "GenericMasterKeyAccount" << false;
    }
    void hiddenOptionKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, hidden);
        QCOMPARE(RkLogger::dontShowThis(key), hidden);
    }

    void optionValuesAreCleaned_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("project path") << "lastProject" << "  C:\\Fotos\\Urlaub.xlqf/data.lqf " << "C:@Fotos@Urlaub.xlqf";
        QTest::newRow("user name") << "shop/username" << "anna@example.org" << "USER@DOMAIN.INVALID";
        QTest::newRow("customer data wins") << "customer_data/username" << "anna" << "REDACTED";
        QTest::newRow("case matters") << "UserName" << "anna" << "anna";
    }
    void optionValuesAreCleaned()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, cleaned);
        QCOMPARE(logger()->cleanOptionsValue(key, value), cleaned);
    }

    void optionChangesAreLogged()
    {
        QSettings* store = RkSettings::settings();
        store->setValue(QStringLiteral("testOnlyLogged"), QStringLiteral("old"));
        store->setValue(QStringLiteral("refreshToken"), QStringLiteral("s3cr3t"));
        logger()->logOptionChanges(); // takes the state as logged
        store->remove(QStringLiteral("testOnlyLogged"));
        store->setValue(QStringLiteral("testOnlyCurrent"), QStringLiteral("new"));
        store->setValue(QStringLiteral("refreshToken"), QStringLiteral("n3w"));

        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->logOptionChanges();
        QStringList texts;
        for (const auto& call : spy)
            texts.append(call.at(0).toString().section(QLatin1String(": "), 1).trimmed());
        QVERIFY2(texts.contains(QStringLiteral("OPTSC: testOnlyLogged: old TO:")) ||
                     texts.contains(QStringLiteral("OPTSC: testOnlyLogged: old TO: ")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("OPTSC: testOnlyCurrent:  TO: new")));
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QLatin1String("s3cr3t")));
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QLatin1String("n3w")));

        spy.clear();
        logger()->logOptionChanges();
        QCOMPARE(spy.count(), 0);
        logger()->logOptionStatus();
        QVERIFY(!spy.isEmpty());
        for (const auto& call : spy)
            QVERIFY(!call.at(0).toString().contains(QLatin1String("refreshToken")));
    }

    void cartChanges()
    {
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        auto texts = [&spy] {
            QStringList result;
            for (const auto& call : spy)
                result.append(call.at(0).toString().section(QLatin1String(": "), 1).chopped(1));
            spy.clear();
            return result;
        };
        logger()->dumpCartChanges(true, 4); // empty after empty: the bare pair
        QCOMPARE(texts(), QStringList({"CARTNEW START MODE:4", "CARTNEW END MODE:4"}));
        logger()->logCartPositionNew(QStringLiteral("Fotobuch A4"), 2);
        logger()->logCartPositionNew(QStringLiteral("Kalender"), 1);
        logger()->dumpCartChanges(false, 4);
        QCOMPARE(texts(), QStringList({"CARTNEW START MODE:4", "CARTNEW FROM:0 TO:2 Fotobuch A4",
                                       "CARTNEW FROM:0 TO:1 Kalender", "CARTNEW END MODE:4"}));
        logger()->logCartPositionNew(QStringLiteral("Fotobuch A4"), 2);
        logger()->logCartPositionNew(QStringLiteral("Kalender"), 1);
        logger()->dumpCartChanges(true, 4); // unchanged: nothing
        QCOMPARE(texts(), QStringList());
        logger()->logCartPositionNew(QStringLiteral("Fotobuch A4"), 0);
        logger()->dumpCartChanges(true, 2); // one set to 0, one gone
        QCOMPARE(texts(), QStringList({"CARTNEW START MODE:2", "CARTNEW FROM:2 TO:0 Fotobuch A4",
                                       "CARTNEW FROM:1 TO:0 Kalender", "CARTNEW END MODE:2"}));
        // A position text is logged as it is, placeholders included.
        logger()->logCartPositionNew(QStringLiteral("Poster Rabatt 10%1"), 2);
        logger()->dumpCartChanges(false, 4);
        QCOMPARE(texts(), QStringList({"CARTNEW START MODE:4", "CARTNEW FROM:0 TO:2 Poster Rabatt 10%1",
                                       "CARTNEW END MODE:4"}));

        logger()->beginCart(true);
        logger()->logCartPosition(QStringLiteral("1x Poster"));
        logger()->endCart(false);
        QCOMPARE(texts(), QStringList());
        logger()->beginCart(false);
        logger()->logCartPosition(QStringLiteral("2x Karte"));
        logger()->endCart(true);
        QCOMPARE(texts(), QStringList({"CART BEGIN", "2x Karte", "CART END"}));
    }

    void designStatistics()
    {
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->logDesigns(QStringLiteral("7"), QStringLiteral("red"));
        logger()->logDesigns(QStringLiteral("7"), QStringLiteral("red"));
        logger()->logDesigns(QStringLiteral("7"), QStringLiteral("blue"), true);
        logger()->logDesigns(QStringLiteral("7"), QStringLiteral("blue"));
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(0).at(0).toString().endsWith(QLatin1String("ACTION:change ID:7 FROM: TO:red\n")));
        QVERIFY(spy.at(1).at(0).toString().endsWith(QLatin1String("ACTION:status ID:7 VALUE:blue\n")));
    }

    void fixedFamilies()
    {
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->logOSM(QStringLiteral("zoom"));
        logger()->logCalendarDesignDialog(QStringLiteral("open"));
        logger()->logRozaVodeRuvevur(QStringLiteral("start"));
        QCOMPARE(spy.count(), 3);
        QVERIFY(spy.at(0).at(0).toString().endsWith(QLatin1String(": OPENSTREETMAP zoom\n")));
        QVERIFY(spy.at(1).at(0).toString().endsWith(QLatin1String(": CalenderDesignDialog ACTION:open\n")));
        const QString pid = RkLogger::base36Representation(RkPlatformIndependent::instance()->processID());
        QVERIFY2(QRegularExpression(QStringLiteral(": RozaVodeRuvevur STAMP:[0-9a-z]{6} PID:%1 ACTION:start\\n$").arg(pid))
                     .match(spy.at(2).at(0).toString())
                     .hasMatch(),
                 qPrintable(spy.at(2).at(0).toString()));
    }

    void triggeredActionsAreLogged()
    {
        QAction named;
        named.setObjectName(QStringLiteral("actionOrderBook"));
        QAction anonymous;
        logger()->connectAction(&named);
        logger()->connectAction(&anonymous);
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        named.trigger();
        anonymous.trigger();
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(0).at(0).toString().endsWith(QLatin1String(": actionOrderBook\n")));
        QVERIFY(spy.at(1).at(0).toString().endsWith(QLatin1String(": \n")));
    }

    void closingCollectsIntoArchive()
    {
        logger()->addToOffSetTimes(250);
        logger()->addToOffSetTimes(-40);
        const QFileInfo first(logger()->partFilePath());
        logger()->log(QStringLiteral("before close"));
        logger()->closeFile();
        QVERIFY(!first.exists()); // collected and deleted

        QTemporaryDir unpacked;
        const QMap<QString, QString> entries = archiveEntries(unpacked);
        const QString entry = first.fileName() + QStringLiteral("-okay");
        QVERIFY2(entries.contains(entry), qPrintable(entries.keys().join(QLatin1Char(' '))));
        const QString closed = entries.value(entry);
        QVERIFY(closed.contains(QLatin1String("before close")));
        // The header is followed by the numbered lines, the first with number 1.
        QVERIFY2(closed.contains(QRegularExpression(QStringLiteral("\\n0:1: osdata NAME:"))), qPrintable(closed));
        QVERIFY(closed.contains(QLatin1String("lqf minimumclockoffset: -40 milliseconds\n")));
        QVERIFY(QRegularExpression(QStringLiteral("\\nlqf stop: \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d \\d+ %1\\n$")
                                       .arg(logger()->processText()))
                    .match(closed)
                    .hasMatch());

        // The next line starts part 2, which names the first as the one it continues.
        logger()->log(QStringLiteral("after close"));
        const QString second = currentPartContent(); // the header, flushed at its end
        QVERIFY(QFileInfo(logger()->partFilePath()) != first);
        QVERIFY(second.contains(QLatin1String("\nlqf part: 2\n")));
        QVERIFY(second.contains(QLatin1String("\nlqf continuedfrom: ") + first.fileName() + QLatin1Char('\n')));
        QVERIFY(!second.contains(QLatin1String("ageInSeconds")));

        // A second closing, in the same second, keeps the first entry.
        const QString secondName = QFileInfo(logger()->partFilePath()).fileName();
        QVERIFY(secondName != first.fileName());
        logger()->closeFile();
        QTemporaryDir again;
        const QMap<QString, QString> more = archiveEntries(again);
        QCOMPARE(more.value(entry), closed);
        const QStringList secondTexts = numberedTexts(more.value(secondName + QStringLiteral("-okay")));
        QVERIFY(secondTexts.contains(QStringLiteral("after close")));
        QCOMPARE(secondTexts.first(), QStringLiteral("after close"));
    }

    void otherProcessesFilesAreCollectedWhenFinished()
    {
        const QString pid = RkLogger::base36Representation(RkPlatformIndependent::instance()->processID());
        const QString dead = RkLogger::base36Representation(deadProcessId());
        const QString ka = RkLogger::base36Representation(logger()->currentKeyAccount());
        const QDir temp(tempDir());
        // Open by a running instance (this one, which holds its part file open): stays.
        const QString running = temp.absoluteFilePath(QStringLiteral("000001-%1-%2").arg(ka, pid));
        // Left open by a process that ended: collected as failed.
        const QString crashed = temp.absoluteFilePath(QStringLiteral("000002-000cqz-%1").arg(dead));
        // Closed in good order by a running instance: collected as okay.
        const QString closed = temp.absoluteFilePath(QStringLiteral("000003-000iux-%1").arg(pid));
        // Empty: deleted without being collected.
        const QString empty = temp.absoluteFilePath(QStringLiteral("000004-%1-%2").arg(ka, dead));
        // Another partner's file: not ours to collect.
        const QString foreign = temp.absoluteFilePath(QStringLiteral("000005-00abcd-%1").arg(dead));
        // An instance counts as running while it holds a file of the data folder open.
        QFile holder(temp.absoluteFilePath(QStringLiteral("held-open.lqf")));
        QVERIFY(holder.open(QIODevice::WriteOnly));
        QVERIFY(writeFile(running, RkLogger::decode("running")));
        QVERIFY(writeFile(crashed, RkLogger::decode("crashed")));
        QVERIFY(writeFile(closed, RkLogger::decode("closed")));
        QVERIFY(writeFile(empty, QByteArray()));
        QVERIFY(writeFile(foreign, RkLogger::decode("foreign")));
        QFile::setPermissions(closed, QFileDevice::ReadOwner);

        logger()->log(QStringLiteral("open a part"));
        logger()->closeFile();

        QVERIFY(QFileInfo::exists(running));
        QVERIFY(!QFileInfo::exists(crashed));
        QVERIFY(!QFileInfo::exists(closed));
        QVERIFY(!QFileInfo::exists(empty));
        QVERIFY(QFileInfo::exists(foreign));
        QTemporaryDir unpacked;
        const QMap<QString, QString> entries = archiveEntries(unpacked);
        QCOMPARE(entries.value(QFileInfo(crashed).fileName() + QStringLiteral("-fail")), QStringLiteral("crashed"));
        QCOMPARE(entries.value(QFileInfo(closed).fileName() + QStringLiteral("-okay")), QStringLiteral("closed"));
        QVERIFY(!entries.contains(QFileInfo(running).fileName() + QStringLiteral("-fail")));
        QFile::remove(running);
        QFile::remove(foreign);
        holder.remove();
    }

    void legacyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageInDays");
        QTest::addColumn<QString>("suffix"); // empty: stays
        QTest::newRow("today without mark") << QByteArray("12:3: something\n") << 0 << QString();
        QTest::newRow("yesterday without mark") << QByteArray("12:3: something\n") << 1 << "-fail";
        QTest::newRow("today with stop") << QByteArray("x\nlqf stop: 2024-01-01 10.00.00 1 000abc\n") << 0 << "-okay";
        QTest::newRow("today with QUIT") << QByteArray("1:1: QUIT\n") << 0 << "-okay";
    }
    void legacyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageInDays);
        QFETCH(QString, suffix);
        const QString legacy = RkLogger::legacyLogFilePath();
        QCOMPARE(QFileInfo(legacy).fileName(), QStringLiteral("rwstjg.tmp"));
        QVERIFY(writeFile(legacy, RkLogger::decode(QByteArray(200, ' ') + content)));
        const QDateTime modified = QDateTime::currentDateTime().addDays(-ageInDays);
        {
            QFile file(legacy);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        const QString moved = QStringLiteral("%1-rwstjg-000000")
                                  .arg(RkLogger::base36Representation(int(modified.toSecsSinceEpoch())));
        logger()->log(QStringLiteral("open a part"));
        logger()->closeFile();
        QTemporaryDir unpacked;
        const QMap<QString, QString> entries = archiveEntries(unpacked);
        if (suffix.isEmpty()) {
            QVERIFY(QFileInfo::exists(legacy));
            QVERIFY(!entries.contains(moved + QStringLiteral("-fail")));
            QFile::remove(legacy);
        } else {
            QVERIFY(!QFileInfo::exists(legacy));
            QVERIFY2(entries.contains(moved + suffix), qPrintable(entries.keys().join(QLatin1Char(' '))));
            QVERIFY(entries.value(moved + suffix).endsWith(QString::fromLatin1(content)));
        }
    }

    void closingMark_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("marked");
        QTest::newRow("close log") << QByteArray("5:9: CLOSE LOG\n") << true;
        QTest::newRow("mark too early") << QByteArray("QUIT") + QByteArray(60, 'x') << false;
        QTest::newRow("lower case") << QByteArray("quit\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void closingMark()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, marked);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log"));
        QVERIFY(writeFile(path, RkLogger::decode(content)));
        QCOMPARE(RkLogger::logfileEndContainsQUITorCLOSE(QFileInfo(path)), marked);
        QVERIFY(!RkLogger::logfileEndContainsQUITorCLOSE(QFileInfo(dir.filePath(QStringLiteral("missing")))));
    }

    void decodeWritesTextBeside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("usage.log"));
        QVERIFY(writeFile(path, RkLogger::decode("abc\xff")));
        RkLogger::decodeLogFile(path);
        QCOMPARE(readAll(path + QStringLiteral(".txt")), QByteArray("abc\xff\n"));
        QVERIFY(writeFile(path, QByteArray()));
        RkLogger::decodeLogFile(path);
        QCOMPARE(readAll(path + QStringLiteral(".txt")), QByteArray());
    }

    void copyZipAndDelete()
    {
        logger()->log(QStringLiteral("for the copy"));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.zip"));
        QVERIFY(writeFile(copy, "old"));
        QVERIFY(logger()->copyLogTo(QFileInfo(copy)));
        QCOMPARE(readAll(copy), readAll(logger()->logFilePath()));
        const QString zipped = dir.filePath(QStringLiteral("zipped.zip"));
        QVERIFY(logger()->zipLogTo(QFileInfo(zipped)));
        QCOMPARE(JlCompress::getFileList(zipped), QStringList({QFileInfo(logger()->logFilePath()).fileName()}));
        logger()->deleteLog();
        QVERIFY(!QFileInfo::exists(logger()->logFilePath()));
    }

    void emptyArchiveIsReported()
    {
        QVERIFY(writeFile(logger()->logFilePath(), QByteArray()));
        logger()->log(QStringLiteral("a line"));
        const QFileInfo part(logger()->partFilePath());
        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->closeFile();
        // The archive is written anew with the closed part; the anomaly line
        // has started the next part file.
        QTemporaryDir unpacked;
        const QMap<QString, QString> entries = archiveEntries(unpacked);
        QVERIFY(entries.contains(part.fileName() + QStringLiteral("-okay")));
        QVERIFY(spy.last().at(0).toString().endsWith(QLatin1String(": ANOMALY: Empty Logfile\n")));
        QVERIFY(QFileInfo(logger()->partFilePath()) != part);
        QVERIFY(QFileInfo::exists(logger()->partFilePath()));
    }

    void switchingOffEndsWithStatusAndFooter()
    {
        logger()->log(QStringLiteral("last words"));
        const QFileInfo part(logger()->partFilePath());
        logger()->setLogging(false);
        QVERIFY(!logger()->logging());
        QTemporaryDir unpacked;
        const QString closed = archiveEntries(unpacked).value(part.fileName() + QStringLiteral("-okay"));
        const QStringList texts = numberedTexts(closed);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.last(), QStringLiteral("ZEP LOGSTATUS:off"));
        QVERIFY(closed.section(QLatin1String("ZEP LOGSTATUS:off\n"), 1).startsWith(QLatin1String("lqf ")));

        QSignalSpy spy(logger(), &RkLogger::newLoggedLine);
        logger()->log(QStringLiteral("not written"));
        QVERIFY(!logger()->openFile());
        logger()->setLogging(true); // no status line while it was off
        QCOMPARE(spy.count(), 0);
        logger()->log(QStringLiteral("written again"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(QFileInfo(logger()->partFilePath()) != part);
    }

    void plainModeWritesReadableText()
    {
        QProcess child;
        RkTestHelpers::startTestChild(child, QString::fromLatin1(plainModeVariable), QStringLiteral("1"),
                                      {QStringLiteral("TestRkLogger")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void viewerContentAfterClosing()
    {
        logger()->log(QStringLiteral("for the viewer"));
        // Collecting succeeds, so the closed part file is gone from the folder.
        QCOMPARE(logger()->currentContentOfLog(), QString());
    }
};

RK_REGISTER_TEST(TestRkLogger)
#include "TestRkLogger.moc"
