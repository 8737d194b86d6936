#pragma once

#include <QSharedData>
#include <memory>

#include "RkDrawableInterface.h"
#include "RkImageLoaderExport.h"

// The shared body of drawables: one representation and the placeholder flag.
class RKIMAGELOADER_EXPORT RkDrawableImpl : public QSharedData
{
public:
    explicit RkDrawableImpl(RkDrawableInterface* face) : myInterface(face) {}
    // Detaching copies: the representation is cloned (bitmaps share pixels).
    RkDrawableImpl(const RkDrawableImpl& other)
        : QSharedData(), myInterface(other.myInterface->clone()), myIsPlaceholder(other.myIsPlaceholder)
    {
    }
    RkDrawableImpl& operator=(const RkDrawableImpl&) = delete;
    virtual ~RkDrawableImpl() = default;

    virtual bool operator==(const RkDrawableImpl& other) const
    {
        return myInterface == other.myInterface && myIsPlaceholder == other.myIsPlaceholder;
    }

    std::unique_ptr<RkDrawableInterface> myInterface;
    bool myIsPlaceholder = false;
};
