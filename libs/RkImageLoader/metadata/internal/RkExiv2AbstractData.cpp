#include "RkExiv2AbstractData.h"

#include <QDebug>

RkExiv2AbstractData::~RkExiv2AbstractData() = default;

bool RkExiv2AbstractData::canWriteTo(const Exiv2::Image& image) const
{
    return (image.checkMode(supportedMetaData()) & Exiv2::amWrite) != 0;
}

void RkExiv2AbstractData::describeError(const QString& context, const Exiv2::AnyError& error)
{
    const int code = error.code();
    if (code == Exiv2::kerFileContainsUnknownImageType || code == Exiv2::kerMemoryContainsUnknownImageType)
        return;
    qWarning().noquote() << QStringLiteral("%3 caught exception with errorCode=%1 msg=%2")
                                .arg(QString::number(code), QString::fromUtf8(error.what()), context);
}
