#include <QDomDocument>
#include <QTest>

#include "RkConfiguredArticleVariant.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

RkArticleVariants chosen(const QString& key, const QString& value)
{
    RkArticleVariants result;
    result.insert(key, value);
    return result;
}
} // namespace

class TestRkConfiguredArticleVariants : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readFormElement()
    {
        QDomDocument document;
        const RkConfiguredArticleVariant variant(
            parse(document, "<form key=' spiral ' key_name='Spirale' value='silver' value_name='Silber' "
                            "editor_name='Silberne Spirale' color='#ff0000'/>"));
        QVERIFY(variant.isValid());
        QCOMPARE(variant.key(), QStringLiteral("spiral"));
        QCOMPARE(variant.visibleName(), QStringLiteral("Silber"));
        QCOMPARE(variant.editorName(), QStringLiteral("Silberne Spirale"));
        QCOMPARE(variant.color(), QColor(255, 0, 0));
        QVERIFY(!variant.isDefault());
        QVERIFY(!variant.isNotAccountable());
        QCOMPARE(variant.preview(), QStringLiteral("calendar_binding_spiral_metal"));
        QCOMPARE(variant.toString(), QStringLiteral("spiral:silver"));
    }

    void defaultsDifferByOrigin()
    {
        QVERIFY(RkConfiguredArticleVariant().isDefault());
        QVERIFY(RkConfiguredArticleVariant("a", "b").isDefault());
        QVERIFY(RkConfiguredArticleVariant(QStringLiteral("alcolor:red")).isValid());
        QVERIFY(!RkConfiguredArticleVariant(QStringLiteral("alcolor")).isValid());
        QVERIFY(!RkConfiguredArticleVariant(QStringLiteral("alcolor:red:x")).isValid());
        QDomDocument document;
        const RkConfiguredArticleVariant noValue(parse(document, "<form key='k' value_name='V'/>"));
        QVERIFY(!noValue.isValid());
        QCOMPARE(noValue.visibleName(), QString());
    }

    void previewFallbacks_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("preview");
        QTest::newRow("pocket beige") << "<form key='pocketcolor' value='beige'/>"
                                      << "POCKET-photobook-preview_beige";
        QTest::newRow("own preview wins") << "<form key='pocketcolor' value='beige' preview='mine'/>" << "mine";
        QTest::newRow("unlisted spiral") << "<form key='spiral' value='gold'/>" << "";
        QTest::newRow("other key") << "<form key='alcolor' value='black'/>" << "";
    }
    void previewFallbacks()
    {
        QFETCH(QString, xml);
        QFETCH(QString, preview);
        QDomDocument document;
        QCOMPARE(RkConfiguredArticleVariant(parse(document, xml)).preview(), preview);
    }

    void describe()
    {
        QDomDocument document;
        QCOMPARE(RkConfiguredArticleVariant(parse(document, "<form key='k' key_name='Farbe' value='r' value_name='Rot' "
                                                            "color='no colour'/>"))
                     .describe(),
                 QStringLiteral("Farbe: Rot"));
        QCOMPARE(RkConfiguredArticleVariant("k", "v").describe(), QString());
        const QString withSwatch = RkConfiguredArticleVariant(
                                       parse(document, "<form key='k' key_name='Farbe' value='r' value_name='Rot' "
                                                       "color='#00ff00'/>"))
                                       .describe();
        QVERIFY(withSwatch.startsWith(QStringLiteral("Farbe: <img")));
        QVERIFY(withSwatch.endsWith(QStringLiteral(" Rot")));
    }

    void equalityAndMerge()
    {
        QDomDocument document;
        const RkConfiguredArticleVariant a(parse(document, "<form key='k' key_name='B' value='v' value_name='X'/>"));
        QDomDocument other;
        RkConfiguredArticleVariant b(parse(other, "<form key='k' key_name='A' value='v' value_name='Y' "
                                                  "preview='p' color='#0000ff'/>"));
        QCOMPARE(a, b);
        QVERIFY(b < a);
        RkConfiguredArticleVariant copy = a;
        copy.merge(b);
        QCOMPARE(copy.preview(), QStringLiteral("p"));
        QCOMPARE(a.preview(), QString());
        QVERIFY(!a.color().isValid());
    }

    void readList()
    {
        QDomDocument document;
        const QDomElement product = parse(
            document,
            "<product><forms><form key='spiral' value='silver' preselected='true'/><form key='spiral'/>"
            "<other/><form key='spiral' value='black'/></forms><forms><form key='x' value='y'/></forms></product>");
        const RkConfiguredArticleVariantList list(product);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).value(), QStringLiteral("silver"));
        QVERIFY(list.at(0).isDefault());
        QCOMPARE(list.defaultVariants(), chosen("spiral", "silver"));
        QVERIFY(RkConfiguredArticleVariantList(parse(document, "<product/>")).isEmpty());
    }

    void textFactories()
    {
        QCOMPARE(RkConfiguredArticleVariantList::createFromCSV("alcolor:red,,boxstyle:blue").size(), 2);
        QCOMPARE(RkConfiguredArticleVariantList::createFromCSV("alcolor:red,alcolor").size(), 1);
        const auto production = RkConfiguredArticleVariantList::createForProduction(RkConfiguredArticleVariant("a;b", "1;2"));
        QCOMPARE(production.size(), 2);
        QCOMPARE(production.at(1).toString(), QStringLiteral("b:2"));
        QVERIFY(RkConfiguredArticleVariantList::createForProduction(RkConfiguredArticleVariant("a;b", "1")).isEmpty());
        RkConfiguredArticleVariantList list;
        list << RkConfiguredArticleVariant("a;b", "1;2") << RkConfiguredArticleVariant("c", "3");
        QCOMPARE(list.joinForOrderTxt(), QStringLiteral("a:1;b:2;c:3"));
    }

    void lookups()
    {
        RkConfiguredArticleVariantList list;
        list << RkConfiguredArticleVariant("alcolor", "red") << RkConfiguredArticleVariant("alcolor", "blue")
             << RkConfiguredArticleVariant("boxstyle", "wood");
        const RkConfiguredArticleVariant absent = list.variantByKey("none");
        QVERIFY(!absent.isValid());
        QVERIFY(absent.isDefault());
        QCOMPARE(list.variantByValue("blue").key(), QStringLiteral("alcolor"));
        QCOMPARE(list.variant(chosen("boxstyle", "wood")).value(), QStringLiteral("wood"));
        QCOMPARE(list.keys(), QStringList({"alcolor", "boxstyle"}));
        QCOMPARE(list.filter("alcolor").size(), 2);
    }

    void defaultVariantsWithoutPreselection()
    {
        QDomDocument document;
        const RkConfiguredArticleVariantList list(parse(
            document, "<p><forms><form key='b' value='2'/><form key='a' value='1'/><form key='a' value='9'/></forms></p>"));
        RkArticleVariants expected = chosen("a", "1");
        expected.insert("b", "2");
        QCOMPARE(list.defaultVariants(), expected);
        QVERIFY(!RkConfiguredArticleVariantList().defaultVariants().isValid());
    }

    void offeredChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("offered");
        QTest::newRow("free colour") << "alcolor" << "#123456" << true;
        QTest::newRow("listed value") << "alcolor" << "red" << true;
        QTest::newRow("unlisted value") << "alcolor" << "green" << false;
        QTest::newRow("unknown key") << "other" << "red" << false;
    }
    void offeredChoice()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, offered);
        RkConfiguredArticleVariantList list;
        list << RkConfiguredArticleVariant("alcolor", "red");
        QCOMPARE(list.contains(chosen(key, value), false), offered);
        QVERIFY(list.contains(RkArticleVariants(), false));
        QVERIFY(!RkConfiguredArticleVariantList().contains(chosen("alcolor", "red"), false));
    }

    void namesAreSorted()
    {
        QDomDocument document;
        const RkConfiguredArticleVariantList list(parse(
            document, "<p><forms><form key='z' key_name='Z' value='1' value_name='eins' editor_name='b'/>"
                      "<form key='a' key_name='A' value='1' value_name='one' editor_name='a'/></forms></p>"));
        RkArticleVariants choice = chosen("z", "1");
        choice.insert("a", "1");
        QCOMPARE(list.visibleNames(choice), QStringList({"A: one", "Z: eins"}));
        QCOMPARE(list.editorNames(choice), QStringList({"a", "b"}));
    }

    void boxStyles()
    {
        RkConfiguredArticleVariantList list;
        list << RkConfiguredArticleVariant("boxstyle", "a") << RkConfiguredArticleVariant("coverphoto", "1")
             << RkConfiguredArticleVariant("boxstyle", "b") << RkConfiguredArticleVariant("coverphoto", "2")
             << RkConfiguredArticleVariant("coverphoto", "3");
        const RkArticleVariantsList styles = list.possibleBoxStyles();
        QCOMPARE(styles.size(), 6);
        QCOMPARE(styles.at(0).value("boxstyle"), QStringLiteral("a"));
        QCOMPARE(styles.at(3).value("boxstyle"), QStringLiteral("b"));
        QCOMPARE(styles.at(3).value("coverphoto"), QStringLiteral("1"));
        QVERIFY(RkConfiguredArticleVariantList().possibleBoxStyles().isEmpty());
    }

    void onlyColorWhiteAndIntersect()
    {
        RkConfiguredArticleVariantList white;
        white << RkConfiguredArticleVariant("color", "white");
        QVERIFY(white.containsOnlyColorWhite());
        QVERIFY(!RkConfiguredArticleVariantList().containsOnlyColorWhite());
        RkConfiguredArticleVariantList two = white;
        two << RkConfiguredArticleVariant("color", "black");
        QVERIFY(!two.containsOnlyColorWhite());

        RkConfiguredArticleVariantList empty;
        empty.intersect(two, false);
        QVERIFY(empty.isEmpty());
        empty.intersect(two, true);
        QCOMPARE(empty.size(), 2);
        two.intersect(white, false);
        QCOMPARE(two, white);
    }
};

RK_REGISTER_TEST(TestRkConfiguredArticleVariants)
#include "TestRkConfiguredArticleVariants.moc"
