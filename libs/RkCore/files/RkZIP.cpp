#include "RkZIP.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <quazip/JlCompress.h>
#include <quazip/quazip.h>
#include <quazip/quazipdir.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include "RkFileHandler.h"
#include "RkResourceFile.h"
#include "RkXMLLoader.h"

namespace {
// The whole of an archive entry; empty when it cannot be opened.
QByteArray readEntry(QuaZipFile& entry)
{
    if (!entry.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray content = entry.readAll();
    entry.close();
    return content;
}
} // namespace

RkZIP::RkZIP(const QFileInfo& archive) : QObject(nullptr), myZip(new QuaZip(archive.absoluteFilePath())) {}

RkZIP::~RkZIP()
{
    close();
    delete myZip;
}

void RkZIP::setFile(const QFileInfo& archive)
{
    if (!myZip->isOpen())
        myZip->setZipName(archive.absoluteFilePath());
}

bool RkZIP::open(OpenMode mode)
{
    switch (mode) {
    case Unzip:
        return myZip->open(QuaZip::mdUnzip);
    case Create:
        return myZip->open(QuaZip::mdCreate);
    case Append:
        return myZip->open(QuaZip::mdAppend);
    case Add:
        return myZip->open(QuaZip::mdAdd);
    }
    return false;
}

void RkZIP::close()
{
    if (myZip->isOpen())
        myZip->close();
}

int RkZIP::getZIPError() const
{
    return myZip->getZipError();
}

QStringList RkZIP::getFileNameList() const
{
    return myZip->getFileNameList();
}

QuaZipDir RkZIP::rootDir() const
{
    return QuaZipDir(myZip);
}

QByteArray RkZIP::fileContent(const QString& name)
{
    if (!myZip->setCurrentFile(name, QuaZip::csSensitive)) {
        qWarning().noquote() << QStringLiteral("unable to find file %1. Error: %2").arg(name).arg(getZIPError());
        return QByteArray();
    }
    QuaZipFile entry(myZip);
    return readEntry(entry);
}

QDomElement RkZIP::readXml(const QString& name)
{
    const QByteArray content = fileContent(name);
    if (content.isEmpty())
        return QDomElement();
    return RkXMLLoader::parse(createSymbolicName(name), content).documentElement();
}

QImage RkZIP::readImage(const QString& name, const char* format)
{
    const QString hint = format ? QString::fromUtf8(format) : guessFormatFromFileSuffix(name);
    return toImage(fileContent(name), hint);
}

QImage RkZIP::toImage(const QByteArray& bytes, const QString& format) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    // The format is a hint; when it does not fit, the content decides.
    QImageReader reader(&buffer, format.toLatin1());
    QImage image = reader.read();
    if (image.isNull() && buffer.seek(0)) {
        QImageReader byContent(&buffer);
        image = byContent.read();
    }
    return image;
}

QString RkZIP::guessFormatFromFileSuffix(const QString& name) const
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot);
}

QString RkZIP::createSymbolicName(const QString& name) const
{
    return myZip->getZipName() + QLatin1Char(':') + name;
}

bool RkZIP::unzipToDir(const QDir& target, QStringList* names)
{
    return unzip(target, names, false);
}

bool RkZIP::unzipToDirFlat(const QDir& target, QStringList* names)
{
    return unzip(target, names, true);
}

bool RkZIP::unzip(const QDir& target, QStringList* names, bool flat)
{
    if (!myZip->open(QuaZip::mdUnzip)) {
        qWarning().noquote()
            << QStringLiteral("-- could not open %1. QuaZip error: %2").arg(myZip->getZipName()).arg(getZIPError());
        return false;
    }
    const qint64 total = myZip->getEntriesCount();
    qint64 count = 0;
    bool result = true;
    const QString folder = QDir::cleanPath(target.absolutePath());

    for (bool more = myZip->goToFirstFile(); more; more = myZip->goToNextFile()) {
        QuaZipFile entry(myZip);
        if (!entry.open(QIODevice::ReadOnly))
            continue;
        const QString name = myZip->getCurrentFileName();
        const QString relative = flat ? QFileInfo(name).fileName() : name;
        const QString targetPath = target.path() + QLatin1Char('/') + relative;

        // Nothing may be written outside the target folder: no absolute
        // names, no way up, no detour through a link to somewhere else.
        const QString cleaned = QDir::cleanPath(folder + QLatin1Char('/') + relative);
        if ((!flat && QDir::isAbsolutePath(name)) || cleaned == folder
            || !RkFileHandler::isPathInFolder(cleaned, folder)) {
            entry.close();
            continue;
        }
        const QString parent = QFileInfo(targetPath).absolutePath();
        if (!flat && !QDir().mkpath(parent)) {
            entry.close();
            result = false;
            break;
        }
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        if (!canonicalFolder.isEmpty() && canonicalParent != canonicalFolder
            && !RkFileHandler::isPathInFolder(canonicalParent, canonicalFolder)) {
            entry.close();
            continue;
        }

        // A link already standing at the entry's place would redirect the write
        // to wherever it points: the entry replaces the link instead.
        if (QFileInfo(targetPath).isSymLink() && !QFile::remove(targetPath)) {
            entry.close();
            continue;
        }
        QFile out(targetPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(entry.readAll());
            out.flush(); // or closing would touch the times again
            QuaZipFileInfo64 info;
            if (myZip->getCurrentFileInfo(&info)) {
                out.setFileTime(info.dateTime, QFileDevice::FileModificationTime);
                out.setFileTime(info.dateTime, QFileDevice::FileBirthTime);
            }
            out.close();
            ++count;
            emit unzipProgress(count, total);
        }
        if (names)
            names->append(QFileInfo(targetPath).absoluteFilePath());
        entry.close();
    }
    myZip->close();
    return result;
}

RkZIP* RkZIP::openZipFile(const RkResourceFile& resource)
{
    const QFileInfo archive = resource.fileInfo(false, QString());
    auto* zip = new RkZIP(archive);
    if (!zip->open(Unzip)) {
        qWarning().noquote()
            << QStringLiteral("unable to open file %1: %2").arg(archive.absoluteFilePath()).arg(zip->getZIPError());
        delete zip;
        return nullptr;
    }
    return zip;
}

QByteArray RkZIP::fileContent(const QFileInfo& archive, const QString& name)
{
    QuaZipFile entry(archive.absoluteFilePath(), name, QuaZip::csInsensitive);
    return readEntry(entry);
}

bool RkZIP::zipFile(const QFileInfo& file, const QFileInfo& archive)
{
    return JlCompress::compressFile(archive.absoluteFilePath(), file.absoluteFilePath());
}

bool RkZIP::zipFiles(const QStringList& paths, const QFileInfo& archive)
{
    return JlCompress::compressFiles(archive.absoluteFilePath(), paths);
}

bool RkZIP::zipFiles(const QList<QFileInfo>& files, const QFileInfo& archive)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const QFileInfo& file : files)
        paths.append(file.absoluteFilePath());
    return zipFiles(paths, archive);
}
