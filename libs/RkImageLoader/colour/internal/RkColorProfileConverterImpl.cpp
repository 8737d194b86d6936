#include "RkColorProfileConverterImpl.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "RkColorProfileConverterCmm.h"

QMutex RkColorProfileConverterImpl::ourMutex;

QImage RkColorProfileConverterImpl::convert(const QImage& image, const QByteArray& iccData, bool isAdobeRGB,
                                            bool* converted)
{
    QMutexLocker lock(&ourMutex);
    cmsHPROFILE source = createSourceProfile(iccData, isAdobeRGB);
    const RkColorProfileConverterLookupTableKey key = source ? profileKey(source) : RkColorProfileConverterLookupTableKey();
    auto cmm = std::make_unique<RkColorProfileConverterCmm>();
    bool ok = initCmm(cmm.get(), source);
    if (!ok) {
        if (converted)
            *converted = false;
        return image.copy();
    }
    const QImage prepared = prepareSource(image);
    const RkColorProfileConverterLookupTable table = myCache.findLookupTable(key, cmm.get());
    // Without a table nothing would be converted: say so rather than hand the
    // unconverted colours back as converted.
    if (!table.hasMemory()) {
        qWarning() << "no memory for the colour table of a profile; image left unconverted";
        if (converted)
            *converted = false;
        return image.copy();
    }
    const qint64 before = table.conversionsRun();
    const QImage result = table.convertImage(prepared, cmm.get());
    myConversionsRun += table.conversionsRun() - before;
    cmm.reset();
    myCache.updateLookupTable(key, table);
    if (converted)
        *converted = true;
    return result;
}

void RkColorProfileConverterImpl::resetCache()
{
    QMutexLocker lock(&ourMutex);
    myCache.reset();
}

cmsHPROFILE RkColorProfileConverterImpl::createSourceProfile(const QByteArray& iccData, bool isAdobeRGB) const
{
    if (!iccData.isEmpty())
        return readProfileFromByteArray(iccData);
    if (isAdobeRGB)
        return adobeRGBProfile();
    return nullptr;
}

cmsHPROFILE RkColorProfileConverterImpl::readProfileFromByteArray(const QByteArray& bytes) const
{
    if (bytes.isEmpty())
        return nullptr;
    cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.constData(), static_cast<cmsUInt32Number>(bytes.size()));
    if (!profile)
        return nullptr;
    // The identifier the profile carries may be missing or wrong: the key is
    // always the digest computed over the profile itself.
    if (!cmsMD5computeID(profile)) {
        cmsCloseProfile(profile);
        return nullptr;
    }
    return profile;
}

cmsHPROFILE RkColorProfileConverterImpl::readProfileFromFile(const QString& path) const
{
    QFile file(path);
    if (!file.exists()) {
        qWarning() << QStringLiteral(" file %1 does not exist").arg(path).toLocal8Bit().constData();
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << QStringLiteral(" Unable to open file %1").arg(path).toLocal8Bit().constData();
        return nullptr;
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty()) {
        qWarning() << QStringLiteral(" Unable to readAll() from file %1. QByteArray is nullptr. fileSize=%2")
                          .arg(path)
                          .arg(file.size())
                          .toLocal8Bit()
                          .constData();
        return nullptr;
    }
    return readProfileFromByteArray(content);
}

cmsHPROFILE RkColorProfileConverterImpl::storedProfile(QByteArray& stored, const QString& resource) const
{
    if (stored.isEmpty()) {
        const QString path = QFileInfo(resource).absoluteFilePath();
        cmsHPROFILE profile = readProfileFromFile(path);
        if (!profile) {
            qWarning().noquote() << QStringLiteral("could not load file: ") + path;
            return nullptr;
        }
        cmsCloseProfile(profile);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            stored = file.readAll();
    }
    return readProfileFromByteArray(stored);
}

cmsHPROFILE RkColorProfileConverterImpl::sRGBProfile() const
{
    return storedProfile(mySRGB, QStringLiteral(":/sRGB_Color_Space_Profile.icc"));
}

cmsHPROFILE RkColorProfileConverterImpl::adobeRGBProfile() const
{
    return storedProfile(myAdobeRGB, QStringLiteral(":/compatibleWithAdobeRGB1998.icc"));
}

bool RkColorProfileConverterImpl::initCmm(RkColorProfileConverterCmm* cmm, cmsHPROFILE source) const
{
    if (!cmm->addTransform(source))
        return false;
    if (!cmm->addTransform(sRGBProfile()))
        return false;
    return cmm->begin();
}

QImage RkColorProfileConverterImpl::prepareSource(const QImage& image) const
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

RkColorProfileConverterLookupTableKey RkColorProfileConverterImpl::profileKey(cmsHPROFILE profile)
{
    cmsUInt8Number id[16] = {};
    cmsGetHeaderProfileID(profile, id);
    quint32 words[4];
    for (int w = 0; w < 4; ++w)
        words[w] = (quint32(id[4 * w]) << 24) | (quint32(id[4 * w + 1]) << 16) | (quint32(id[4 * w + 2]) << 8)
                   | quint32(id[4 * w + 3]);
    return RkColorProfileConverterLookupTableKey(words[0], words[1], words[2], words[3]);
}
