#include <QTest>

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCommandLineParserAbstract.h"
#include "RkTestRegistry.h"

namespace {
struct Collector : RkCommandLineOptionHandlerAbstract
{
    QStringList values;
    QList<QStringList> positionals;
    void optionUsed(const QString& value) override { values.append(value); }
    void optionUsed(const QString& value, QStringList positional) override
    {
        positionals.append(positional);
        RkCommandLineOptionHandlerAbstract::optionUsed(value, positional);
    }
};
} // namespace

class TestRkCommandLineParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchIsReportedOnce()
    {
        RkCommandLineParserAbstract parser;
        Collector verbose;
        parser.addOption(CLO_VERBOSE, &verbose, {"verbose"}, "more output");
        parser.processCommandLine({"prog", "-verbose", "--verbose"});
        QCOMPARE(verbose.values, QStringList({QString()}));
    }

    void repeatedValuesInOrderWithPositionals()
    {
        RkCommandLineParserAbstract parser;
        Collector account;
        parser.addOption(CLO_KEYACCOUNT, &account, {"keyaccount"}, "partner", "number");
        const QStringList rest =
            parser.processCommandLine({"prog", "--keyaccount", "1", "-keyaccount", "2", "book.lqf"});
        QCOMPARE(account.values, QStringList({"1", "2"}));
        QCOMPARE(account.positionals, QList<QStringList>({{"book.lqf"}, {"book.lqf"}}));
        QCOMPARE(rest, QStringList({"book.lqf"}));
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
