#include <QTest>
#include <QtConcurrent>

#include "RkDirectoryName.h"
#include "RkLookUpTable.h"
#include "RkTestRegistry.h"

class TestRkDirectoryName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesKeepTheirSeparators_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << int(DIRECTORY_CATEGORIES) << "categories";
        QTest::newRow("styles") << int(DIRECTORY_STYLES) << "styles-v2";
        QTest::newRow("both separators") << int(DIRECTORY_STARTSCREEN_PNP) << "/startscreen/html/pnp/";
        QTest::newRow("leading only") << int(DIRECTORY_STARTSCREEN_HTML) << "/startscreen/html";
        QTest::newRow("closing only") << int(DIRECTORY_ZEP) << "zep/";
        QTest::newRow("capitals") << int(DIRECTORY_SVG_PLAYING_CARDS) << "SVGPlayingCards";
        QTest::newRow("highest") << int(DIRECTORY_PYRREL) << "/pyrrel";
        QTest::newRow("zero") << 0 << "";
        QTest::newRow("two bits") << 0x3 << "";
        QTest::newRow("beyond the table") << 0x400000 << "";
    }
    void namesKeepTheirSeparators()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        const auto e = RkDirectoryNameEnum(value);
        QCOMPARE(RkDirectoryName::name(e), text);
        QCOMPARE(RkDirectoryName(e).name(), text);
    }

    void tableHoldsEveryBitOnce()
    {
        const auto table = RkDirectoryName::initNames();
        QCOMPARE(table.map().size(), 22);
        QSet<QString> texts;
        for (int bit = 0; bit < 22; ++bit) {
            const auto e = RkDirectoryNameEnum(1 << bit);
            QVERIFY2(table.contains(e), qPrintable(QString::number(1 << bit, 16)));
            texts.insert(table.lookUp(e));
        }
        QCOMPARE(texts.size(), 22);
        QCOMPARE(table.defaultValue(), QString());
    }

    void textHasNoKeywords()
    {
        const RkDirectoryName fromText(QStringLiteral("decorations"));
        QCOMPARE(int(fromText.value()), 0);
        QCOMPARE(fromText.name(), QString());
        QVERIFY(fromText.enumToStringTable()->myKeywordToEnum.isEmpty());
    }

    void concurrentFirstUseAgrees()
    {
        const QList<int> bits{0, 1, 5, 9, 13, 21, 3, 7};
        const QStringList got = QtConcurrent::blockingMapped(bits, [](int bit) {
            return RkDirectoryName::name(RkDirectoryNameEnum(1 << bit));
        });
        QCOMPARE(got.at(2), QString("/vurerode/"));
        QCOMPARE(got.at(4), QString("zep/"));
        QVERIFY(!got.contains(QString()));
    }

    void lookUpTableFallsBack()
    {
        RkLookUpTable<int, QString> table;
        QCOMPARE(table.defaultKey(), 0);
        QCOMPARE(table.lookUp(7), QString());
        table.insert(7, "seven");
        table.setDefaultValue("none");
        QCOMPARE(table.lookUp(7), QString("seven"));
        QCOMPARE(table.lookUp(8), QString("none"));
        QCOMPARE(table[8], QString("none"));
    }
};

RK_REGISTER_TEST(TestRkDirectoryName)
#include "TestRkDirectoryName.moc"
