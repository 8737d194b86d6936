#pragma once

#include "RkImageBackgroundPosition.h"
#include "RkModelBaseExport.h"

class RkPage;

// A page with the position of a background photo on it. The page is not owned.
class RKMODELBASE_EXPORT RkBackgroundImageTarget
{
public:
    RkBackgroundImageTarget(RkPage* page = nullptr, const RkImageBackgroundPosition& position = BUNDLE)
        : myPage(page), myPosition(position)
    {
    }
    virtual ~RkBackgroundImageTarget() = default;
    RkBackgroundImageTarget(const RkBackgroundImageTarget&) = default;
    RkBackgroundImageTarget& operator=(const RkBackgroundImageTarget&) = default;

    void setPage(RkPage* page) { myPage = page; }
    void setPosition(RkImageBackgroundPosition position) { myPosition = position; }
    RkPage* page() const { return myPage; }
    RkImageBackgroundPosition position() const { return myPosition; }

private:
    RkPage* myPage;
    RkImageBackgroundPosition myPosition;
};
