#include <QTest>
#include <QVariant>

#include "RkNamedColorList.h"
#include "RkTestRegistry.h"

class TestRkNamedColorList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namedColor()
    {
        const RkNamedColor red(Qt::red);
        QCOMPARE(red.name(), QString("#ff0000"));
        QVERIFY(red.isValid());
        QVERIFY(!RkNamedColor(QColor()).isValid());
        const RkNamedColor signal(Qt::red, "Signalrot");
        QVERIFY(!(red == signal));
        QVERIFY(!(red < signal) && !(signal < red));
        QVERIFY(RkNamedColor(Qt::blue) < red); // ff0000ff below ffff0000
        QVERIFY(RkNamedColor(QColor(255, 0, 0, 10)) < RkNamedColor(Qt::blue)); // alpha is the top byte
    }

    void listKeepsOrderAndTravelsInVariants()
    {
        const RkNamedColorList palette{RkNamedColor(Qt::white, "Weiß"), RkNamedColor(Qt::black, "Schwarz")};
        QCOMPARE(palette.size(), 2);
        QCOMPARE(palette.at(0).name(), QString("Weiß"));
        QCOMPARE(palette.at(1).color(), QColor(Qt::black));
        const QVariant variant = QVariant::fromValue(palette);
        QCOMPARE(variant.value<RkNamedColorList>(), palette);
    }
};

RK_REGISTER_TEST(TestRkNamedColorList)
#include "TestRkNamedColorList.moc"
