#pragma once

#include <QObject>

#include "RkCoreExport.h"

class QPropertyAnimation;

// A value that blinks once from 0 up to 255 and back, twice, over two seconds;
// highlights a GPS track on the map and in the track list.
class RKCORE_EXPORT RkBlinkAnimation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int animationState READ animationValue WRITE setAnimationValue)

public:
    explicit RkBlinkAnimation(QObject* parent = nullptr);

    void start();
    void stop();

    int animationValue() const;
    void setAnimationValue(int value);

Q_SIGNALS:
    // Every new value of the animation, and 0 when it has finished.
    void blink(int value);

private Q_SLOTS:
    void onAnimationFinished();

private:
    int myValue = 0;
    QPropertyAnimation* myAnimation = nullptr;
};
