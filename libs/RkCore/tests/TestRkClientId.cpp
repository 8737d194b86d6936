#include <QDomDocument>
#include <QTest>

#include "RkClientId.h"
#include "RkTestRegistry.h"

class TestRkClientId : public QObject
{
    Q_OBJECT

    static QDomElement element(const QString& xml)
    {
        static QList<QDomDocument> documents; // keep the elements' documents alive
        QDomDocument document;
        document.setContent(xml);
        documents.append(document);
        return document.documentElement();
    }

private Q_SLOTS:
    void fromElement()
    {
        QCOMPARE(RkClientId(element(QStringLiteral("<partner id_linux=\"149\"/>"))).value(), 149);
        QCOMPARE(RkClientId(element(QStringLiteral("<partner id_windows=\"7\"/>"))).value(), 36);
        QTest::ignoreMessage(QtWarningMsg, "Unable to parse client id");
        const RkClientId broken(element(QStringLiteral("<partner id_linux=\"abc\"/>")));
        QCOMPARE(broken.value(), 0);
        QVERIFY(!broken.isValid());
    }

    void values()
    {
        QVERIFY(RkClientId(149).isGenericAllProductsId());
        QVERIFY(!RkClientId(36).isGenericAllProductsId());
        QVERIFY(!RkClientId(0).isValid());
        QVERIFY(!RkClientId(-3).isValid());
        QVERIFY(RkClientId(1).isValid());
        QCOMPARE(RkClientId::veboLumenHofClientId(), RkClientId(36));
        QVERIFY(RkClientId(36) != RkClientId(37));
        QCOMPARE(RkClientId(42).toString(), QStringLiteral("42"));
        QCOMPARE(RkClientId::ATTRIBUTE_NAME, QStringLiteral("id_linux"));
    }
};

RK_REGISTER_TEST(TestRkClientId)
#include "TestRkClientId.moc"
