#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "RkAddressLayoutType.h"
#include "RkTestRegistry.h"

class TestRkAddressLayoutType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layouts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("dravo");
        QTest::addColumn<QString>("orderTxt");
        QTest::addColumn<int>("asPrivate");
        QTest::addColumn<int>("asCompany");
        QTest::newRow("private") << "private" << 1 << "private" << "1" << 1 << 2;
        QTest::newRow("Company") << "Company" << 2 << "company" << "2" << 1 << 2;
        QTest::newRow("shipping company") << "shippingCompany" << 8 << "company" << "2" << 4 << 8;
        QTest::newRow("pos private") << " posPrivate " << 16 << "private" << "1" << 16 << 32;
        QTest::newRow("combination") << "billingPrivate,shippingPrivate" << 5 << "" << "" << 5 << 5;
        QTest::newRow("registration") << "registration" << 64 << "" << "" << 64 << 64;
        QTest::newRow("unknown") << "nobody" << 0 << "" << "" << 0 << 0;
    }
    void layouts()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, dravo);
        QFETCH(QString, orderTxt);
        QFETCH(int, asPrivate);
        QFETCH(int, asCompany);
        const RkAddressLayoutType type(text);
        QCOMPARE(int(type.value()), value);
        QCOMPARE(type.encodeForDravo(), dravo);
        QCOMPARE(type.encodeForOrderTXT(), orderTxt);
        QCOMPARE(int(type.convertToPrivate().value()), asPrivate);
        QCOMPARE(int(type.convertToCompany().value()), asCompany);
        // What the server gets reads back as the same kind of customer.
        if (!dravo.isEmpty())
            QCOMPARE(RkAddressLayoutType(dravo).encodeForDravo(), dravo);
    }

    void keysAndButtons()
    {
        QCOMPARE(RkAddressLayoutType(QStringLiteral("private")).encode(), QStringLiteral("billingPrivate"));
        QWidget parent;
        QButtonGroup group;
        QRadioButton* button = RkAddressLayoutType(AddressLayoutType_posCompany).createRadioButton(&group, &parent);
        QCOMPARE(button->text(), QStringLiteral("Firma"));
        QCOMPARE(group.id(button), 32);
        QCOMPARE(button->objectName(), QStringLiteral("CompanyRadioButton"));
        QCOMPARE(button->parent(), &parent);
    }
};

RK_REGISTER_TEST(TestRkAddressLayoutType)
#include "TestRkAddressLayoutType.moc"
