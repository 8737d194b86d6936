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

    void arithmeticBeyond32Bits_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("expected");
        // Exposure and GPS rationals: the plain products do not fit 32 bits.
        QTest::newRow("product reduces") << "1/100000" << "*" << "300000/100000" << "3/100000";
        QTest::newRow("denominators reduce") << "50123456/1000000" << "*" << "2/1000000" << "1566358/15625000000";
        QTest::newRow("quotient reduces") << "300000/1000000" << "/" << "1000000/7000" << "21/10000";
        QTest::newRow("sum over large common") << "1/65536" << "+" << "1/65537" << "131073/4295032832";
        QTest::newRow("small stays unreduced") << "2/3" << "*" << "3/4" << "6/12";
    }
    void arithmeticBeyond32Bits()
    {
        QFETCH(QString, left);
        QFETCH(QString, op);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        const RkRational a = RkRational::fromString(left, RkRational(0, 0));
        const RkRational b = RkRational::fromString(right, RkRational(0, 0));
        const RkRational result = op == "*" ? a * b : op == "/" ? a / b : a + b;
        QVERIFY(result.isValid());
        // The exact value as a long double fraction of the 64-bit parts.
        const QStringList parts = expected.split('/');
        const long double exact = parts.at(0).toLongLong() / (long double)parts.at(1).toLongLong();
        if (exact != 0)
            QVERIFY2(std::fabs((long double)result.value() - exact) / std::fabs(exact) < 1e-9,
                     qPrintable(result.toString()));
        if (parts.at(1).toLongLong() <= std::numeric_limits<qint32>::max())
            QCOMPARE(result.toString(), expected);
    }

    void arithmeticExactWhenReducible()
    {
        // The plain denominator 10^10 does not fit; reduced, the product is exact.
        QCOMPARE((RkRational(1, 100000) * RkRational(300000, 100000)).toString(), QString("3/100000"));
        QCOMPARE((RkRational(65536, 65537) * RkRational(65537, 65536)).toString(), QString("1/1"));
        QCOMPARE((RkRational(1, 100000) + RkRational(1, 100000)).toString(), QString("2/100000"));
        const RkRational big(2147483647, 1);
        // Beyond any 32-bit fraction: invalid rather than wrapped.
        QVERIFY(!(big * big).isValid());
        QVERIFY((big * RkRational(1, 2)).isValid());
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
        // 2147483648/1 does not fit 32 bits: the fraction keeps its value unreduced.
        QTest::newRow("lowest over -1") << std::numeric_limits<qint32>::min() << -1 << "-2147483648/-1";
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
