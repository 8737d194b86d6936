#include <QDomDocument>
#include <QTest>
#include <memory>

#include "RkShipmentMethodList.h"
#include "RkShippingGroupsTransferCalculationModel.h"
#include "RkShippingGroupsTransmitModel.h"
#include "RkTestRegistry.h"
#include "RkTransferModel.h"

class TestRkShipmentMethod : public QObject
{
    Q_OBJECT

    static RkShipmentMethod method(const QString& attributes)
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<shipment_method %1/>").arg(attributes));
        return RkShipmentMethod(document.documentElement());
    }

private Q_SLOTS:
    void listKeepsValidMethodsInOrder()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<shipment_methods>"
                                           "<shipment_method id='3' name=' DHL '/>"
                                           "<shipment_method id='-1' name='broken'/>"
                                           "<other id='5'/>"
                                           "<shipment_method name='no id'/>"
                                           "<shipment_method id='0' name='Standard'/>"
                                           "</shipment_methods>"));
        RkShipmentMethodList list;
        list.append(method(QStringLiteral("id='9'")));
        list.update(document.documentElement());
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).id(), 3);
        QCOMPARE(list.at(0).name(), QStringLiteral("DHL"));
        QCOMPARE(list.defaultShipmentMethod().name(), QStringLiteral("Standard"));
        QVERIFY(list.defaultShipmentMethod().isDefault());
        QCOMPARE(list.value(3).name(), QStringLiteral("DHL"));
        QVERIFY(!list.value(9).isValid());
    }

    void withoutDefaultTheDefaultIsInvalid()
    {
        RkShipmentMethodList list;
        list.append(method(QStringLiteral("id='3'")));
        QCOMPARE(list.defaultShipmentMethod().id(), -1);
        QVERIFY(!list.defaultShipmentMethod().isValid());
    }

    void valueIntro_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("label");
        QTest::newRow("not required") << "id='1' additional_field_key='user_id'" << QString();
        QTest::newRow("named") << "id='1' additional_field_required='yes' additional_field_key_name='Postnummer'"
                               << "Postnummer:";
        QTest::newRow("phone") << "id='1' additional_field_required='1' additional_field_key='mobile_phone'"
                               << "Telefonnummer:";
        QTest::newRow("user id") << "id='1' name='Abholstation' additional_field_required='true' "
                                    "additional_field_key='user_id'"
                                 << QString::fromUtf8("persöhnliche Abholstation Kennnummer:");
    }
    void valueIntro()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, label);
        const QString intro = method(attributes).valueIntro();
        QCOMPARE(intro, label);
        QCOMPARE(intro.isNull(), label.isNull());
    }

    void introNamesThePackstationField()
    {
        QVERIFY(method(QStringLiteral("id='96' additional_field_key_name='Postnummer'"))
                    .intro()
                    .contains(QStringLiteral("Ihre Postnummer.")));
        QVERIFY(method(QStringLiteral("id='4'")).intro().startsWith(QStringLiteral("<i>")));
    }

    void validatorFollowsThePattern()
    {
        std::unique_ptr<QRegularExpressionValidator> none(method(QStringLiteral("id='1'")).additionalFieldValidator());
        QVERIFY(none);
        std::unique_ptr<QRegularExpressionValidator> digits(
            method(QStringLiteral("id='1' additional_field_pattern='^\\d{6}$'")).additionalFieldValidator());
        QVERIFY(digits);
        QString good = QStringLiteral("123456");
        QString bad = QStringLiteral("12a456");
        int position = 0;
        QCOMPARE(digits->validate(good, position), QValidator::Acceptable);
        QVERIFY(digits->validate(bad, position) != QValidator::Acceptable);
        std::unique_ptr<QRegularExpressionValidator> broken(
            method(QStringLiteral("id='1' additional_field_pattern='(['")).additionalFieldValidator());
        QVERIFY(!broken);
    }

    void registration()
    {
        QVERIFY(!method(QStringLiteral("id='1'")).registrationIsPossible());
        QVERIFY(!method(QStringLiteral("id='1' registration_url=''")).registrationIsPossible());
        const RkShipmentMethod withLink = method(QStringLiteral("id='1' registration_url=' https://example.org/r '"));
        QVERIFY(withLink.registrationIsPossible());
        QCOMPARE(withLink.registrationUrl(), QUrl(QStringLiteral("https://example.org/r")));
    }

    void equalityByFields()
    {
        QVERIFY(method(QStringLiteral("id='1' name='a'")) == method(QStringLiteral("id='1' name='a'")));
        QVERIFY(method(QStringLiteral("id='1' name='a'")) != method(QStringLiteral("id='1' name='b'")));
    }

    void transferEnumerations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("calculation");
        QTest::addColumn<int>("transmit");
        QTest::addColumn<int>("transfer");
        QTest::newRow("empty") << "" << 0 << 0 << -1;
        QTest::newRow("0") << "0" << 1 << 1 << -1;
        QTest::newRow("1") << "1" << 2 << 2 << 1;
        QTest::newRow("2") << "2" << 0 << 0 << 2;
        QTest::newRow("7") << "7" << 0 << 0 << -1;
        QTest::newRow("-1") << "-1" << 0 << 0 << -1;
    }
    void transferEnumerations()
    {
        QFETCH(QString, text);
        QFETCH(int, calculation);
        QFETCH(int, transmit);
        QFETCH(int, transfer);
        QCOMPARE(int(RkShippingGroupsTransferCalculationModel(text).value()), calculation);
        QCOMPARE(int(RkShippingGroupsTransmitModel(text).value()), transmit);
        QCOMPARE(int(RkTransferModel(text).value()), transfer);
    }

    void transferModelText()
    {
        QCOMPARE(RkTransferModel().encode(), QStringLiteral("-1"));
        QCOMPARE(RkTransferModel(TransferModel_2).encode(), QStringLiteral("2"));
    }
};

RK_REGISTER_TEST(TestRkShipmentMethod)
#include "TestRkShipmentMethod.moc"
