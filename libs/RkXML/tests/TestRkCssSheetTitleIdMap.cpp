#include <QDomDocument>
#include <QTest>

#include "RkCssSheetTitleIdMap.h"
#include "RkTestRegistry.h"
#include "RkXMLBuilder.h"

class TestRkCssSheetTitleIdMap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void xmlRoundTrip()
    {
        RkCssSheetTitleIdMap map;
        map.insert("Rot", "/x/design/red.css");
        map.insert("Blau", "/x/design/blue.css");
        map.setDefaultCssSheetTitle("Blau");
        map.setStandardSheet("/x/design/std.css");
        map.setCustomCssSheet("/x/y/customColor#ff0000.css");
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "image");
        map.buildXML(root);
        const RkCssSheetTitleIdMap read(root);
        QCOMPARE(read.value("Rot"), QStringLiteral("design/red.css"));
        QCOMPARE(read.value("Blau"), QStringLiteral("design/blue.css"));
        QCOMPARE(read.defaultCssSheetTitle(), QStringLiteral("Blau"));
        QCOMPARE(read.standardSheet(), QStringLiteral("/x/design/std.css"));
        QCOMPARE(read.customCssSheet(), QStringLiteral("y/customColor#ff0000.css"));

        QVERIFY(RkCssSheetTitleIdMap(document.createElement("empty")).isEmpty());
    }

    void defaults()
    {
        RkCssSheetTitleIdMap map;
        map.setDefaultCssSheetTitle("Rot");
        QVERIFY(map.defaultCssSheetTitle().isEmpty());
        QVERIFY(map.findDefaultCssSheet().isEmpty());
        map.insert("Blau", "b.css");
        QCOMPARE(map.defaultCssSheet(), QStringLiteral("Rot.css"));
        map.insert("Rot", "r.css");
        QCOMPARE(map.defaultCssSheet(), QStringLiteral("r.css"));

        map.setDefaultCssSheet("b.css");
        QCOMPARE(map.defaultCssSheetTitle(), QStringLiteral("Blau"));
        map.setDefaultCssSheet("Gelb.css");
        QCOMPARE(map.defaultCssSheetTitle(), QStringLiteral("Gelb"));
        map.setDefaultCssSheet("ab");
        QCOMPARE(map.defaultCssSheetTitle(), QStringLiteral("ab"));
    }

    void findStyleByName()
    {
        RkCssSheetTitleIdMap map;
        map.insert("Dunkelrot", "red.css");
        QVERIFY(map.findStyleByName({"dunkelrot"}).isEmpty());
        QCOMPARE(map.findStyleByName({"rot"}), QStringLiteral("Dunkelrot"));
        QCOMPARE(map.findStyleByName({"Dunkelrot"}), QStringLiteral("Dunkelrot"));
        QCOMPARE(map.findStyleByName({"red.css"}), QStringLiteral("Dunkelrot"));
        QVERIFY(map.findStyleByName({"blue"}).isEmpty());
    }

    void mergeAndAdapt()
    {
        RkCssSheetTitleIdMap map;
        map.insert("A", "/p/a.css");
        RkCssSheetTitleIdMap other;
        other.insert("B", "/q/b.css");
        other.setStandardSheet("/q/std.css");
        other.setCustomCssSheet("c.css");
        map.setCustomCssSheet("mine.css");
        map.merge(other);
        QCOMPARE(map.defaultCssSheetTitle(), QStringLiteral("B"));
        QCOMPARE(map.standardSheet(), QStringLiteral("/q/std.css"));
        QCOMPARE(map.customCssSheet(), QStringLiteral("c.css"));
        QCOMPARE(map.keys().size(), 2);

        const RkCssSheetTitleIdMap slash = map.adaptToPath("/new/");
        QCOMPARE(slash.value("A"), QStringLiteral("/new/a.css"));
        QCOMPARE(map.adaptToPath("/new").value("A"), QStringLiteral("/newa.css"));
        QCOMPARE(slash.standardSheet(), map.standardSheet());
        QVERIFY(slash != map);
    }

    void debugLines()
    {
        RkCssSheetTitleIdMap map;
        map.insert("A", "a.css");
        map.setDefaultCssSheetTitle("A");
        QCOMPARE(map.toDebugStringList(), QStringList{"A* <=> a.css"});
    }
};

RK_REGISTER_TEST(TestRkCssSheetTitleIdMap)
#include "TestRkCssSheetTitleIdMap.moc"
