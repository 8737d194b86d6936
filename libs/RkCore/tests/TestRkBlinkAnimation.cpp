#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include "RkBlinkAnimation.h"
#include "RkTestRegistry.h"

namespace {
QList<int> values(const QSignalSpy& spy)
{
    QList<int> result;
    for (const auto& arguments : spy)
        result.append(arguments.at(0).toInt());
    return result;
}
} // namespace

class TestRkBlinkAnimation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The animation is driven to chosen times so that the key values are exact.
    void keyValuesAndClosingBlink()
    {
        RkBlinkAnimation blinker;
        QSignalSpy spy(&blinker, &RkBlinkAnimation::blink);
        auto* animation = blinker.findChild<QPropertyAnimation*>();
        QVERIFY(animation);
        blinker.start();
        QCOMPARE(animation->duration(), 2000);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        animation->pause();
        spy.clear();

        for (int time : {250, 500, 750, 1000, 1250, 1500, 1750})
            animation->setCurrentTime(time);
        QCOMPARE(values(spy), (QList<int>{127, 255, 128, 1, 128, 255, 127}));
        QCOMPARE(blinker.animationValue(), 127);

        spy.clear();
        animation->resume();
        animation->setCurrentTime(2000);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(values(spy), QList<int>{0});
        // The closing notification arrives through the event loop.
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(values(spy), (QList<int>{0, 0}));
        // The animation object stays for the next start.
        QCOMPARE(blinker.findChild<QPropertyAnimation*>(), animation);
    }

    void restartBeginsAtZero()
    {
        RkBlinkAnimation blinker;
        auto* animation = blinker.findChild<QPropertyAnimation*>();
        blinker.start();
        animation->setCurrentTime(700);
        QCOMPARE(blinker.animationValue(), 153);
        QSignalSpy spy(&blinker, &RkBlinkAnimation::blink);
        blinker.start();
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->currentTime(), 0);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toInt(), 0);
        blinker.stop();
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    }

    void realRunEndsWithTwoZeros()
    {
        RkBlinkAnimation blinker;
        auto* animation = blinker.findChild<QPropertyAnimation*>();
        QSignalSpy spy(&blinker, &RkBlinkAnimation::blink);
        blinker.start();
        QTRY_COMPARE_WITH_TIMEOUT(animation->state(), QAbstractAnimation::Stopped, 5000);
        QTRY_VERIFY(spy.count() >= 2 && values(spy).mid(spy.count() - 2) == (QList<int>{0, 0}));
        // Real timer ticks: up near 255, a dip near 1 at one second, up again, 0 at the end.
        const QList<int> got = values(spy);
        QVERIFY(*std::min_element(got.begin(), got.end()) >= 0);
        QVERIFY(*std::max_element(got.begin(), got.end()) <= 255);
        const auto high = [](int v) { return v > 200; };
        const auto first = std::find_if(got.begin(), got.end(), high);
        const auto last = std::find_if(got.rbegin(), got.rend(), high).base() - 1;
        QVERIFY(first != got.end() && last > first);
        QVERIFY(*std::min_element(first, last) < 60);
        QVERIFY(*std::min_element(first, last) >= 1);
    }

    void propertyByNameAndSlotByNameBlink()
    {
        RkBlinkAnimation blinker;
        QSignalSpy spy(&blinker, &RkBlinkAnimation::blink);
        QVERIFY(blinker.setProperty("animationState", 42));
        QCOMPARE(values(spy), QList<int>{42});
        QCOMPARE(blinker.property("animationState").toInt(), 42);
        QVERIFY(QMetaObject::invokeMethod(&blinker, "onAnimationFinished"));
        QCOMPARE(values(spy), (QList<int>{42, 0}));
        QCOMPARE(blinker.animationValue(), 42); // the closing blink does not change the value
    }
};

RK_REGISTER_TEST(TestRkBlinkAnimation)
#include "TestRkBlinkAnimation.moc"
