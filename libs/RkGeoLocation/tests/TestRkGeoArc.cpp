#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>
#include <QUrlQuery>

#include "RkGeoArc.h"
#include "RkGeoArcEdit.h"
#include "RkLatitude.h"
#include "RkTestRegistry.h"

class TestRkGeoArc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        const double northern = 50.0 + 30.0 / 60.0 + 30.5 / 3600.0;
        QTest::newRow("north") << QStringLiteral("50°,30',30.5\"N") << northern;
        QTest::newRow("south") << QStringLiteral("50°,30',30.5\"S") << -northern;
        QTest::newRow("lower-case west") << QStringLiteral("50, 30, 30.5 w") << -northern;
        QTest::newRow("both groups are positive") << QStringLiteral("50,30,30.5 SN") << northern;
        QTest::newRow("no commas") << QStringLiteral("50° 30' 30.5\" N") << 720.0;
        QTest::newRow("two parts") << QStringLiteral("50,30") << 720.0;
        QTest::newRow("minus on degrees only") << QStringLiteral("-10,30,0") << -9.5;
        QTest::newRow("unreadable parts are zero") << QStringLiteral("x,y,z") << 0.0;
        QTest::newRow("degrees beyond 32 bits") << QStringLiteral("99999999999,30,0") << 0.5;
        QTest::newRow("further parts ignored") << QStringLiteral("1,0,0,7") << 1.0;
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        QCOMPARE(RkGeoArc::fromString(text).decimalDegrees(), degrees);
    }

    void partsOfNegativeAngle()
    {
        const RkLatitude south(-(50.0 + 30.0 / 60.0 + 30.5 / 3600.0));
        QCOMPARE(south.degree(), -50);
        QCOMPARE(south.minute(), -30);
        QVERIFY(qAbs(south.secondF() + 30.5) < 1e-6);
        QVERIFY(qAbs(south.minuteF() - 30.508333) < 1e-5);
        QCOMPARE(south.humanReadable(QStringLiteral("dms"), 1), QStringLiteral("50° 30' 30.5\" S"));
        QCOMPARE(south.humanReadable(QStringLiteral("d"), 2), QStringLiteral("50.51° S"));
        QCOMPARE(south.humanReadable(QStringLiteral("dm"), 1), QStringLiteral("50° 30.5' S"));
        // The format test is case-sensitive: "D" is the seconds form.
        QVERIFY(south.humanReadable(QStringLiteral("D"), 0).contains(QLatin1Char('"')));
    }

    void humanReadableMakesNoCarry()
    {
        QCOMPARE(RkLatitude(7.999999).humanReadable(QStringLiteral("dm"), 3), QStringLiteral("7° 60.000' N"));
        // Without a direction the text ends in a blank.
        QCOMPARE(RkGeoArc(1.5).humanReadable(QStringLiteral("d"), 1), QStringLiteral("1.5° "));
    }

    void arithmeticAndComparison()
    {
        QCOMPARE((RkGeoArc(10.0) / 0.0).decimalDegrees(), 720.0);
        QCOMPARE((RkGeoArc(10.0) / 4.0).decimalDegrees(), 2.5);
        QVERIFY(RkGeoArc(10.0) == RkGeoArc(10.0000005));
        QVERIFY(RkGeoArc(10.0) != RkGeoArc(10.000002));
        QVERIFY(!(RkGeoArc(10.0000004) < RkGeoArc(10.0)) && !(RkGeoArc(10.0) < RkGeoArc(10.0)));
        QVERIFY(RkGeoArc(10.0000004) <= RkGeoArc(10.0));
        QVERIFY(RkGeoArc(360.0).isValid());
        QVERIFY(RkGeoArc(-360.0).isValid());
        QVERIFY(!RkGeoArc(360.0001).isValid());
        QVERIFY(!RkGeoArc().isValid());
        QCOMPARE(RkGeoArc(3.0).absDistance(RkGeoArc(-2.0)).decimalDegrees(), 5.0);
        QCOMPARE(RkGeoArc::fromVariant(QVariant()).decimalDegrees(), 720.0);
        QCOMPARE(RkGeoArc::fromVariant(RkGeoArc(12.5).toVariant()).decimalDegrees(), 12.5);
        QVERIFY(qAbs(RkGeoArc::fromRadians(RkGeoArc(33.0).radians()).decimalDegrees() - 33.0) < 1e-12);
    }

    void textForms()
    {
        QCOMPARE(RkGeoArc(-8.5).toString(), QStringLiteral("-8.5000000000000000"));
        QCOMPARE(RkGeoArc(8.25).toExifRational(), QStringLiteral("8/1 15/1 0/100000"));
        RkGeoArc exif;
        exif.setDegree(50, 30, 30.5);
        QCOMPARE(exif.toExifRational(), QStringLiteral("50/1 30/1 3050000/100000"));
        QUrlQuery query;
        RkGeoArc(-1.25).writeTo(query, QStringLiteral("lat"));
        QCOMPARE(query.queryItemValue(QStringLiteral("lat")), QStringLiteral("-1.2500000000000000"));
    }

    void editorRoundTrip_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("shownDegrees");
        QTest::addColumn<int>("shownMinutes");
        QTest::addColumn<int>("direction");
        QTest::newRow("half a degree west") << -0.5 << 0 << 30 << 1;
        QTest::newRow("north") << 53.25 << 53 << 15 << 0;
    }
    void editorRoundTrip()
    {
        QFETCH(double, degrees);
        QFETCH(int, shownDegrees);
        QFETCH(int, shownMinutes);
        QFETCH(int, direction);
        RkGeoArcEdit edit(nullptr, false);
        edit.setGeoArc(RkGeoArc(degrees));
        const QList<QSpinBox*> boxes = edit.findChildren<QSpinBox*>();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0)->value(), shownDegrees);
        QCOMPARE(boxes.at(1)->value(), shownMinutes);
        QCOMPARE(edit.findChild<QDoubleSpinBox*>()->value(), 0.0);
        QCOMPARE(edit.findChild<QComboBox*>()->currentIndex(), direction);
        QVERIFY(edit.geoArc() == RkGeoArc(degrees));
    }
};

RK_REGISTER_TEST(TestRkGeoArc)
#include "TestRkGeoArc.moc"
