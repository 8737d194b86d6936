#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <initializer_list>

#include "RkImageLoaderExport.h"
#include "RkMediaFormat.h"

// An ordered list of formats with the filters and extension lists of file
// dialogs. All constructors but the initializer-list one keep each format once.
class RKIMAGELOADER_EXPORT RkMediaFormatList : public QList<RkMediaFormat>
{
public:
    RkMediaFormatList() = default;
    RkMediaFormatList(std::initializer_list<RkMediaFormat> formats) : QList<RkMediaFormat>(formats) {}
    RkMediaFormatList(const QList<RkMediaFormat>& formats);
    RkMediaFormatList(const QList<QString>& extensions);
    RkMediaFormatList(const QList<QByteArray>& extensions);
    virtual ~RkMediaFormatList() = default;
    RkMediaFormatList(const RkMediaFormatList&) = default;
    RkMediaFormatList& operator=(const RkMediaFormatList&) = default;

    void insertOnlyOnce(const RkMediaFormat& format);
    // Each extension once, lower case and then upper case.
    QStringList fileExtensions() const;
    QStringList fileExtensionFilters() const;
    QString createFileFilterString() const;
    RkMediaFormat formatByExtensionFilter(const QString& entry) const;
    // Priority order (PNG, JPEG, SVG, others), then the preferred format first.
    void sort(const RkMediaFormat& preferred);
};

RKIMAGELOADER_EXPORT bool compareImageFileFormat(const RkMediaFormat& a, const RkMediaFormat& b);
