#include <QTest>

#include "RkEncoder.h"
#include "RkTestRegistry.h"

class TestRkEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("word") << "geheim" << "geheim";
        QTest::newRow("twenty") << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst";
        QTest::newRow("long") << QString("Passwort mit Leerzeichen und Ümlauten ß").repeated(5)
                              << QString("Passwort mit Leerzeichen und Ümlauten ß").repeated(5);
        // Only the low byte of each character is kept.
        QTest::newRow("euro sign") << "5€" << QString("5") + QChar(0x00AC);
        QTest::newRow("longest") << QString(999, u'x') << QString(999, u'x');
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        const RkEncoder encoder;
        const QString scrambled = encoder.encodeString(text);
        const int width = scrambled.left(2).toInt();
        QVERIFY(width >= 1 && width <= 5);
        QCOMPARE(scrambled.size(), 2 + qMax<qsizetype>(text.size(), 20) * 2 * width + 3);
        QCOMPARE(scrambled.right(3), QString::number(text.size()).rightJustified(3, u'0'));
        QCOMPARE(encoder.decodeString(scrambled), decoded);
    }

    void freshPads()
    {
        const RkEncoder encoder;
        const QString first = encoder.encodeString(QStringLiteral("hallo"));
        const QString second = encoder.encodeString(QStringLiteral("hallo"));
        QVERIFY(first != second);
        QCOMPARE(encoder.decodeString(first), QStringLiteral("hallo"));
        QCOMPARE(encoder.decodeString(second), QStringLiteral("hallo"));
        // A character above one byte widens the fields to its masked number.
        QCOMPARE(encoder.encodeString(QString(QChar(0xFFFF))).left(2), QStringLiteral("05"));
    }

    // A form written elsewhere: width 3, "Hi" masked with pads 7 and 200, fillers.
    void fixedForm()
    {
        QString form = QStringLiteral("03");
        form += QStringLiteral("007") + QString::number('H' ^ 7).rightJustified(3, u'0');
        form += QStringLiteral("200") + QString::number('i' ^ 200).rightJustified(3, u'0');
        for (int i = 0; i < 18; ++i)
            form += QStringLiteral("123045");
        form += QStringLiteral("002");
        QCOMPARE(RkEncoder().decodeString(form), QStringLiteral("Hi"));
    }

    void unreadableForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("too short") << "0100" << "";
        QTest::newRow("width no number") << "x1072101002" << "";
        QTest::newRow("count no number") << "0107210100x" << "";
        QTest::newRow("negative count") << "01072101-12" << "";
        QTest::newRow("width zero") << "00000003" << "";
        QTest::newRow("pair no number") << "01a7210002" << "";
        // Fewer pairs than counted: decoding stops where the characters end.
        QTest::newRow("runs out") << "03000079000075005" << "OK";
    }

    void unreadableForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, decoded);
        QCOMPARE(RkEncoder().decodeString(form), decoded);
    }

    void textsBeyondTheFormAreRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "RkEncoder: a text of 1000 characters does not fit the form");
        QCOMPARE(RkEncoder().encodeString(QString(1000, u'x')), QString());
    }
};

RK_REGISTER_TEST(TestRkEncoder)
#include "TestRkEncoder.moc"
