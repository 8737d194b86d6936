// Zip archives from downloads and resource packages: listed, every entry read,
// and unpacked into a folder of its own.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RkFuzzSupport.h"
#include "RkZIP.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = RkFuzzSupport::scratchFolder().filePath(QStringLiteral("archive.zip"));
    {
        QFile archive(path);
        if (!archive.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        archive.write(RkFuzzSupport::bytesOf(data, size));
    }
    {
        RkZIP zip{QFileInfo(path)};
        if (zip.open(RkZIP::Unzip)) {
            const QStringList names = zip.getFileNameList();
            for (const QString& name : names.mid(0, 50))
                zip.fileContent(name);
            zip.close();
        }
    }
    {
        QTemporaryDir target(RkFuzzSupport::scratchFolder().filePath(QStringLiteral("unpacked-XXXXXX")));
        RkZIP zip{QFileInfo(path)};
        zip.unzipToDir(QDir(target.path()));
    }
    QFile::remove(path);
    return 0;
}
