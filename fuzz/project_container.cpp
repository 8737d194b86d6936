// Project containers (".lqfx") a user opens: the bytes as the container file,
// then its entry list and every entry read through the container's file engine.
#include <QDir>
#include <QFile>

#include "RkFuzzSupport.h"
#include "RkMonolithFile.h"
#include "RkMonolithFileEngineHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    static RkMonolithFileEngineHandler* handler = new RkMonolithFileEngineHandler;
    (void)handler;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = RkFuzzSupport::scratchFolder().filePath(QStringLiteral("project.lqfx"));
    {
        QFile container(path);
        if (!container.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        container.write(RkFuzzSupport::bytesOf(data, size));
    }
    const QString contents = path + QStringLiteral("/Contents");
    const QStringList entries = QDir(contents).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : entries.mid(0, 50)) {
        QFile entry(contents + QLatin1Char('/') + name);
        if (entry.open(QIODevice::ReadOnly))
            entry.read(1 << 20);
    }
    QFile document(contents + QStringLiteral("/data.lqf"));
    if (document.open(QIODevice::ReadOnly))
        document.readAll();
    RkMonolithFile::close(QFileInfo(path));
    QFile::remove(path);
    return 0;
}
