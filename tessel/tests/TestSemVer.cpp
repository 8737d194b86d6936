#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/SemVer.h"

using tessel::data::SemVer;
using namespace tesseltest;

class TestSemVer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsing()
    {
        const SemVer plain = SemVer::Companion::parse("1.2.3");
        QCOMPARE(plain.major(), 1);
        QCOMPARE(plain.minor(), 2);
        QCOMPARE(plain.patch(), 3);
        QVERIFY(!plain.preRelease() && !plain.buildMetadata());
        QCOMPARE(q(plain.toString()), QString("1.2.3"));

        const SemVer full = SemVer::Companion::parse("1.2.3-rc.1+build.5");
        QCOMPARE(q(*full.preRelease()), QString("rc.1"));
        QCOMPARE(q(*full.buildMetadata()), QString("build.5"));
        QCOMPARE(q(full.toString()), QString("1.2.3-rc.1+build.5"));
        QCOMPARE(q(SemVer::Companion::parse("01.002.3").toString()), QString("1.2.3"));
        QCOMPARE(q(*SemVer::Companion::parse("1.2.3--x..y").preRelease()), QString("-x..y"));
        QCOMPARE(q(*SemVer::Companion::parse("1.2.3+-").buildMetadata()), QString("-"));
        QCOMPARE(SemVer::Companion::parse("2147483647.0.0").major(), 2147483647);
        QCOMPARE(failureOf([] { SemVer::Companion::parse("2147483648.0.0"); }), QString("InvalidNumberFormat"));
        QCOMPARE(failureOf([] { SemVer::Companion::parse("1.99999999999999999999.0"); }), QString("InvalidNumberFormat"));
    }

    void invalidTexts_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"1.2", "1.2.3-", "1.2.3+", "1.2.3-a_b", "1.2.3+a+b", " 1.2.3", "v1.2.3", "1.2.3\n",
                                 "", "1..3", "1.2.3-+b", "-1.2.3", "1.2.x"})
            QTest::newRow(QByteArray(text).replace('\n', "\\n")) << QString(text);
    }
    void invalidTexts()
    {
        QFETCH(QString, text);
        QCOMPARE(failureOf([&] { SemVer::Companion::parse(text.toStdString()); }),
                 "InvalidArgument: Invalid SemVer format: " + text);
    }

    void precedence()
    {
        const auto v = [](const char* text) { return SemVer::Companion::parse(text); };
        QVERIFY(v("1.0.0-alpha").compareTo(v("1.0.0")) < 0);
        QVERIFY(v("1.0.0").compareTo(v("1.0.0-alpha")) > 0);
        QVERIFY(v("1.0.0-alpha.10").compareTo(v("1.0.0-alpha.2")) < 0);
        QVERIFY(v("1.0.0-RC").compareTo(v("1.0.0-beta")) < 0);
        QVERIFY(v("1.0.0-alpha").compareTo(v("1.0.0-alpha.1")) < 0);
        QCOMPARE(v("1.0.0+a").compareTo(v("1.0.0+b")), 0);
        QVERIFY(!(v("1.0.0+a") == v("1.0.0+b")));
        QVERIFY(v("1.10.0").compareTo(v("1.9.9")) > 0);
        QVERIFY(v("2.0.0").compareTo(v("10.0.0")) < 0);
        QVERIFY(v("1.2.3-x+y") == SemVer(1, 2, 3, "x", "y"));
    }

    void hashAndText()
    {
        const SemVer version(1, 2, 3, "rc", "b7");
        QCOMPARE(version.hashCode(), mix(mix(mix(1, 2), 3), 0) + asciiHash("rc") + asciiHash("b7"));
        QCOMPARE(SemVer(1, 2, 3).hashCode(), mix(mix(mix(1, 2), 3), 0));
        const SemVer emptyLabel(1, 0, 0, "");
        QCOMPARE(q(emptyLabel.toString()), QString("1.0.0-"));
        QVERIFY(failureOf([&] { SemVer::Companion::parse(emptyLabel.toString()); }).startsWith("InvalidArgument"));
        QCOMPARE(q(SemVer(-1, 0, 0).toString()), QString("-1.0.0"));
        QCOMPARE(q(SemVer::Companion::libraryVersion().toString()), QString("3.6.2"));
    }
};

RK_REGISTER_TEST(TestSemVer)
#include "TestSemVer.moc"
