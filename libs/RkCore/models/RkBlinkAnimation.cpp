#include "RkBlinkAnimation.h"

#include <QPropertyAnimation>

RkBlinkAnimation::RkBlinkAnimation(QObject* parent) : QObject(parent)
{
    myAnimation = new QPropertyAnimation(this, "animationState", this);
    myAnimation->setKeyValueAt(0.0, 0);
    myAnimation->setKeyValueAt(0.25, 255);
    // 1, not 0: the closing 0 comes only at the end.
    myAnimation->setKeyValueAt(0.5, 1);
    myAnimation->setKeyValueAt(0.75, 255);
    myAnimation->setKeyValueAt(1.0, 0);
    // Queued, so that the closing blink(0) follows the last animated value.
    connect(myAnimation, &QAbstractAnimation::finished, this, &RkBlinkAnimation::onAnimationFinished,
            Qt::QueuedConnection);
}

void RkBlinkAnimation::start()
{
    myAnimation->stop();
    myAnimation->setDuration(2000);
    myAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void RkBlinkAnimation::stop()
{
    myAnimation->stop();
}

int RkBlinkAnimation::animationValue() const
{
    return myValue;
}

void RkBlinkAnimation::setAnimationValue(int value)
{
    myValue = value;
    Q_EMIT blink(value);
}

void RkBlinkAnimation::onAnimationFinished()
{
    Q_EMIT blink(0);
}
