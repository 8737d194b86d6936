#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QTest>

#include "RkProgramID.h"
#include "RkProgramVersion.h"
#include "RkTestRegistry.h"

class TestRkProgramVersion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("raw");
        QTest::newRow("dotted") << "3.2.5" << 3002005;
        QTest::newRow("blanks around") << "  3.2.5 \t" << 3002005;
        QTest::newRow("raw digits") << "3002005" << 3002005;
        QTest::newRow("two parts") << "3.2" << 3002;
        QTest::newRow("empty middle part") << "3..5" << 3000005;
        QTest::newRow("letter part") << "x.2.5" << 2005;
        QTest::newRow("four parts") << "1.2.3.4" << 1002003004;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        // Overlong texts wrap around in unsigned 32 bits instead of overflowing.
        QTest::newRow("wraps") << "5.0.0.0" << qint32(quint32(5000000000ULL % (1ULL << 32)));
    }

    void decode()
    {
        QFETCH(QString, text);
        QFETCH(qint32, raw);
        QCOMPARE(RkProgramVersion::decode(text).raw(), raw);
        QCOMPARE(RkProgramVersion::decodeString(text).raw(), raw);
    }

    void parts()
    {
        const RkProgramVersion version(3002005);
        QCOMPARE(version.mayorVersion(), 3);
        QCOMPARE(version.minorVersion(), 2);
        QCOMPARE(version.patchLevel(), 5);
        QCOMPARE(version.prettyPrinted(), QString("3.2.5"));
        QCOMPARE(RkProgramVersion(3000010).prettyPrinted(), QString("3.0.10"));
        QCOMPARE(RkProgramVersion::decode("3.2").prettyPrinted(), QString("0.3.2"));
        QVERIFY(version.isValid());
        QVERIFY(!RkProgramVersion::decode("abc").isValid());
        QVERIFY(!RkProgramVersion(-5).isValid());
    }

    void compare()
    {
        QVERIFY(RkProgramVersion::decode("2.9.999") < RkProgramVersion::decode("3.0.0"));
        QVERIFY(RkProgramVersion::decode("3.0.0") >= RkProgramVersion::decode("2.9.999"));
        QVERIFY(RkProgramVersion::decode("3.2.5") == RkProgramVersion::decode("3002005"));
        QVERIFY(RkProgramVersion(-1) < RkProgramVersion(0));
        QVERIFY(RkProgramVersion(1) != RkProgramVersion(2));
    }

    void attributes()
    {
        QDomDocument document;
        QDomElement element = document.createElement("project");
        RkProgramVersion(3002005).toAttribute(element, "version");
        QCOMPARE(element.attribute("version"), QString("3002005"));
        QCOMPARE(RkProgramVersion::fromAttribute(element, "version").raw(), 3002005);
        element.setAttribute("dotted", "3.2.5");
        QCOMPARE(RkProgramVersion::fromAttribute(element, "dotted").raw(), 3002005);
        QCOMPARE(RkProgramVersion::fromAttribute(element.attributes(), "dotted").raw(), 3002005);
        QCOMPARE(RkProgramVersion::fromAttribute(element, "absent").raw(), 0);
        QCOMPARE(RkProgramVersion::fromAttribute(element.attributes(), "absent").raw(), 0);
    }

    void streams()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << RkProgramVersion(3002005);
        }
        QDataStream in(bytes);
        QString text;
        in >> text;
        QCOMPARE(text, QString("3002005"));

        QString debugText;
        QDebug(&debugText) << RkProgramVersion(3002005);
        QCOMPARE(debugText.trimmed(), QString("\"3.2.5\""));
    }

    void programIdIsPlainNumber()
    {
        RkProgramID none;
        QCOMPARE(none.id(), 0u);
        const RkProgramID unitTest(4);
        QVERIFY(unitTest == 4u);
        QCOMPARE(qHash(unitTest), qHash(4u));
    }
};

RK_REGISTER_TEST(TestRkProgramVersion)
#include "TestRkProgramVersion.moc"
