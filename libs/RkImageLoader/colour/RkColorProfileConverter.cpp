#include "RkColorProfileConverter.h"

#include "RkColorProfileConverterImpl.h"
#include "RkMetaData.h"

RkColorProfileConverter::RkColorProfileConverter() : d(std::make_unique<RkColorProfileConverterImpl>()) {}

RkColorProfileConverter::~RkColorProfileConverter() = default;

QImage RkColorProfileConverter::convert(const QImage& image, const QByteArray& iccData, bool isAdobeRGB, bool* converted)
{
    return d->convert(image, iccData, isAdobeRGB, converted);
}

QImage RkColorProfileConverter::convert(const QImage& image, const RkMetaData& metaData, bool* converted)
{
    return d->convert(image, metaData.iccData(), metaData.isAdobeRGB(), converted);
}

void RkColorProfileConverter::resetCache()
{
    d->resetCache();
}

void RkColorProfileConverter::setCacheCapacity(int tables)
{
    QMutexLocker lock(&RkColorProfileConverterImpl::ourMutex);
    d->cache().setCapacity(tables);
}

int RkColorProfileConverter::cachedTableCount() const
{
    return d->cache().size();
}

qint64 RkColorProfileConverter::conversionsRun() const
{
    QMutexLocker lock(&RkColorProfileConverterImpl::ourMutex);
    return d->conversionsRun();
}
