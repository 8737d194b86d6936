#include <QDomDocument>
#include <QTest>

#include "RkDesignPropertiesList.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

// Design properties of an ordered product: the two output forms with their
// key maps, masking of user-made numbers, and the list's collections.
class TestRkDesignProperties : public QObject
{
    Q_OBJECT

    struct Entry
    {
        RkDesignPropertyKey key;
        QString value;
    };

    static RkDesignProperties record(RkJigTypeEnum kind, const QList<Entry>& entries)
    {
        RkDesignProperties properties{RkJigType(kind)};
        for (const Entry& entry : entries)
            properties.insert(entry.key, entry.value);
        return properties;
    }

    // "name=value" of every property element, in document order.
    static QStringList propertyElements(const QDomElement& parent)
    {
        QStringList result;
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() != QStringLiteral("property"))
                result.append(QStringLiteral("<%1>").arg(e.tagName()));
            else
                result.append(e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("value")));
        }
        return result;
    }

private Q_SLOTS:
    void bothForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("orderTxt");
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<bool>("serverComplete");
        QTest::newRow("content template")
            << int(JigTypeContent) << QList<int>{32, 1, 16} << "template:v1|variant:v16|stylesheet:v32"
            << QStringList{"template=v1", "variant=v16", "stylesheet=v32"} << true;
        QTest::newRow("background with spot colour")
            << int(JigTypeBackground) << QList<int>{128, 64, 8, 4, 1} << "background:v1|hue:v4|fading:v8"
            << QStringList{"background=v1", "hue=v4", "fading=v8", "spotcolor=v64", "spotid=v128"} << true;
        QTest::newRow("design style variant")
            << int(JigTypeStylesV2) << QList<int>{1, 256} << "style:v1" << QStringList{"style=v1", "variant=v256"}
            << true;
        QTest::newRow("layout") << int(JigTypeLayout) << QList<int>{2, 1} << "layout:v1|modified:v2"
                                << QStringList{"layout=v1", "modified=v2"} << true;
        QTest::newRow("clipart hue has no name") << int(JigTypeClipart) << QList<int>{1, 4} << "clipart:v1"
                                                 << QStringList{"clipart=v1"} << false;
        QTest::newRow("frame") << int(JigTypeFrame) << QList<int>{1} << "" << QStringList{} << false;
    }
    void bothForms()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, keys);
        QFETCH(QString, orderTxt);
        QFETCH(QStringList, server);
        QFETCH(bool, serverComplete);
        QList<Entry> entries;
        for (int key : keys)
            entries.append({RkDesignPropertyKey(key), QStringLiteral("v%1").arg(key)});
        const RkDesignProperties properties = record(RkJigTypeEnum(kind), entries);
        QCOMPARE(properties.buildOrderTxt(), orderTxt);
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("properties"));
        QCOMPARE(properties.buildDravoXML(0, parent), serverComplete);
        QCOMPARE(propertyElements(parent), server);
    }

    void emptyValueIsLeftOutOfServerForm()
    {
        const RkDesignProperties properties =
            record(JigTypeLayout, {{DESIGN_PROPERTY_KEY_ID, QStringLiteral("5")}, {DESIGN_PROPERTY_KEY_MODIFIED, QString()}});
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("p"));
        QVERIFY(!properties.buildDravoXML(3, parent));
        QCOMPARE(propertyElements(parent), QStringList{QStringLiteral("layout=5")});
        QCOMPARE(properties.buildOrderTxt(), QStringLiteral("layout:5|modified:"));
    }

    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("odd user number") << "-7" << "1226557";
        QTest::newRow("even user number") << "-8" << "1226558";
        QTest::newRow("not whole") << "-7x" << "-7x";
        QTest::newRow("catalogue") << "7" << "7";
        QTest::newRow("list") << "-7,-8" << "-7,-8";
    }
    void masking()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        RkDesignProperties properties{RkJigType(JigTypeContent)};
        properties.insert(DESIGN_PROPERTY_KEY_VARIANT, text);
        QCOMPARE(properties.value(DESIGN_PROPERTY_KEY_VARIANT), stored);
        properties.insertDesignElementID(RkDesignElementID(text.toInt()));
        if (text.toInt() != 0)
            QCOMPARE(properties.value(DESIGN_PROPERTY_KEY_ID),
                     RkDesignElementID(text.toInt()).toStringWhenUsedForDravoOrWritingOrderLqf());
    }

    // Values come from downloaded templates: a separator of the order text
    // inside a value must not split the record on the service's side.
    void orderTextSeparatorsInValuesAreReplaced_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("colon") << "a:b" << "variant:a_b";
        QTest::newRow("bar and semicolon") << "x|y;z" << "variant:x_y_z";
        QTest::newRow("line break") << "one\ntwo\r" << "variant:one_two_";
        QTest::newRow("plain") << "rot, matt" << "variant:rot, matt";
    }
    void orderTextSeparatorsInValuesAreReplaced()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        const RkDesignProperties properties = record(JigTypeContent, {{DESIGN_PROPERTY_KEY_VARIANT, value}});
        QCOMPARE(properties.buildOrderTxt(), written);
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("p"));
        properties.buildDravoXML(0, parent);
        QCOMPARE(parent.firstChildElement().attribute(QStringLiteral("value")), value);
    }

    void elementIdReading_data()
    {
        QTest::addColumn<QString>("idText"); // null: no id
        QTest::addColumn<int>("elementId");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("one") << "12" << 12 << QList<int>{12};
        QTest::newRow("several") << "12,13" << 0 << QList<int>{12, 13};
        QTest::newRow("text") << "abc" << 0 << QList<int>{};
        QTest::newRow("missing") << QString() << 0 << QList<int>{};
    }
    void elementIdReading()
    {
        QFETCH(QString, idText);
        QFETCH(int, elementId);
        QFETCH(QList<int>, ids);
        RkDesignProperties properties{RkJigType(JigTypeBackground)};
        if (!idText.isNull())
            properties.insert(DESIGN_PROPERTY_KEY_ID, idText);
        QCOMPARE(properties.elementID(), elementId);
        QCOMPARE(properties.hasValidDesignElementID(), elementId != 0);
        RkDesignElementIDSet expected;
        for (int id : ids)
            expected.insert(RkDesignElementID(id));
        QCOMPARE(properties.elementIDs(), expected);
    }

    void constructionAndEquality()
    {
        QVERIFY(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(0)).isEmpty());
        const RkDesignProperties byText(QStringLiteral("Background, CLIPART"));
        QCOMPARE(int(byText.designElementType().value()), 3);
        RkDesignProperties a(RkJigType(JigTypeClipart), RkDesignElementID(-3));
        QCOMPARE(a.value(DESIGN_PROPERTY_KEY_ID), QStringLiteral("1226557"));
        RkDesignProperties b{RkJigType(JigTypeClipart)};
        b.insert(DESIGN_PROPERTY_KEY_ID, QStringLiteral("1226557"));
        QVERIFY(a == b);
        b.setDesignElementType(RkJigType(JigTypeBackground));
        QVERIFY(a != b);
    }

    void listOrderText()
    {
        RkDesignPropertiesList list;
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(0)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(201)));
        list.addDesignProperties(record(JigTypeLayout, {{DESIGN_PROPERTY_KEY_ID, "9"}, {DESIGN_PROPERTY_KEY_MODIFIED, "true"}}));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.buildOrderTxt(), QStringLiteral("background:201;layout:9|modified:true"));
    }

    void listServerFormUsesExistingProperties()
    {
        QDomDocument document;
        QDomElement item = RkXmlTestHelpers::parse(document, QStringLiteral("<item><properties><old/></properties></item>"));
        RkDesignPropertiesList list;
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeFrame), RkDesignElementID(4)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeClipart), RkDesignElementID(5)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(6)));
        list.buildDravoXML(item);
        QCOMPARE(item.elementsByTagName(QStringLiteral("properties")).size(), 1);
        QCOMPARE(propertyElements(item.firstChildElement()),
                 (QStringList{"<old>", "clipart=5", "background=6"}));

        QDomElement bare = document.createElement(QStringLiteral("item"));
        RkDesignPropertiesList().buildDravoXML(bare);
        QVERIFY(bare.firstChild().isNull());
        list.buildDravoXML(bare);
        QCOMPARE(propertyElements(bare.firstChildElement(QStringLiteral("properties"))),
                 (QStringList{"clipart=5", "background=6"}));
    }

    void listCollections()
    {
        RkDesignPropertiesList list;
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(1)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeBackground), RkDesignElementID(2)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeClipart), RkDesignElementID(3)));
        list.addDesignProperties(RkDesignProperties(RkJigType(JigTypeLayout), RkDesignElementID(4)));
        QCOMPARE(list.elementIDs(RkJigType(RkJigTypeEnum(3))),
                 RkDesignElementIDSet(QSet<RkDesignElementID>{1, 2, 3}));
        QCOMPARE(list.elementIDs(RkJigType(JigTypeLayout)), RkDesignElementIDSet(RkDesignElementID(4)));
        QVERIFY(list.containsType(RkJigType(JigTypeClipart)));
        QVERIFY(!list.containsType(RkJigType(JigTypeStylesV2)));
        const auto map = list.designStylePropertiesMap();
        QCOMPARE(map.count(RkJigType(JigTypeBackground)), 2);
        QCOMPARE(map.size(), 4);
    }
};

RK_REGISTER_TEST(TestRkDesignProperties)
#include "TestRkDesignProperties.moc"
