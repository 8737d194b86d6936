#include <QBuffer>
#include <QRegularExpression>
#include <QTest>
#include <QtConcurrent>

#include "RkNamedColor.h"
#include "RkTestRegistry.h"

class TestRkNamedColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueBehaviour()
    {
        QCOMPARE(RkNamedColor(Qt::red).name(), QString("#ff0000"));
        const RkNamedColor a(Qt::red, "Rot");
        const RkNamedColor b(Qt::red, "Signalrot");
        QVERIFY(a != b);
        QVERIFY(!(a < b) && !(b < a));
        QVERIFY(a == RkNamedColor(QColor(255, 0, 0), "Rot"));
    }

    void drawColorPreview()
    {
        const QImage image = RkNamedColor::drawColorPreview(QColor(0, 128, 255), QSize(14, 25), QSize(12, 12));
        QCOMPARE(image.size(), QSize(14, 25));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the row above the square stays clear
        QCOMPARE(image.pixelColor(0, 1), QColor(0, 128, 255));
        QCOMPARE(image.pixelColor(6, 7), QColor(0, 128, 255));
        QCOMPARE(image.pixelColor(12, 13), QColor(0, 128, 255)); // the pen's outline
        QCOMPARE(qAlpha(image.pixel(13, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 24)), 0);
    }

    void base64EncodedImage()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30));
        const QString text = RkNamedColor::base64EncodedImage(image, "png");
        const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
        QVERIFY(bytes.startsWith("\x89PNG"));
        QImage decoded;
        QVERIFY(decoded.loadFromData(bytes, "png"));
        QCOMPARE(decoded.pixelColor(2, 1), QColor(10, 20, 30));
    }

    void renderColorPreviewHTML()
    {
        static const QRegularExpression element(
            "^<img src=\"data:image/png;base64, ([A-Za-z0-9+/=]+)\" width=\"14\" height=\"25\" align=\"middle\" >$");
        const QString first = RkNamedColor::renderColorPreviewHTML(QColor(Qt::green));
        const QRegularExpressionMatch match = element.match(first);
        QVERIFY2(match.hasMatch(), qPrintable(first));
        QImage swatch;
        QVERIFY(swatch.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "png"));
        QCOMPARE(swatch.size(), QSize(14, 25));
        QCOMPARE(swatch.pixelColor(5, 5), QColor(Qt::green));

        // The second call hands out the kept text without drawing again.
        const QString second = RkNamedColor::renderColorPreviewHTML(QColor(Qt::green));
        QCOMPARE(second, first);
        QVERIFY(second.constData() == first.constData());
        const QString other = RkNamedColor::renderColorPreviewHTML(QColor(Qt::blue));
        QVERIFY(other != first);
    }

    void renderColorPreviewHTMLFromManyThreads()
    {
        const QList<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        QMap<QRgb, QString> expected;
        for (const QColor& color : colors)
            expected.insert(color.rgba(), RkNamedColor::renderColorPreviewHTML(color));
        QList<int> runs(400);
        for (int i = 0; i < runs.size(); ++i)
            runs[i] = i;
        const QList<bool> results = QtConcurrent::blockingMapped(runs, [&](int i) {
            const QColor color = colors.at(i % colors.size());
            return RkNamedColor::renderColorPreviewHTML(color) == expected.value(color.rgba());
        });
        QVERIFY(!results.contains(false));
    }
};

RK_REGISTER_TEST(TestRkNamedColor)
#include "TestRkNamedColor.moc"
