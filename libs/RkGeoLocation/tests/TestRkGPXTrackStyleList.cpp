#include <QDomDocument>
#include <QTest>

#include "RkGPXTrackStyleList.h"
#include "RkTestRegistry.h"

class TestRkGPXTrackStyleList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void references_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QColor>("line");
        const QColor fallback = RkGPXTrackConfiguration::defaultValue().lineColor();
        QTest::newRow("red") << QStringLiteral("#red") << QColor(255, 0, 0);
        QTest::newRow("blue, the later one") << QStringLiteral("#blue") << QColor(0, 0, 255);
        QTest::newRow("without id") << QStringLiteral("#") << QColor(0, 255, 0);
        QTest::newRow("bare id") << QStringLiteral("red") << fallback;
        QTest::newRow("other file") << QStringLiteral("doc.kml#red") << fallback;
        QTest::newRow("capitals count") << QStringLiteral("#Red") << fallback;
        QTest::newRow("style map") << QStringLiteral("#map") << fallback;
    }
    void references()
    {
        QFETCH(QString, reference);
        QFETCH(QColor, line);
        QDomDocument document;
        document.setContent(QStringLiteral(
            "<Document>"
            "<Style id=\"red\"><LineStyle><color>ff0000ff</color></LineStyle></Style>"
            "<Style id=\"blue\"><LineStyle><color>ff00ff00</color></LineStyle></Style>"
            "<StyleMap id=\"map\"/>"
            "<Style><LineStyle><color>ff00ff00</color></LineStyle></Style>"
            "<Style id=\"blue\"><LineStyle><color>ffff0000</color></LineStyle></Style>"
            "<Folder><Style id=\"deep\"/></Folder>"
            "</Document>"));
        const RkGPXTrackStyleList styles = RkGPXTrackStyleList::fromKml(document.documentElement());
        QCOMPARE(styles.count(), 3);
        QCOMPARE(styles.findStyling(reference).lineColor(), line);
    }

    void emptyDocument()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<Document/>"));
        QCOMPARE(RkGPXTrackStyleList::fromKml(document.documentElement()).findStyling(QStringLiteral("#x")),
                 RkGPXTrackConfiguration::defaultValue());
    }
};

RK_REGISTER_TEST(TestRkGPXTrackStyleList)
#include "TestRkGPXTrackStyleList.moc"
