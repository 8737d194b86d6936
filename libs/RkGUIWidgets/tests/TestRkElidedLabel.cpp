#include <QTest>

#include "RkElidedLabel.h"
#include "RkTestRegistry.h"

class TestRkElidedLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elidesToItsWidth()
    {
        const QString full = QStringLiteral("Rundweg um den Großen Plöner See");
        RkElidedLabel label(full, nullptr);
        label.resize(label.fontMetrics().horizontalAdvance(full) * 2 + 40, 30);
        label.elide();
        QCOMPARE(label.text(), full);
        QCOMPARE(label.toolTip(), full);

        label.resize(label.fontMetrics().horizontalAdvance(full) / 2, 30);
        label.elide();
        QVERIFY(label.text().endsWith(QStringLiteral("…")));
        QVERIFY(label.text().size() < full.size());
        QCOMPARE(label.originalText(), full);
        QCOMPARE(label.toolTip(), full);

        label.setType(Qt::ElideLeft);
        QVERIFY(label.text().startsWith(QStringLiteral("…")));

        // A resize of the shown label elides again by itself, shortly after.
        label.setType(Qt::ElideRight);
        label.show();
        label.resize(label.fontMetrics().horizontalAdvance(full) * 2 + 40, 30);
        QTRY_COMPARE(label.text(), full);
        QCOMPARE(label.sizeHint().width(), 30);
    }

    void animationOverlay_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("alpha");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("half way") << 200 << 100;
        QTest::newRow("full") << 511 << 255;
        QTest::newRow("out of range") << 600 << 0;
    }
    void animationOverlay()
    {
        QFETCH(int, state);
        QFETCH(int, alpha);
        RkElidedLabel label(QString(), nullptr);
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::white);
        label.setPalette(palette);
        label.resize(40, 20);
        label.setAnimationState(state);
        QCOMPARE(label.animationState(), state);
        const QColor shown = label.grab().toImage().pixelColor(20, 10);
        const int expected = qRound(255 * (255 - alpha) / 255.0 + 127 * alpha / 255.0);
        QVERIFY2(qAbs(shown.red() - expected) <= 1, qPrintable(QString::number(shown.red())));
        QCOMPARE(shown.red(), shown.blue());
    }
};

RK_REGISTER_TEST(TestRkElidedLabel)
#include "TestRkElidedLabel.moc"
