#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QString>
#include <lcms2.h>

#include "RkColorProfileConverterLookupTableCache.h"

class RkColorProfileConverterCmm;

// The conversion to sRGB behind RkColorProfileConverter, over LittleCMS 2.
class RkColorProfileConverterImpl
{
public:
    RkColorProfileConverterImpl() = default;
    virtual ~RkColorProfileConverterImpl() = default;

    QImage convert(const QImage& image, const QByteArray& iccData, bool isAdobeRGB, bool* converted);
    void resetCache();

    // The profiles below belong to the caller (cmsCloseProfile, or hand them
    // to a module).
    cmsHPROFILE createSourceProfile(const QByteArray& iccData, bool isAdobeRGB) const;
    cmsHPROFILE readProfileFromByteArray(const QByteArray& bytes) const;
    cmsHPROFILE readProfileFromFile(const QString& path) const;
    cmsHPROFILE sRGBProfile() const;
    cmsHPROFILE adobeRGBProfile() const;
    bool initCmm(RkColorProfileConverterCmm* cmm, cmsHPROFILE source) const;
    QImage prepareSource(const QImage& image) const;
    static RkColorProfileConverterLookupTableKey profileKey(cmsHPROFILE profile);

    RkColorProfileConverterLookupTableCache& cache() { return myCache; }
    qint64 conversionsRun() const { return myConversionsRun; }

    // Serialises every conversion and cache reset in the process.
    static QMutex ourMutex;

private:
    cmsHPROFILE storedProfile(QByteArray& stored, const QString& resource) const;

    mutable QByteArray mySRGB;
    mutable QByteArray myAdobeRGB;
    RkColorProfileConverterLookupTableCache myCache;
    qint64 myConversionsRun = 0;
};
