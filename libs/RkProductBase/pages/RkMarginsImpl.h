#pragma once

#include <QSharedData>

// The four margins that handles of RkMargins share.
class RkMarginsImpl : public QSharedData
{
public:
    RkMarginsImpl(int top, int bottom, int left, int right) : myTop(top), myBottom(bottom), myLeft(left), myRight(right)
    {
    }

    const int myTop;
    const int myBottom;
    const int myLeft;
    const int myRight;
};
