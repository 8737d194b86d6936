#pragma once

#include <QString>
#include <QUrl>

#include "RkImageLoaderExport.h"

// One frame of a video; -1 when no frame is chosen. Operators that make a new
// index turn any negative result into -1; the in-place ones keep the number.
class RKIMAGELOADER_EXPORT RkVideoFrameIndex
{
public:
    RkVideoFrameIndex() = default;
    RkVideoFrameIndex(int frame) : myFrame(frame >= 0 ? frame : -1) {}
    virtual ~RkVideoFrameIndex() = default;
    RkVideoFrameIndex(const RkVideoFrameIndex&) = default;
    RkVideoFrameIndex& operator=(const RkVideoFrameIndex&) = default;

    int frame() const { return myFrame; }
    bool isValid() const { return myFrame >= 0; }

    bool operator==(const RkVideoFrameIndex& x) const { return myFrame == x.myFrame; }
    bool operator!=(const RkVideoFrameIndex& x) const { return myFrame != x.myFrame; }
    bool operator<(const RkVideoFrameIndex& x) const { return myFrame < x.myFrame; }
    bool operator<=(const RkVideoFrameIndex& x) const { return myFrame <= x.myFrame; }
    bool operator>(const RkVideoFrameIndex& x) const { return myFrame > x.myFrame; }
    bool operator>=(const RkVideoFrameIndex& x) const { return myFrame >= x.myFrame; }

    RkVideoFrameIndex operator-() const { return RkVideoFrameIndex(-myFrame); }
    RkVideoFrameIndex operator+(const RkVideoFrameIndex& x) const { return RkVideoFrameIndex(myFrame + x.myFrame); }
    RkVideoFrameIndex operator-(const RkVideoFrameIndex& x) const { return RkVideoFrameIndex(myFrame - x.myFrame); }
    RkVideoFrameIndex operator*(int factor) const { return RkVideoFrameIndex(myFrame * factor); }
    RkVideoFrameIndex operator/(int divisor) const { return RkVideoFrameIndex(myFrame / divisor); }
    RkVideoFrameIndex operator%(int divisor) const { return RkVideoFrameIndex(myFrame % divisor); }
    int operator/(const RkVideoFrameIndex& divisor) const { return myFrame / divisor.myFrame; }

    RkVideoFrameIndex& operator+=(const RkVideoFrameIndex& x) { myFrame += x.myFrame; return *this; }
    RkVideoFrameIndex& operator+=(int x) { myFrame += x; return *this; }
    RkVideoFrameIndex& operator-=(const RkVideoFrameIndex& x) { myFrame -= x.myFrame; return *this; }
    RkVideoFrameIndex& operator*=(int factor) { myFrame *= factor; return *this; }
    RkVideoFrameIndex& operator/=(int divisor) { myFrame /= divisor; return *this; }
    RkVideoFrameIndex& operator%=(int divisor) { myFrame %= divisor; return *this; }

    // Adds the query item "frame"; an invalid index leaves the URL alone.
    void addToUrl(QUrl& url) const;
    static RkVideoFrameIndex extractFromUrl(const QUrl& url);
    // clip -> clip-12 for frame 12; an invalid index leaves the name alone.
    void addToFilename(QString& name) const;

private:
    int myFrame = -1;
};
