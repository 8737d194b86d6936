#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include "RkProductChecker.h"
#include "RkProductCheckerRegistry.h"
#include "RkTestRegistry.h"

namespace {
// A checker of one kind whose answer the test sets; it counts how often it is asked.
class ScriptedChecker : public RkProductChecker
{
public:
    ScriptedChecker(RkProductCheckerType kind, bool answer) : myKind(kind), answer(answer) {}
    bool isValid(const RkProductType&) override
    {
        ++asked;
        return answer;
    }
    RkProductCheckerType type() const override { return myKind; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override
    {
        ++askedBoxStyle;
        return answer;
    }

    RkProductCheckerType myKind;
    bool answer;
    int asked = 0;
    int askedBoxStyle = 0;
};

// Asks the registry again from inside its own check, as a checker may.
class ReentrantChecker : public RkProductChecker
{
public:
    bool isValid(const RkProductType& type) override
    {
        if (depth++ > 0)
            return true;
        const bool inner = RkProductCheckerRegistry::instance()->isValid(type, 8);
        --depth;
        return inner;
    }
    RkProductCheckerType type() const override { return 4; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }
    int depth = 0;
};
// The article database's checker: it answers under the database's lock, and
// the database clears the registry's cache under that same lock.
class DatabaseChecker : public RkProductChecker
{
public:
    bool isValid(const RkProductType&) override
    {
        entered.release();
        otherHoldsDatabase.acquire();
        QMutexLocker lock(&databaseMutex);
        return true;
    }
    RkProductCheckerType type() const override { return 1; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }
    QMutex databaseMutex;
    QSemaphore entered;
    QSemaphore otherHoldsDatabase;
};
} // namespace

class TestRkProductCheckerRegistry : public QObject
{
    Q_OBJECT

    RkProductCheckerRegistry* registry() { return RkProductCheckerRegistry::instance(); }
    const RkProductType type{QStringLiteral("ALB12")};

private Q_SLOTS:
    void withoutCheckersEverythingIsValid()
    {
        QVERIFY(registry()->isValid(type, 7));
        QVERIFY(registry()->isValidBoxStyle(type, RkArticleVariants("boxstyle", "x"), 31));
    }

    void onlyCheckersOfTheMaskAreAsked()
    {
        ScriptedChecker database(1, false);
        registry()->registerChecker(&database);
        QVERIFY(registry()->isValid(type, 4));
        QCOMPARE(database.asked, 0);
        QVERIFY(!registry()->isValid(type, 7));
        QCOMPARE(database.asked, 1);
        registry()->unregisterChecker(&database);
    }

    void firstRejectionWins()
    {
        ScriptedChecker first(1, false);
        ScriptedChecker second(4, false);
        registry()->registerChecker(&first);
        registry()->registerChecker(&second);
        QVERIFY(!registry()->isValid(type, 7));
        QCOMPARE(first.asked, 1);
        QCOMPARE(second.asked, 0);
        QVERIFY(!registry()->isValidBoxStyle(type, RkArticleVariants(), 7));
        QCOMPARE(second.askedBoxStyle, 0);
        registry()->unregisterChecker(&first);
        registry()->unregisterChecker(&second);
    }

    void answersAreNotCached()
    {
        ScriptedChecker startScreen(2, false);
        registry()->registerChecker(&startScreen);
        QVERIFY(!registry()->isValid(type, 2));
        startScreen.answer = true;
        QVERIFY(registry()->isValid(type, 2));
        registry()->unregisterChecker(&startScreen);
    }

    void registeringTwiceAsksTwice()
    {
        ScriptedChecker checker(4, true);
        registry()->registerChecker(&checker);
        registry()->registerChecker(&checker);
        QVERIFY(registry()->isValid(type, 4));
        QCOMPARE(checker.asked, 2);
        registry()->unregisterChecker(&checker);
        QVERIFY(registry()->isValid(type, 4));
        QCOMPARE(checker.asked, 2);
    }

    void clearingDuringACheckDoesNotDeadlock()
    {
        DatabaseChecker database;
        registry()->registerChecker(&database);
        bool answer = false;
        QThread* checking = QThread::create([&] { answer = registry()->isValid(type, 1); });
        QThread* reloading = QThread::create([&] {
            database.entered.acquire();
            QMutexLocker lock(&database.databaseMutex);
            database.otherHoldsDatabase.release();
            registry()->clearCaches();
        });
        checking->start();
        reloading->start();
        QVERIFY(reloading->wait(20000));
        QVERIFY(checking->wait(20000));
        delete checking;
        delete reloading;
        QVERIFY(answer);
        registry()->unregisterChecker(&database);
    }

    // The database asks the registry while it holds its own lock, and its checker
    // takes that lock: a check must not hold the registry while asking checkers.
    void checkUnderTheDatabaseLockDoesNotDeadlock()
    {
        DatabaseChecker database;
        registry()->registerChecker(&database);
        bool answer = false;
        bool innerAnswer = false;
        QThread* checking = QThread::create([&] { answer = registry()->isValid(type, 1); });
        QThread* reloading = QThread::create([&] {
            database.entered.acquire();
            QMutexLocker lock(&database.databaseMutex);
            database.otherHoldsDatabase.release();
            innerAnswer = registry()->isValid(type, 4);
        });
        checking->start();
        reloading->start();
        QVERIFY(reloading->wait(20000));
        QVERIFY(checking->wait(20000));
        delete checking;
        delete reloading;
        QVERIFY(answer);
        QVERIFY(innerAnswer);
        registry()->unregisterChecker(&database);
    }

    void checkerMayAskTheRegistryAgain()
    {
        ReentrantChecker reentrant;
        ScriptedChecker portal(8, false);
        registry()->registerChecker(&reentrant);
        registry()->registerChecker(&portal);
        QVERIFY(!registry()->isValid(type, 4));
        registry()->unregisterChecker(&reentrant);
        registry()->unregisterChecker(&portal);
    }
};

RK_REGISTER_TEST(TestRkProductCheckerRegistry)
#include "TestRkProductCheckerRegistry.moc"
