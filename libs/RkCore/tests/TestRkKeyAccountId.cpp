#include <QBuffer>
#include <QDomDocument>
#include <QTest>

#include "RkKeyAccountId.h"
#include "RkTestRegistry.h"

class TestRkKeyAccountId : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::newRow("number") << "1234" << 1234;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("word") << "abc" << 0;
        QTest::newRow("trailing garbage") << "12x" << 0;
        QTest::newRow("hexadecimal") << "0x10" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("far beyond") << "99999999999" << 0;
        QTest::newRow("negative") << "-5" << -5;
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(int, id);
        const RkKeyAccountId number = RkKeyAccountId::fromString(text);
        QCOMPARE(number.id(), id);
        QCOMPARE(number.isValid(), id > 0);
    }

    void validityTestPartnersAndText()
    {
        QVERIFY(!RkKeyAccountId().isValid());
        QCOMPARE(RkKeyAccountId().id(), 0);
        QVERIFY(RkKeyAccountId(1).isValid());
        QVERIFY(RkKeyAccountId(6038).isTestClient());
        QVERIFY(RkKeyAccountId(10422).isTestClient());
        QVERIFY(!RkKeyAccountId(6039).isTestClient());
        QCOMPARE(RkKeyAccountId(-17).toString(), QString("-17"));
        QCOMPARE(RkKeyAccountId::fromString(RkKeyAccountId(815).toString()), RkKeyAccountId(815));
    }

    void comparisonsBySignedNumber()
    {
        const RkKeyAccountId empty, small(3), large(4000), negative(-1);
        QVERIFY(empty < small && small < large && negative < empty);
        QVERIFY(large > small && large >= large && small <= small);
        QVERIFY(empty != small && RkKeyAccountId(3) == small);
        QVERIFY(!(small < small));
    }

    void dravoRoundTrip()
    {
        QDomDocument document;
        QDomElement request = document.createElement("request");
        document.appendChild(request);
        const QDomElement written = RkKeyAccountId(4711).toDravo(request);
        QCOMPARE(written.tagName(), QString("keyacc_id"));
        QCOMPARE(written.parentNode(), QDomNode(request));
        QCOMPARE(document.toString(-1), QString("<request><keyacc_id>4711</keyacc_id></request>"));
        QCOMPARE(RkKeyAccountId::fromDravo(request).id(), 4711);
        QCOMPARE(RkKeyAccountId(request).id(), 4711);
    }

    void dravoMissingOrBrokenChild()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<r><a><other>5</other></a><b><keyacc_id>five</keyacc_id></b>"
            "<c><x><keyacc_id>7</keyacc_id></x><keyacc_id>8</keyacc_id><keyacc_id>9</keyacc_id></c></r>")));
        const QDomElement root = document.documentElement();
        QCOMPARE(RkKeyAccountId::fromDravo(root.firstChildElement("a")).id(), 0);
        QCOMPARE(RkKeyAccountId::fromDravo(root.firstChildElement("b")).id(), 0);
        // Only a direct child counts, and the first of several.
        QCOMPARE(RkKeyAccountId::fromDravo(root.firstChildElement("c")).id(), 8);
        QCOMPARE(RkKeyAccountId::fromDravo(QDomElement()).id(), 0);
    }

    void streams()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << RkKeyAccountId(6038);
        }
        QDataStream in(bytes);
        QString text;
        in >> text;
        QCOMPARE(text, QString("6038"));
        QVERIFY(in.atEnd());

        QString debugText;
        QDebug(&debugText) << RkKeyAccountId(42);
        QCOMPARE(debugText.trimmed(), QString("42"));
    }
};

RK_REGISTER_TEST(TestRkKeyAccountId)
#include "TestRkKeyAccountId.moc"
