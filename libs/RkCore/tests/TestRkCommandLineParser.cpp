#include <QTest>

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCommandLineParserAbstract.h"
#include "RkTestRegistry.h"

namespace {
// What the handlers saw, and how many of them exist; outlives the parser.
struct Record
{
    QStringList values;
    QList<QStringList> positionals;
    int alive = 0;
};

struct Collector : RkCommandLineOptionHandlerAbstract
{
    explicit Collector(Record& record) : myRecord(record) { ++myRecord.alive; }
    ~Collector() override { --myRecord.alive; }
    void optionUsed(const QString& value) override { myRecord.values.append(value); }
    void optionUsed(const QString& value, QStringList positional) override
    {
        myRecord.positionals.append(positional);
        RkCommandLineOptionHandlerAbstract::optionUsed(value, positional);
    }
    Record& myRecord;
};
} // namespace

class TestRkCommandLineParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchIsReportedOnce()
    {
        Record verbose;
        RkCommandLineParserAbstract parser;
        parser.addOption(CLO_VERBOSE, std::make_unique<Collector>(verbose), {"verbose"}, "more output");
        parser.processCommandLine({"prog", "-verbose", "--verbose"});
        QCOMPARE(verbose.values, QStringList({QString()}));
    }

    void repeatedValuesInOrderWithPositionals()
    {
        Record account;
        RkCommandLineParserAbstract parser;
        parser.addOption(CLO_KEYACCOUNT, std::make_unique<Collector>(account), {"keyaccount"}, "partner", "number");
        const QStringList rest =
            parser.processCommandLine({"prog", "--keyaccount", "1", "-keyaccount", "2", "book.lqf"});
        QCOMPARE(account.values, QStringList({"1", "2"}));
        QCOMPARE(account.positionals, QList<QStringList>({{"book.lqf"}, {"book.lqf"}}));
        QCOMPARE(rest, QStringList({"book.lqf"}));
    }

    void handlersLiveAsLongAsTheParser()
    {
        Record first;
        Record second;
        {
            RkCommandLineParserAbstract parser;
            parser.addOption(CLO_VERBOSE, std::make_unique<Collector>(first), {"verbose"}, "more output");
            parser.addOption(CLO_KEYACCOUNT, std::make_unique<Collector>(first), {"keyaccount"}, "partner", "number");
            QCOMPARE(first.alive, 2);
            // A later handler for the same option replaces the earlier one, which goes at once.
            parser.addOption(CLO_VERBOSE, std::make_unique<Collector>(second), {"loud"}, "more output");
            QCOMPARE(first.alive, 1);
            QCOMPARE(second.alive, 1);
            parser.processCommandLine({"prog", "--loud"});
            QCOMPARE(second.values, QStringList({QString()}));
            QVERIFY(first.values.isEmpty());
        }
        QCOMPARE(first.alive, 0);
        QCOMPARE(second.alive, 0);
    }

    void undeclaredNumberIsUnused()
    {
        RkCommandLineParserAbstract parser;
        parser.processCommandLine({"prog"});
        QVERIFY(!parser.option(CLO_FATAL));
        QVERIFY(!parser.isOptionUsed(CLO_FATAL));
        QCOMPARE(parser.optionValues(CLO_FATAL), QStringList({QString()}));
    }

    void startFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("one dash") << QStringList({"prog", "-startfolder", "/photos"});
        QTest::newRow("two dashes") << QStringList({"prog", "--startfolder", "/photos"});
        QTest::newRow("o") << QStringList({"prog", "-o", "/photos"});
        QTest::newRow("O") << QStringList({"prog", "-O", "/photos"});
    }
    void startFolder()
    {
        QFETCH(QStringList, arguments);
        RkCommandLineParserAbstract parser;
        parser.processCommandLine(arguments);
        QVERIFY(parser.isOptionUsed(CLO_STARTFOLDER));
        QCOMPARE(parser.optionValues(CLO_STARTFOLDER), QStringList({"/photos"}));
    }

    void laterDeclarationReplaces()
    {
        RkCommandLineParserAbstract parser;
        parser.addOption(CLO_EASY, {"easy"}, "first");
        parser.addOption(CLO_EASY, {"simple"}, "second");
        parser.processCommandLine({"prog", "--simple"});
        QCOMPARE(parser.option(CLO_EASY)->names(), QStringList({"simple"}));
        QVERIFY(parser.isOptionUsed(CLO_EASY));
    }
};

RK_REGISTER_TEST(TestRkCommandLineParser)
#include "TestRkCommandLineParser.moc"
