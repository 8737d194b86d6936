#include <QDomDocument>
#include <QJsonObject>
#include <QTest>
#include <limits>
#include <memory>

#include "RkCurrencyConfig.h"
#include "RkMoney.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

const QString theTable = QStringLiteral(
    "<currencies>"
    "<currency isocode=' EUR '><name>Euro</name><symbol>€</symbol><symbolHTML></symbolHTML></currency>"
    "<currency isocode='CHF'><name>Franken</name><symbol>CHF</symbol><symbolHTML>CHF</symbolHTML>"
    "<decimalsep>.</decimalsep><symbolinfront>yes</symbolinfront></currency>"
    "<currency isocode='JPY'><symbol>Y</symbol><decimalplaces>0</decimalplaces></currency>"
    "<other isocode='GBP'><symbol>L</symbol></other>"
    "</currencies>");

std::unique_ptr<RkCurrencyConfig> config(const QString& primary, const QString& secondary, double factor)
{
    QDomDocument document;
    return std::make_unique<RkCurrencyConfig>(parse(document, theTable), primary, secondary,
                                              [factor] { return factor; });
}

const QString nbsp = QString(QChar(0x00A0));
} // namespace

class TestRkMoney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void predicates_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("hasPrice");
        QTest::addColumn<bool>("null");
        QTest::newRow("no price") << -1 << false << false << false;
        QTest::newRow("zero") << 0 << true << false << true;
        QTest::newRow("one") << 1 << true << true << false;
        QTest::newRow("largest") << 2147483646 << true << true << false;
        QTest::newRow("not found") << 2147483647 << false << true << false;
    }
    void predicates()
    {
        QFETCH(int, amount);
        QFETCH(bool, valid);
        QFETCH(bool, hasPrice);
        QFETCH(bool, null);
        const RkMoney money(amount);
        QCOMPARE(money.isValid(), valid);
        QCOMPARE(money.hasPrice(), hasPrice);
        QCOMPARE(money.isNull(), null);
    }

    void arithmetic_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<char>("op");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("expected");
        QTest::newRow("add") << 1250 << '+' << 375 << 1625;
        QTest::newRow("subtract below zero") << 100 << '-' << 250 << -150;
        QTest::newRow("multiply") << 399 << '*' << 3 << 1197;
        // Leaving the 32-bit range is no price, never a wrapped amount.
        QTest::newRow("add overflow") << 2147483000 << '+' << 1000 << RkMoney::NotFound;
        QTest::newRow("multiply overflow") << 1000000 << '*' << 5000 << RkMoney::NotFound;
        QTest::newRow("subtract underflow") << std::numeric_limits<int>::min() << '-' << 1 << RkMoney::NotFound;
        // A sum that meets "not found" stays "not found".
        QTest::newRow("not found plus price") << RkMoney::NotFound << '+' << 100 << RkMoney::NotFound;
        QTest::newRow("price plus not found") << 100 << '+' << RkMoney::NotFound << RkMoney::NotFound;
        QTest::newRow("not found minus price") << RkMoney::NotFound << '-' << 100 << RkMoney::NotFound;
        QTest::newRow("not found times zero") << RkMoney::NotFound << '*' << 0 << RkMoney::NotFound;
    }
    void arithmetic()
    {
        QFETCH(int, left);
        QFETCH(char, op);
        QFETCH(int, right);
        QFETCH(int, expected);
        RkMoney money(left);
        if (op == '+')
            money += RkMoney(right);
        else if (op == '-')
            money -= RkMoney(right);
        else
            money *= right;
        QCOMPARE(money.amount(), expected);
    }

    void xmlAndJson()
    {
        QDomDocument document;
        QDomElement element = parse(document, "<article price=' 250 ' fee='' cost='12'><net>77</net><gross/></article>");
        QCOMPARE(RkMoney::fromXmlAttribute(element, -1).amount(), 250);
        QCOMPARE(RkMoney::fromXmlAttribute(element, QStringLiteral("fee"), 9).amount(), 9);
        QCOMPARE(RkMoney::fromXmlAttribute(element, QStringLiteral("missing"), 7).amount(), 7);
        QCOMPARE(RkMoney::fromXmlAttribute(element.attributes(), QStringLiteral("cost"), 0).amount(), 12);
        QCOMPARE(RkMoney::fromXmlAttribute(element.attributes(), 0).amount(), 250);
        QCOMPARE(RkMoney::fromXmlTag(element, QStringLiteral("net"), -1).amount(), 77);
        QCOMPARE(RkMoney::fromXmlTag(element, QStringLiteral("gross"), -1).amount(), -1);
        QCOMPARE(RkMoney::fromXmlTag(element, QStringLiteral("absent"), 3).amount(), 3);

        RkMoney(-5).toXmlAttribute(element);
        QCOMPARE(element.attribute("price"), QStringLiteral("-5"));
        RkMoney(42).toXmlAttribute(element, QStringLiteral("fee"));
        QCOMPARE(element.attribute("fee"), QStringLiteral("42"));

        QJsonObject object;
        RkMoney(1234).toJSON(object);
        QCOMPARE(RkMoney(object).amount(), 1234);
        QCOMPARE(RkMoney(QJsonObject{{"price", 12.5}}).amount(), 0);
        QCOMPARE(RkMoney(QJsonObject{{"price", "12"}}).amount(), 0);
        QCOMPARE(RkMoney(QJsonObject{{"price", 1e12}}).amount(), 0);
        QCOMPARE(RkMoney(QJsonObject{}).amount(), 0);
    }

    void variantAndStreams()
    {
        const QVariant a = QVariant::fromValue(RkMoney(5));
        QVERIFY(a == QVariant::fromValue(RkMoney(5)));
        QVERIFY(a != QVariant::fromValue(RkMoney(6)));
        QCOMPARE(a.value<RkMoney>().amount(), 5);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            RkMoney(-17) << out;
        }
        QDataStream in(bytes);
        QString text;
        in >> text;
        QCOMPARE(text, QStringLiteral("-17"));
        QSet<RkMoney> set{RkMoney(1), RkMoney(1), RkMoney(2)};
        QCOMPARE(set.size(), 2);
    }

    void format_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("withSymbol");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << "EUR" << 0 << false << false << "0,00";
        QTest::newRow("five") << "EUR" << 5 << false << false << "0,05";
        QTest::newRow("hundred") << "EUR" << 100 << false << false << "1,00";
        QTest::newRow("minus one") << "EUR" << -1 << false << false << "- 0,01";
        QTest::newRow("negative") << "EUR" << -1234 << false << false << "- 12,34";
        QTest::newRow("plain symbol") << "EUR" << 1234 << true << false << QString("12,34" + nbsp + "€");
        // An empty symbolHTML in the file takes the default entity.
        QTest::newRow("html symbol") << "EUR" << 1234 << true << true << "12,34&nbsp;&euro;";
        QTest::newRow("symbol in front") << "CHF" << -1234 << true << false << QString("CHF" + nbsp + "- 12.34");
        QTest::newRow("no decimals") << "JPY" << 1299 << false << false << "12";
        QTest::newRow("smallest amount") << "EUR" << std::numeric_limits<int>::min() << false << false
                                         << "- 21474836,48";
    }
    void format()
    {
        QFETCH(QString, code);
        QFETCH(int, amount);
        QFETCH(bool, withSymbol);
        QFETCH(bool, html);
        QFETCH(QString, expected);
        const auto table = config(code, QString(), 1.0);
        QVERIFY(table->currency(false));
        QCOMPARE(table->fullText(amount, withSymbol, html, false), expected);
    }

    void table()
    {
        const auto table = config("EUR", QString(), 1.0);
        QVERIFY(table->currency(QStringLiteral("GBP")));
        QCOMPARE(table->currency(QStringLiteral("CHF"))->genericName(), QStringLiteral("Franken"));
        QTest::ignoreMessage(QtWarningMsg, "unknown currency: 'USD'");
        QVERIFY(!table->currency(QStringLiteral("USD")));
        QCOMPARE(table->currencySymbol(true, false), QStringLiteral("&euro;"));
        QCOMPARE(table->currencySymbol(false, true), QStringLiteral("€"));
        QCOMPARE(table->text(1234, false), QStringLiteral("12,34"));

        const auto none = config("USD", QString(), 1.0);
        QVERIFY(!none->currency(false));
        QCOMPARE(none->fullText(1234, true, false, false), QString());
        QCOMPARE(none->currencySymbol(false, false), QString());

        QDomDocument document;
        QTest::ignoreMessage(QtWarningMsg, "found currency without isocode");
        const RkCurrency nameless(parse(document, "<currency/>"));
        QCOMPARE(nameless.isoCode(), QString());
        QCOMPARE(nameless.symbol(), QStringLiteral("€"));
        QCOMPARE(nameless.decimalSep(), QStringLiteral(","));
        QCOMPARE(nameless.decimalPlaces(), 2);
        QVERIFY(!nameless.symbolInFront());
    }

    // Conversion rounds half away from zero; without a secondary currency
    // the amount stays unconverted in the primary one.
    void secondaryCurrency_data()
    {
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("factor 1.5") << "CHF" << 1.5 << 1001 << "15.02";
        QTest::newRow("factor 1.5 negative") << "CHF" << 1.5 << -1001 << "- 15.02";
        QTest::newRow("rounds 56.99 up") << "CHF" << 0.57 << 100 << "0.57";
        QTest::newRow("half rounds away") << "CHF" << 0.5 << 3 << "0.02";
        QTest::newRow("half rounds away negative") << "CHF" << 0.5 << -3 << "- 0.02";
        QTest::newRow("no secondary currency") << QString() << 1.5 << 1001 << "10,01";
        QTest::newRow("unknown secondary currency") << "USD" << 1.5 << 1001 << "10,01";
        QTest::newRow("out of range") << "CHF" << 1e10 << 1000 << QString();
        QTest::newRow("not a number") << "CHF" << std::numeric_limits<double>::quiet_NaN() << 1000 << QString();
    }
    void secondaryCurrency()
    {
        QFETCH(QString, secondary);
        QFETCH(double, factor);
        QFETCH(int, amount);
        QFETCH(QString, expected);
        const auto table = config("EUR", secondary, factor);
        QCOMPARE(table->fullText(amount, false, false, true), expected);
        QCOMPARE(table->fullText(amount, false, false, false), table->text(amount, false));
    }
};

RK_REGISTER_TEST(TestRkMoney)
#include "TestRkMoney.moc"
