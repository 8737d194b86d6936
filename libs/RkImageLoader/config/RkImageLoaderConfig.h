#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

#include "RkImageLoaderExport.h"
#include "RkScalingOption.h"
#include "RkSingleton.h"

// The image library's configuration file "imageloader.xml", read once on first
// use: JPEG quality for writing, the smallest scale of production images and the
// scaling method of drawing.
class RKIMAGELOADER_EXPORT RkImageLoaderConfig : public RkSingleton<RkImageLoaderConfig>
{
    friend class RkSingleton<RkImageLoaderConfig>;

public:
    virtual ~RkImageLoaderConfig() = default;

    // Takes effect only before the first instance() call.
    static void setConfigFile(const QFileInfo& file);

    // The "compression" attribute of "jpg", -100..100; 90 when missing.
    int jpgQualityExtended() const;
    // 0..100: the quality the JPEG encoder is given.
    int jpgQuality() const;
    // "productionMaxScalePercent" of "scaling" / 100; 0 makes it ineffective.
    double scalingMinFactor() const;
    RkScalingOption scalingOption() const;

    QDomElement findDomElement(const QString& tag) const;
    static QDomDocument loadDocument(const QFileInfo& file);

protected:
    RkImageLoaderConfig();

private:
    QString attribute(const QString& tag, const QString& name, const QString& fallback) const;

    static QFileInfo& myConfigFile();
    QDomDocument myDocument;
    QDomElement myRoot;
};
