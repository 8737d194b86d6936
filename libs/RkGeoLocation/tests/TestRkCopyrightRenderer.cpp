#include <QTest>

#include "RkCopyrightRenderer.h"
#include "RkTestRegistry.h"

namespace {
QImage white(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 120)
                ++count;
    return count;
}
} // namespace

class TestRkCopyrightRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAndPlace()
    {
        const RkCopyrightRenderer renderer;
        QCOMPARE(renderer.copyrightText().size(), 19);
        QVERIFY(renderer.copyrightText().startsWith(QStringLiteral("\u00A9 ")));
        const QRectF label = renderer.copyrightRect(QRect(0, 0, 800, 600), 1.0);
        QCOMPARE(label.right(), 800.0 - 11.0);
        QCOMPARE(label.bottom(), 600.0 - 11.0);
        QCOMPARE(renderer.copyrightTextSize(2.0), renderer.copyrightTextSize(1.0) * 2.0);
    }

    void fullLabel()
    {
        const RkCopyrightRenderer renderer;
        QImage image = white(800, 600);
        renderer.renderCopyRight(&image, 1.0);
        const QRect label = renderer.copyrightRect(image.rect(), 1.0).toAlignedRect();
        QVERIFY(darkPixels(image, label) > 20);  // the text
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(799, 599), QColor(Qt::white));
        // Rounded ends: the label's own corner stays white.
        QCOMPARE(image.pixelColor(label.topLeft()), QColor(Qt::white));
        QVERIFY(image.pixelColor(label.center().x(), label.top() + 2) != QColor(Qt::white));
    }

    void tinyLabel()
    {
        const RkCopyrightRenderer renderer;
        QImage image = white(400, 300);
        renderer.renderCopyRight(&image, 0.05);
        const QRectF label = renderer.copyrightRect(image.rect(), 0.05);
        const QRect inside = label.toRect().adjusted(1, 1, -1, -1);
        QVERIFY(image.pixelColor(inside.left(), inside.top()) != QColor(Qt::white));  // filled, square corner
        const int y = int(label.center().y());
        QVERIFY(qGray(image.pixel(int(label.center().x()) + 1, y)) < qGray(image.pixel(int(label.left()) + 1, y)));
    }
};

RK_REGISTER_TEST(TestRkCopyrightRenderer)
#include "TestRkCopyrightRenderer.moc"
