#pragma once

#include "RkImageLoaderExport.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <exiv2/exiv2.hpp>

// The common frame of the EXIF, IPTC and XMP blocks of a metadata wrapper: how
// a block merges into an opened image and how it reports a caught Exiv2 error.
class RKIMAGELOADER_EXPORT RkExiv2AbstractData
{
public:
    virtual ~RkExiv2AbstractData();
    // Merges the block's entries into the image's block of the same kind; false
    // (and nothing merged) when the image cannot write that kind.
    virtual bool mergeTo(Exiv2::Image& image) const = 0;
    virtual Exiv2::MetadataId supportedMetaData() const = 0;

    bool canWriteTo(const Exiv2::Image& image) const;
    // Writes "<context> caught exception ..." except for Exiv2's "unknown image
    // type" codes, which every file that is no photo raises.
    static void describeError(const QString& context, const Exiv2::AnyError& error);

protected:
    // Every entry of a block as key and text; an entry whose value cannot be
    // shown as text is left out.
    template <class Data>
    static QHash<QString, QString> entriesAsText(const Data& data)
    {
        QHash<QString, QString> result;
        for (const auto& datum : data) {
            try {
                result.insert(QString::fromStdString(datum.key()), QString::fromUtf8(datum.toString().c_str()));
            } catch (...) {
            }
        }
        return result;
    }

    // Every component of an entry's value read as a whole number (0 where one is not).
    template <class Datum>
    static QList<int> componentsAsInts(const Datum& datum)
    {
        QList<int> numbers;
        const long count = datum.count();
        for (long i = 0; i < count; ++i)
            numbers.append(QString::fromStdString(datum.toString(i)).toInt());
        return numbers;
    }

    // One line per entry (key, tag, type, size, value) and a closing line with
    // the block's total size under `blockName`.
    template <class Data>
    static QStringList entriesAsDebugLines(const Data& data, const QString& blockName)
    {
        QStringList lines;
        long total = 0;
        for (const auto& datum : data) {
            const char* typeName = datum.typeName();
            lines.append(QStringLiteral("%1 0x%2 %3 %4 Bytes  %5")
                             .arg(QString::fromStdString(datum.key()), QString::number(datum.tag(), 16),
                                  typeName ? QString::fromLatin1(typeName) : QStringLiteral("Unknown"),
                                  QString::number(datum.size()), QString::fromUtf8(datum.toString().c_str())));
            total += datum.size();
        }
        lines.append(QStringLiteral("%1 total size: %2 Bytes").arg(blockName).arg(total));
        return lines;
    }
};
