#include "RkMediaFormatList.h"

#include <algorithm>

RkMediaFormatList::RkMediaFormatList(const QList<RkMediaFormat>& formats)
{
    for (const RkMediaFormat& format : formats)
        insertOnlyOnce(format);
}

RkMediaFormatList::RkMediaFormatList(const QList<QString>& extensions)
{
    for (const QString& extension : extensions)
        insertOnlyOnce(RkMediaFormat(extension));
}

RkMediaFormatList::RkMediaFormatList(const QList<QByteArray>& extensions)
{
    for (const QByteArray& extension : extensions)
        insertOnlyOnce(RkMediaFormat(extension));
}

void RkMediaFormatList::insertOnlyOnce(const RkMediaFormat& format)
{
    for (const RkMediaFormat& existing : std::as_const(*this))
        if (existing.fileFormatEnum() == format.fileFormatEnum())
            return;
    append(format);
}

QStringList RkMediaFormatList::fileExtensions() const
{
    QStringList result;
    for (const RkMediaFormat& format : *this) {
        for (const QString& extension : format.fileExtensions()) {
            if (result.contains(extension))
                continue;
            result.append(extension.toLower());
            result.append(extension.toUpper());
        }
    }
    return result;
}

QStringList RkMediaFormatList::fileExtensionFilters() const
{
    QStringList result;
    for (const RkMediaFormat& format : *this)
        for (const QString& filter : format.fileExtensionFilters())
            if (!result.contains(filter))
                result.append(filter);
    return result;
}

QString RkMediaFormatList::createFileFilterString() const
{
    QStringList entries;
    for (const RkMediaFormat& format : *this)
        entries.append(format.fileExtensionFilterEntry());
    return entries.join(QStringLiteral(";;"));
}

RkMediaFormat RkMediaFormatList::formatByExtensionFilter(const QString& entry) const
{
    for (const RkMediaFormat& format : *this)
        if (format.fileExtensionFilterEntry() == entry)
            return format;
    return RkMediaFormat();
}

void RkMediaFormatList::sort(const RkMediaFormat& preferred)
{
    std::sort(begin(), end(), compareImageFileFormat);
    for (qsizetype i = 1; i < size(); ++i) {
        if (at(i).fileFormatEnum() == preferred.fileFormatEnum()) {
            move(i, 0);
            break;
        }
    }
}

bool compareImageFileFormat(const RkMediaFormat& a, const RkMediaFormat& b)
{
    return a.priority() < b.priority();
}
