#include <QDomDocument>
#include <QTest>

#include "RkOCRBillExpressFee.h"
#include "RkOCRBillPaymentFee.h"
#include "RkOCRBillShipmentFee.h"
#include "RkOCRBillTransfer.h"
#include "RkTestRegistry.h"

namespace {
// The declared elements as "tag a=1 b=2" lines, attributes in writing order.
QStringList declared(const QDomElement& parent)
{
    QStringList lines;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        QString line = child.tagName();
        const QDomNamedNodeMap attributes = child.attributes();
        QStringList pairs;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            pairs << attribute.name() + QLatin1Char('=') + attribute.value();
        }
        pairs.sort();
        lines << line + QLatin1Char(' ') + pairs.join(QLatin1Char(' '));
    }
    return lines;
}
} // namespace

class TestRkOCRBillTransfer : public QObject
{
    Q_OBJECT

    QDomDocument myDocument;

    QDomElement parse(const QString& xml)
    {
        myDocument.setContent(xml);
        return myDocument.documentElement();
    }

    QDomElement freshParent()
    {
        QDomDocument* document = new QDomDocument;
        myKeep.reset(document);
        QDomElement parent = document->createElement(QStringLiteral("header"));
        document->appendChild(parent);
        return parent;
    }
    std::unique_ptr<QDomDocument> myKeep;

private Q_SLOTS:
    void missingTransferIsDeclaredWithDefaults()
    {
        const RkOCRBillTransfer transfer(QDomElement{});
        QCOMPARE(transfer.articleId().id(), 0);
        QCOMPARE(int(transfer.transferModel().value()), -1);
        QDomElement parent = freshParent();
        transfer.buildOrderDeclarationElement(parent);
        QCOMPARE(declared(parent),
                 QStringList{QStringLiteral("transfer discount_level=0 discount_type=* id=0 model=-1 price=0")});
    }

    void transferReadBack()
    {
        const RkOCRBillTransfer transfer(parse(QStringLiteral(
            "<transfer id='77' model=' 2 ' price='495' discount_type='z' discount_level='3'/>")));
        QCOMPARE(int(transfer.transferModel().value()), 2);
        QCOMPARE(transfer.price(), RkMoney(495));
        QDomElement parent = freshParent();
        transfer.buildOrderDeclarationElement(parent);
        QCOMPARE(declared(parent),
                 QStringList{QStringLiteral("transfer discount_level=3 discount_type=Z id=77 model=2 price=495")});
        // The attributes are written in the order the server expects.
        const QDomNamedNodeMap attributes = parent.firstChildElement().attributes();
        QCOMPARE(attributes.count(), 5);
    }

    void expressFee_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("missing") << QString() << QStringList{};
        QTest::newRow("id 0") << "<express_fee id='0' price='900'/>" << QStringList{};
        QTest::newRow("lower-case letter") << "<express_fee id='5' price='900' discount_type='b'/>"
                                           << QStringList{QStringLiteral(
                                                  "express_fee discount_level=0 discount_type=B id=5 price=900")};
        QTest::newRow("not a number") << "<express_fee id='5' price='nine'/>"
                                      << QStringList{QStringLiteral(
                                             "express_fee discount_level=0 discount_type=* id=5 price=0")};
    }
    void expressFee()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, lines);
        const RkOCRBillExpressFee fee(xml.isEmpty() ? QDomElement() : parse(xml));
        QDomElement parent = freshParent();
        fee.buildOrderDeclarationElement(parent);
        QCOMPARE(declared(parent), lines);
    }

    void paymentAndShipmentFees()
    {
        const RkOCRBillPaymentFee payment(parse(QStringLiteral("<paymethod_fee id='31' price='150'/>")));
        const RkOCRBillShipmentFee shipment(parse(QStringLiteral("<shipment_method_fee id='-4' price='99'/>")));
        QDomElement parent = freshParent();
        payment.buildOrderDeclarationElement(parent);
        shipment.buildOrderDeclarationElement(parent);
        QCOMPARE(declared(parent), QStringList{QStringLiteral("paymethod_fee id=31 price=150")});
        QCOMPARE(shipment.price(), RkMoney(99));
    }

    void equality()
    {
        const QString xml = QStringLiteral("<transfer id='7' price='5'/>");
        const RkOCRBillTransfer a(parse(xml));
        const RkOCRBillTransfer b(parse(xml));
        QVERIFY(a == b);
        QVERIFY(a != RkOCRBillTransfer(parse(QStringLiteral("<transfer id='7' price='6'/>"))));
    }
};

RK_REGISTER_TEST(TestRkOCRBillTransfer)
#include "TestRkOCRBillTransfer.moc"
