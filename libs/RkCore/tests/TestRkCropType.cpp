#include <QTest>

#include "RkCropType.h"
#include "RkTestRegistry.h"

class TestRkCropType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QString>("dravo");
        QTest::newRow("original") << 1 << "Original" << 0 << 0 << "original";
        QTest::newRow("frame size") << 2 << "Bilderrahmenformat" << 2 << 3 << "framesize";
        QTest::newRow("square") << 4 << "Quadratisch" << 1 << 1 << "square";
        QTest::newRow("panorama") << 8 << "Panorama" << 9 << 16 << "16to9";
        QTest::newRow("poster 2:3") << 16 << "3:2" << 2 << 3 << "";
        QTest::newRow("poster 3:4") << 32 << "4:3" << 3 << 4 << "";
        QTest::newRow("none") << 0 << "" << 0 << 0 << "";
        QTest::newRow("combination") << 3 << "" << 0 << 0 << "";
    }
    void table()
    {
        QFETCH(int, value);
        QFETCH(QString, readable);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(QString, dravo);
        const RkCropType crop{RkCropTypeEnum(value)};
        QCOMPARE(crop.humanReadable(false), readable);
        QCOMPARE(crop.aspectRatio().numerator(), numerator);
        QCOMPARE(crop.aspectRatio().denominator(), denominator);
        QCOMPARE(crop.aspectRatio().isValid(), denominator != 0);
        QCOMPARE(crop.encodeForDravo(), dravo);
    }

    void variableLengthOnlyForOriginal()
    {
        QCOMPARE(RkCropType(CROP_TYPE_ORIGINAL).humanReadable(true), QString("Original (variable Bildlänge)"));
        QCOMPARE(RkCropType(CROP_TYPE_POSTER_2_3).humanReadable(true), QString("3:2"));
    }

    void helpText()
    {
        QCOMPARE(RkCropType(CROP_TYPE_SQUARE).helpText(false),
                 QString("<font size='+1'>Quadratisch</font><br>"
                         "Hier wird Ihr Foto mit gleichen Seitenlängen als Quadrat erstellt.<br>"
                         "Hat ihr Foto ein abweichendes Seitenverhältnis, wird es passend zugeschnitten.<br>"
                         "Sie erkennen den Ausschnitt anhand des markierten Bereiches.<br>"
                         "<br><b>Vorteil:</b><br>&nbsp;&nbsp;"
                         "Das ausbelichtete Foto lässt sich mit einem passenden quadratischen Passepartout verwenden."));
        const QString original = RkCropType(CROP_TYPE_ORIGINAL).helpText(true);
        QVERIFY(original.startsWith("<font size='+1'>Original (variable Bildlänge)</font><br>Bei dieser Variante"));
        QVERIFY(original.endsWith("<b>Vorteil:</b><br>&nbsp;&nbsp;Das Motiv wird vollständig ausbelichtet."));
        // The poster formats share the picture-frame description.
        const QString poster = RkCropType(CROP_TYPE_POSTER_3_4).helpText(false);
        QVERIFY(poster.startsWith("<font size='+1'>4:3</font><br>Dieses klassische Format"));
        QVERIFY(poster.endsWith("passt in einen handelsüblichen Bilderrahmen."));
        QCOMPARE(RkCropType(CROP_TYPE_NONE).helpText(false), QString());
    }
};

RK_REGISTER_TEST(TestRkCropType)
#include "TestRkCropType.moc"
