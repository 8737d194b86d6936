#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>

#include "RkLogger.h"
#include "RkPlatformIndependent.h"
#include "RkProjectIdentifier.h"
#include "RkProjectIdentifierRegistry.h"
#include "RkTestRegistry.h"

namespace {
QDomElement elementWith(QDomDocument& document, const QString* projectID)
{
    QDomElement element = document.createElement("project");
    document.appendChild(element);
    if (projectID)
        element.setAttribute("projectID", *projectID);
    return element;
}

QString backupRoot()
{
    return RkPlatformIndependent::instance()->appData().absolutePath() + "/zep/projectBackups";
}
} // namespace

class TestRkProjectIdentifier : public QObject
{
    Q_OBJECT

    static QStringList usageLinesOf(const std::function<void()>& work)
    {
        QSignalSpy spy(RkLogger::instance(), &RkLogger::newLoggedLine);
        work();
        QStringList lines;
        for (const QList<QVariant>& arguments : spy)
            lines.append(arguments.at(0).toString().trimmed());
        return lines;
    }

private Q_SLOTS:
    void createdIdentifiersAreFreshUuidsAndNotFinal()
    {
        const RkProjectIdentifier a = RkProjectIdentifier::create();
        const RkProjectIdentifier b = RkProjectIdentifier::create();
        QVERIFY(a != b);
        const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$");
        for (const RkProjectIdentifier& id : {a, b}) {
            QCOMPARE(id.projectID().size(), 36);
            QVERIFY2(uuid.match(id.projectID()).hasMatch(), qPrintable(id.projectID()));
            QVERIFY(id.isValid());
            QVERIFY(!id.isFinal());
        }
        QVERIFY(!RkProjectIdentifier().isValid());
    }

    void readFromElement_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed") << true << "  read-id-1 \t" << "read-id-1";
        QTest::newRow("odd form kept") << true << "{NOT-A-UUID}" << "{NOT-A-UUID}";
        QTest::newRow("empty stays empty") << true << "" << "";
    }
    void readFromElement()
    {
        QFETCH(bool, present);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QDomDocument document;
        const RkProjectIdentifier id(elementWith(document, present ? &value : nullptr));
        QCOMPARE(id.projectID(), expected);
        QVERIFY(id.isFinal());
    }

    void missingAttributeGivesFreshFinalIdentifier()
    {
        QDomDocument document;
        const RkProjectIdentifier id(elementWith(document, nullptr));
        QCOMPARE(id.projectID().size(), 36);
        QVERIFY(id.isFinal());
        QVERIFY(RkProjectIdentifier(id.projectID()).isFinal());
    }

    void finalityIsSharedByText()
    {
        const RkProjectIdentifier first = RkProjectIdentifier::create();
        const RkProjectIdentifier copy = first;
        const RkProjectIdentifier other(first.projectID());
        QVERIFY(!other.isFinal());
        first.setFinal();
        QVERIFY(copy.isFinal());
        QVERIFY(other.isFinal());
        QVERIFY(RkProjectIdentifierRegistry::instance()->isFinalized(other));
        QVERIFY(RkProjectIdentifier("x" + first.projectID(), true).isFinal());
        QVERIFY(!RkProjectIdentifier(first.projectID().toUpper()).isFinal());
    }

    // Loaders finalize on background threads while the editor asks.
    void registryIsSharedByThreads()
    {
        std::atomic<int> misses{0};
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            threads.append(QThread::create([t, &misses] {
                for (int i = 0; i < 500; ++i) {
                    const RkProjectIdentifier id(QString("thread-%1-%2").arg(t).arg(i), true);
                    if (!RkProjectIdentifier(id.projectID()).isFinal())
                        ++misses;
                }
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QCOMPARE(misses.load(), 0);
        QVERIFY(RkProjectIdentifier("thread-7-499").isFinal());
    }

    void encodeReplacesAndReadsBack()
    {
        QDomDocument document;
        const QString old = "old";
        QDomElement element = elementWith(document, &old);
        const RkProjectIdentifier id = RkProjectIdentifier::create();
        id.encode(element);
        QCOMPARE(element.attribute("projectID"), id.projectID());
        QCOMPARE(RkProjectIdentifier(element), id);
    }

    void hashAndEquality()
    {
        QSet<RkProjectIdentifier> set{RkProjectIdentifier("a"), RkProjectIdentifier("a"), RkProjectIdentifier("b")};
        QCOMPARE(set.size(), 2);
        QCOMPARE(qHash(RkProjectIdentifier("a")), qHash(QString("a")));
    }

    void backupDirCreatesOnlyWithName()
    {
        const RkProjectIdentifier id = RkProjectIdentifier::create();
        const QDir root = id.backupDir(QString());
        QCOMPARE(QDir::cleanPath(root.absolutePath()), backupRoot() + "/" + id.projectID());
        QVERIFY(!root.exists());

        const QDir backup = id.backupDir("2024-05-01T10_00_00.backup");
        QCOMPARE(backup.absolutePath(), backupRoot() + "/" + id.projectID() + "/2024-05-01T10_00_00.backup");
        QVERIFY(backup.exists());
        QVERIFY(root.exists());
        QCOMPARE(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"2024-05-01T10_00_00.backup"});
    }

    void backupDirBlockedByFileReturnsPathAnyway()
    {
        const RkProjectIdentifier id = RkProjectIdentifier::create();
        QVERIFY(QDir().mkpath(backupRoot()));
        QFile blocker(backupRoot() + "/" + id.projectID());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QDir dir = id.backupDir("b");
        QCOMPARE(dir.absolutePath(), backupRoot() + "/" + id.projectID() + "/b");
        QVERIFY(!dir.exists());
    }

    void thumbnailFileInProjectRegistry()
    {
        const RkProjectIdentifier id("abc");
        const QString expected =
            RkPlatformIndependent::instance()->appData().absolutePath() + "/zep/projectRegistry/abc.png";
        QCOMPARE(QDir::cleanPath(id.thumbnailFile().absoluteFilePath()), expected);
        QVERIFY(!id.thumbnailFile().exists());
    }

    // Identifiers come from project files: none may name a path outside its own folder.
    void pathsStayInsideTheirFolders_data()
    {
        QTest::addColumn<QString>("projectID");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("uuid unchanged") << "0f3c1d2e-1111-4222-8333-444455556666"
                                        << "0f3c1d2e-1111-4222-8333-444455556666";
        QTest::newRow("dots inside unchanged") << "a..b" << "a..b";
        QTest::newRow("parent") << ".." << "%2E%2E";
        QTest::newRow("current") << "." << "%2E";
        QTest::newRow("climbing") << "../../../etc" << "..%2F..%2F..%2Fetc";
        QTest::newRow("absolute") << "/etc/passwd" << "%2Fetc%2Fpasswd";
        QTest::newRow("percent with slash") << "50%/x" << "50%25%2Fx";
    }
    void pathsStayInsideTheirFolders()
    {
        QFETCH(QString, projectID);
        QFETCH(QString, fileName);
        const RkProjectIdentifier id(projectID);
        QCOMPARE(id.fileSystemName(), fileName);
        QCOMPARE(id.projectID(), projectID);

        const QDir backup = id.backupDir("n");
        QCOMPARE(backup.absolutePath(), backupRoot() + "/" + fileName + "/n");
        QCOMPARE(QDir::cleanPath(backup.absolutePath()), backup.absolutePath());
        QVERIFY(backup.exists());
        const QString thumbnail = QDir::cleanPath(id.thumbnailFile().absoluteFilePath());
        QCOMPARE(thumbnail, RkPlatformIndependent::instance()->appData().absolutePath() + "/zep/projectRegistry/"
                                + fileName + ".png");
    }

    void logLineNamesFinality()
    {
        const RkProjectIdentifier id = RkProjectIdentifier::create();
        const QStringList lines = usageLinesOf([&] {
            id.log("createdId", "none", "none");
            id.log("createdId", "none", "none");
            id.setFinal();
            id.log("makeIdFinal", "4711%5", "order.txt");
        });
        QCOMPARE(lines.size(), 3);
        const QString notFinal =
            QString("ProjectRegistry ACTION:createdId VALUE:%1 FINAL:0 ARTICLEID:none ORDERTXTNAME:none").arg(id.projectID());
        QVERIFY2(lines.at(0).endsWith(": " + notFinal), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(": " + notFinal), qPrintable(lines.at(1)));
        // A "%" inside a value is text, not a placeholder.
        const QString final = ": ProjectRegistry ACTION:makeIdFinal VALUE:" + id.projectID()
                              + " FINAL:1 ARTICLEID:4711%5 ORDERTXTNAME:order.txt";
        QVERIFY2(lines.at(2).endsWith(final), qPrintable(lines.at(2)));
    }

    void debugOutputQuotes()
    {
        QString text;
        QDebug(&text) << RkProjectIdentifier("p-1");
        QCOMPARE(text.trimmed(), QString("\"p-1\""));
    }
};

RK_REGISTER_TEST(TestRkProjectIdentifier)
#include "TestRkProjectIdentifier.moc"
