#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include "RkAbstractAddOnList.h"
#include "RkArticleTestCatalogue.h"
#include "RkTestRegistry.h"

namespace {
QStringList describe(const RkAbstractAddOnList& list)
{
    QStringList result;
    for (const RkAbstractAddOn& addOn : list) {
        QStringList variants;
        for (const QString& key : addOn.variants().keys())
            variants << key + QLatin1Char('=') + addOn.variants().value(key);
        result << QLatin1Char('[') + addOn.priceClass().toString() + QLatin1Char(']') + variants.join(QLatin1Char(';'));
    }
    return result;
}
} // namespace

class TestRkAbstractAddOn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingOneAddOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("priceClass");
        QTest::addColumn<QString>("variantKey");
        QTest::addColumn<QString>("variantValue");
        QTest::newRow("price class alone") << "FR1" << true << "FR1" << "" << "";
        QTest::newRow("with variant") << "FR1,color:black" << true << "FR1" << "color" << "black";
        QTest::newRow("plus separator") << "FR1,color+black" << true << "FR1" << "color" << "black";
        QTest::newRow("trailing comma") << "FR1," << true << "FR1" << "" << "";
        QTest::newRow("comma alone") << "," << false << "" << "" << "";
        QTest::newRow("one piece") << "FR1,black" << true << "FR1" << "" << "";
        QTest::newRow("three pieces") << "FR1,a:b:c" << true << "FR1" << "" << "";
        QTest::newRow("third part ignored") << "FR1,color:red,size:big" << true << "FR1" << "color" << "red";
        QTest::newRow("blanks stay") << " FR1 " << true << " FR1 " << "" << "";
    }

    void readingOneAddOn()
    {
        QFETCH(QString, text);
        QFETCH(QString, variantKey);
        const RkAbstractAddOn addOn(text);
        QTEST(addOn.isValid(), "valid");
        QTEST(addOn.priceClass().toString(), "priceClass");
        if (variantKey.isEmpty()) {
            QVERIFY(!addOn.variants().isValid());
        } else {
            QCOMPARE(addOn.variants().keys(), QStringList{variantKey});
            QTEST(addOn.variants().value(variantKey), "variantValue");
        }
    }

    void readingLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("separators only") << "|||" << QStringList();
        QTest::newRow("two") << "FR1|BOX2,style:oak" << QStringList{"[FR1]", "[BOX2]style=oak"};
        QTest::newRow("equal ones once, at the first place")
            << "FR1|BOX2|FR1" << QStringList{"[FR1]", "[BOX2]"};
        QTest::newRow("same class, other variants")
            << "FR1,c:red|FR1,c:blue" << QStringList{"[FR1]c=red", "[FR1]c=blue"};
        QTest::newRow("invalid dropped") << ",x:y|FR1" << QStringList{"[FR1]"};
    }

    void readingLists()
    {
        QFETCH(QString, text);
        QTEST(describe(RkAbstractAddOnList::createFromString(text)), "expected");
    }

    void startScreenForms()
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("addons"), QStringLiteral("FR1|BOX2"));
        QCOMPARE(RkAbstractAddOnList::createFromStartScreenUrl(query).size(), 2);
        QVERIFY(RkAbstractAddOnList::createFromStartScreenUrl(QUrlQuery()).isEmpty());

        QJsonObject object;
        object.insert(QStringLiteral("addons"), QStringLiteral("FR1"));
        QCOMPARE(RkAbstractAddOnList::createFromStartScreenJson(object).size(), 1);
        object.insert(QStringLiteral("addons"), 7);
        QVERIFY(RkAbstractAddOnList::createFromStartScreenJson(object).isEmpty());
        QVERIFY(RkAbstractAddOnList::createFromStartScreenJson(QJsonObject()).isEmpty());
    }

    void priceClassesOnce()
    {
        const RkAbstractAddOnList list = RkAbstractAddOnList::createFromString(QStringLiteral("FR1,c:red|FR1,c:blue"));
        QCOMPARE(list.priceClasses().size(), 1);
    }

    // The dearest add-on whose article has the frame class wins; names the
    // catalogue lacks match nothing.
    void frameAddOnOfTheCatalogue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("article");
        QTest::newRow("dearer first") << "FRM1,c:oak|FRM2" << "FRM1" << 2201;
        QTest::newRow("dearer last") << "NOPE|FRM2|FRM1,c:oak" << "FRM1" << 2201;
        QTest::newRow("cheaper alone") << "FRM2" << "FRM2" << 2202;
        // The page package and the video are no frames.
        QTest::newRow("no frame") << "PP1|VID1|NOPE" << "" << 0;
    }

    void frameAddOnOfTheCatalogue()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        RkArticleTestCatalogue catalogue;
        QVERIFY(catalogue.isValid());
        const RkArticle book = RkArticle::createFromArticleId(RkArticleId(1001));
        const RkAbstractAddOnList list = RkAbstractAddOnList::createFromString(text);
        const RkAbstractAddOn chosen = list.frameAddOn(book);
        QCOMPARE(chosen.isValid(), !expected.isEmpty());
        QCOMPARE(chosen.priceClass().toString(), expected);
        if (expected == QLatin1String("FRM1"))
            QCOMPARE(chosen.variants().value(QStringLiteral("c")), QStringLiteral("oak"));
        QTEST(list.findDependendFrame(book).articleId(), "article");
        QVERIFY(!list.boxStyleAddOn(book).isValid());
    }
};

RK_REGISTER_TEST(TestRkAbstractAddOn)
#include "TestRkAbstractAddOn.moc"
