#pragma once

#include "RkImageLoaderExport.h"
#include "RkInitializerAbstract.h"

// The image library's part of start-up: sets the image readers' memory limit.
class RKIMAGELOADER_EXPORT RkImageLoaderInitializer : public RkInitializerAbstract
{
public:
    // Large enough for every real photo (2 GiB of decoded pixels is about 500
    // megapixels), small enough that a crafted file declaring a gigantic image
    // cannot make the process allocate tens of gigabytes.
    static constexpr int ALLOCATION_LIMIT_MB = 2048;

    RkImageLoaderInitializer();

    void setup(RkInitializerOption option) override;
    void teardown() override;

    static RkImageLoaderInitializer me;
};
