#include <QDomDocument>
#include <QTest>

#include "RkSVGTransformReader.h"
#include "RkTestRegistry.h"

namespace {
bool near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}
} // namespace

class TestRkSVGTransformReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("transform");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("mapped");
        QTest::newRow("empty") << "" << QPointF(3, 4) << QPointF(3, 4);
        QTest::newRow("blank only") << "   " << QPointF(3, 4) << QPointF(3, 4);
        QTest::newRow("translate x only") << "translate(7)" << QPointF(1, 1) << QPointF(8, 1);
        QTest::newRow("translate x y") << "translate(7 -2)" << QPointF(1, 1) << QPointF(8, -1);
        QTest::newRow("rotate about point") << "rotate(90 50 50)" << QPointF(50, 50) << QPointF(50, 50);
        QTest::newRow("rotate about point moves others") << "rotate(90, 50, 50)" << QPointF(60, 50) << QPointF(50, 60);
        QTest::newRow("rotate origin") << "rotate(90)" << QPointF(1, 0) << QPointF(0, 1);
        QTest::newRow("translate then scale") << "translate(10,0) scale(2)" << QPointF(1, 0) << QPointF(12, 0);
        QTest::newRow("scale then translate") << "scale(2) translate(10,0)" << QPointF(1, 0) << QPointF(22, 0);
        QTest::newRow("rotate then matrix") << "rotate(90) matrix(2,0,0,1,0,0)" << QPointF(1, 0) << QPointF(0, 2);
        QTest::newRow("matrix") << "matrix(1 2 3 4 5 6)" << QPointF(1, 1) << QPointF(9, 12);
        QTest::newRow("scale two") << "scale(2,3)" << QPointF(1, 1) << QPointF(2, 3);
        QTest::newRow("skewX") << "skewX(45)" << QPointF(0, 2) << QPointF(2, 2);
        QTest::newRow("skewY") << "skewY(45)" << QPointF(2, 0) << QPointF(2, 2);
        QTest::newRow("upper-case exponent ends") << "translate(1,0) scale(2E1)" << QPointF(0, 0) << QPointF(1, 0);
        QTest::newRow("lower-case exponent") << "scale(2e1)" << QPointF(1, 0) << QPointF(20, 0);
        QTest::newRow("scale with three numbers ends") << "translate(1) scale(1 2 3) translate(5)" << QPointF(0, 0)
                                                        << QPointF(1, 0);
        QTest::newRow("blank separated") << "translate(3 4)" << QPointF(0, 0) << QPointF(3, 4);
        QTest::newRow("comma separated") << "translate(3,4)" << QPointF(0, 0) << QPointF(3, 4);
        QTest::newRow("sign separated") << "translate(3-4)" << QPointF(0, 0) << QPointF(3, -4);
        QTest::newRow("two commas end") << "translate(1) translate(3,,4)" << QPointF(0, 0) << QPointF(1, 0);
        QTest::newRow("commas between entries") << "translate(1),,translate(2)" << QPointF(0, 0) << QPointF(3, 0);
        QTest::newRow("unknown keyword ends") << "translate(1) Scale(2) translate(5)" << QPointF(1, 0) << QPointF(2, 0);
        QTest::newRow("blank before parenthesis") << "translate (4)" << QPointF(0, 0) << QPointF(4, 0);
        QTest::newRow("missing parenthesis ends") << "translate(4" << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("decimals") << "translate(.5 -1.25)" << QPointF(0, 0) << QPointF(0.5, -1.25);
        QTest::newRow("tiny exponent is zero") << "translate(1e-50 1e50)" << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("lone sign and point are zero") << "translate(- .)" << QPointF(1, 1) << QPointF(1, 1);
        QTest::newRow("long number") << "translate(12345.678901)" << QPointF(0, 0) << QPointF(12345.678901, 0);
    }
    void parse()
    {
        QFETCH(QString, transform);
        QFETCH(QPointF, point);
        QFETCH(QPointF, mapped);
        const QPointF result = RkSVGTransformReader::parseTransformationMatrix(transform).map(point);
        QVERIFY2(near(result, mapped), qPrintable(QString("(%1, %2)").arg(result.x()).arg(result.y())));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QString>("rest");
        QTest::newRow("mixed separators") << " 1, 2 3-4+5" << QList<double>{1, 2, 3, -4, 5} << "";
        QTest::newRow("stops at letter") << "1.5 2.5)x" << QList<double>{1.5, 2.5} << ")x";
        QTest::newRow("upper-case exponent") << "3E2" << QList<double>{3} << "E2";
        QTest::newRow("exponent") << "3e2 1e-2" << QList<double>{300, 0.01} << "";
        QTest::newRow("nine digits shortcut") << "-1234.5678" << QList<double>{-1234.5678} << "";
        QTest::newRow("points") << "1.5.5" << QList<double>{1.5, 0.5} << "";
        QTest::newRow("more than eight") << "1 2 3 4 5 6 7 8 9 10" << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                         << "";
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QList<double>, numbers);
        QFETCH(QString, rest);
        const QChar* position = reinterpret_cast<const QChar*>(text.utf16());
        RkSVGTransformReader::Numbers read;
        RkSVGTransformReader::parseNumbersArray(position, read);
        QCOMPARE(read.size(), numbers.size());
        for (qsizetype i = 0; i < numbers.size(); ++i)
            QCOMPARE(read[i], numbers[i]);
        QCOMPARE(QString(position), rest);
    }

    void shortcutEqualsGeneralConversion()
    {
        // The integer shortcut must give the very value the general conversion gives.
        const QStringList texts{"0.1", "0.3", "123.456", "-99.99999", "8.1", "1234567.8", "0.0000001", "3.14159"};
        for (const QString& text : texts) {
            const QChar* position = reinterpret_cast<const QChar*>(text.utf16());
            RkSVGTransformReader::Numbers read;
            RkSVGTransformReader::parseNumbersArray(position, read);
            QCOMPARE(read.size(), 1);
            QCOMPARE(read[0], text.toDouble());
        }
    }

    void transformMatrixWalksAncestors()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><g transform=\"translate(5,5)\">"
            "<g id=\"plain\"><rect id=\"r\" transform=\"scale(2)\"/></g><rect id=\"none\"/>"
            "<rect id=\"empty\" transform=\"\"/></g></svg>")));
        const QDomElement root = document.documentElement();
        const QDomElement group = root.firstChildElement("g");
        const QDomElement rect = group.firstChildElement("g").firstChildElement("rect");
        QCOMPARE(RkSVGTransformReader::transformMatrix(rect).map(QPointF(1, 1)), QPointF(7, 7));
        const QDomElement none = group.firstChildElement("rect");
        QCOMPARE(RkSVGTransformReader::transformMatrix(none).map(QPointF(1, 1)), QPointF(6, 6));
        QVERIFY(RkSVGTransformReader::transformMatrix(root).isIdentity());
        QVERIFY(RkSVGTransformReader::transformMatrix(QDomElement()).isIdentity());
    }

    void transformMatrixOwnFirstRootIncluded()
    {
        // The element's own transform applies first, the root's last.
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray("<svg transform=\"scale(10)\"><g transform=\"translate(1,0)\">"
                                               "<path transform=\"rotate(90)\"/></g></svg>")));
        const QDomElement path = document.documentElement().firstChildElement("g").firstChildElement("path");
        QVERIFY(near(RkSVGTransformReader::transformMatrix(path).map(QPointF(1, 0)), QPointF(10, 10)));
    }
};

RK_REGISTER_TEST(TestRkSVGTransformReader)
#include "TestRkSVGTransformReader.moc"
