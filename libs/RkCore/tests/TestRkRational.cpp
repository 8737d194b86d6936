#include <QTest>
#include <cmath>
#include <limits>

#include "RkRational.h"
#include "RkTestRegistry.h"

class TestRkRational : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void equality()
    {
        QVERIFY(RkRational(1, 2) == RkRational(2, 4));
        QVERIFY(RkRational(1, 0) == RkRational(2, 0));
        QVERIFY(RkRational(1, 2) != RkRational(1, 0));
        QVERIFY(RkRational(0, 0) != RkRational(0, 5));
        QVERIFY(RkRational(-1, 2) == RkRational(1, -2));
        // Cross products beyond 32 bits are still exact.
        QVERIFY(RkRational(2147483647, 2) != RkRational(2147483646, 2));
    }

    void arithmetic()
    {
        const RkRational sum = RkRational(1, 4) + RkRational(1, 6);
        QCOMPARE(sum.numerator(), 5);
        QCOMPARE(sum.denominator(), 12);
        const RkRational difference = RkRational(1, 4) - RkRational(1, 6);
        QCOMPARE(difference.toString(), QString("1/12"));
        QCOMPARE((RkRational(2, 3) * RkRational(3, 4)).toString(), QString("6/12"));
        QCOMPARE((RkRational(2, 3) / RkRational(3, 4)).toString(), QString("8/9"));
        // Invalid operands give some result but never fault.
        (void)(RkRational(1, 0) + RkRational(1, 0));
        (void)(RkRational(1, 0) - RkRational(3, 4));
        QCOMPARE(RkRational(1, 0).toDenominator(10).numerator(), 0);
    }

    void greatestCommonDivisor_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("gcd");
        QTest::newRow("6, 4") << qint64(6) << qint64(4) << qint64(2);
        QTest::newRow("-6, 4") << qint64(-6) << qint64(4) << qint64(-2);
        QTest::newRow("-6, -4") << qint64(-6) << qint64(-4) << qint64(-2);
        QTest::newRow("7, 0") << qint64(7) << qint64(0) << qint64(7);
        QTest::newRow("lowest, -1") << std::numeric_limits<qint64>::min() << qint64(-1) << qint64(-1);
    }
    void greatestCommonDivisor()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, gcd);
        QCOMPARE(RkRational::greatestCommonDivisor(a, b), gcd);
    }

    void reduce_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QString>("reduced");
        QTest::newRow("-6/4") << -6 << 4 << "3/-2";
        QTest::newRow("6/4") << 6 << 4 << "3/2";
        QTest::newRow("0/5") << 0 << 5 << "0/1";
        QTest::newRow("invalid stays") << 6 << 0 << "6/0";
        QTest::newRow("lowest over -1") << std::numeric_limits<qint32>::min() << -1 << "-2147483648/1";
    }
    void reduce()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(QString, reduced);
        QCOMPARE(RkRational(numerator, denominator).reduced().toString(), reduced);
    }

    void approximate_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.75") << 0.75 << 100 << "3/4";
        QTest::newRow("pi to 100") << M_PI << 100 << "311/99";
        QTest::newRow("pi to 1000") << M_PI << 1000 << "355/113";
        QTest::newRow("2/3 to 2") << 2.0 / 3.0 << 2 << "1/2";
        QTest::newRow("-0.5") << -0.5 << 10 << "-1/2";
        QTest::newRow("1.5 to 1") << 1.5 << 1 << "1/1";
        QTest::newRow("-2.7 to 1") << -2.7 << 1 << "-2/1";
        QTest::newRow("whole number") << 7.0 << 100 << "7/1";
    }
    void approximate()
    {
        QFETCH(double, value);
        QFETCH(int, bound);
        QFETCH(QString, expected);
        QCOMPARE(RkRational::approximate(value, bound).toString(), expected);
    }

    void approximateUnsettledInputsEnd()
    {
        // Not settled in value, but they must end without faulting.
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e-300, 1e300, 0.1})
            (void)RkRational::approximate(value, 1000000);
        qint64 numerator = -1, denominator = -1;
        RkRational::approximateRational(0.0, 100, &numerator, &denominator);
        QCOMPARE(numerator, qint64(0));
        QCOMPARE(denominator, qint64(1));
    }

    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "3/4" << "3/4" << true;
        QTest::newRow("blanks") << " 3 / 4 " << "3/4" << true;
        QTest::newRow("negative") << "-3/-4" << "-3/-4" << true;
        QTest::newRow("slash alone") << "/" << "0/0" << true;
        QTest::newRow("beyond 32 bits") << "99999999999/2" << "0/2" << true;
        QTest::newRow("colon") << "3:4" << "7/9" << false;
        QTest::newRow("empty") << "" << "7/9" << false;
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, ok);
        bool matched = !ok;
        QCOMPARE(RkRational::fromString(text, RkRational(7, 9), &matched).toString(), expected);
        QCOMPARE(matched, ok);
        QCOMPARE(RkRational::fromString(text, RkRational(7, 9)).toString(), expected);
    }

    void valueAndValidity()
    {
        QCOMPARE(RkRational(1, 4).value(), 0.25);
        QVERIFY(!RkRational(1, 0).isValid());
        QVERIFY(std::isinf(RkRational(1, 0).value()));
        QCOMPARE(RkRational(-3, 4).toString(), QString("-3/4"));
        QCOMPARE(RkRational(7, 3).findNumeratorForDenominator(6), 14);
        QCOMPARE(RkRational(-7, 3).findNumeratorForDenominator(2), -4);
    }
};

RK_REGISTER_TEST(TestRkRational)
#include "TestRkRational.moc"
