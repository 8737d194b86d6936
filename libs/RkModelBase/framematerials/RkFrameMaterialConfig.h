#pragma once

#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>
#include <functional>

#include "RkFrameMaterial.h"
#include "RkModelBaseExport.h"

// How one frame material looks: the visible widths of its four sides, the
// shadow gap inside it and a small sample image of the moulding from which the
// page renderer paints the frame.
//
// The sample is kept as its image file. Its pixel size comes from a function
// that can be replaced (by default the image reader's size from the file
// header), until the photo model answers that question itself.
class RKMODELBASE_EXPORT RkFrameMaterialConfig
{
public:
    using PreferredSizeFunction = std::function<QSize(const QString& path)>;

    RkFrameMaterialConfig();
    // One "material" element of the file `file`; sample names are relative to
    // the file's folder.
    RkFrameMaterialConfig(const QDomElement& element, const QFileInfo& file);
    virtual ~RkFrameMaterialConfig();
    RkFrameMaterialConfig(const RkFrameMaterialConfig&) = default;
    RkFrameMaterialConfig& operator=(const RkFrameMaterialConfig&) = default;

    RkFrameMaterial material() const { return myMaterial; }
    QMargins width() const { return myWidth; }
    QMargins padding() const { return myPadding; }
    QSize sampleSize() const { return mySampleSize; }
    // The path of the sample image; empty when the material names none.
    QString samplePath() const { return mySamplePath; }
    // Whether the sample names a readable image.
    bool hasValidSample() const;

    bool hasShadowGap() const;
    // The sample scaled so that its height is the widest side of the frame;
    // an invalid size when the sample has no usable size.
    QSize calculateSampleSize() const;
    QImage createImage() const;
    // createImage() made once per material and process.
    QImage sampleImage() const;

    static QMargins readFrameWidth(const QDomElement& element);
    static QMargins readPadding(const QDomElement& element);

    // Replaces the function that tells a sample's pixel size; an empty
    // function restores the default.
    static void setPreferredSizeFunction(PreferredSizeFunction function);
    static QSize preferredSize(const QString& path);

private:
    static QMargins readMargins(const QDomElement& element, const QString& tag);

    RkFrameMaterial myMaterial;
    QMargins myWidth;
    QMargins myPadding;
    QSize mySampleSize;
    QString mySamplePath;
};
