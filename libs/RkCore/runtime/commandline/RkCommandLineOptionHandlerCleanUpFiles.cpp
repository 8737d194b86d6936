#include "RkCommandLineOptionHandlerCleanUpFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <cstdlib>

#include "RkBasisSettings.h"
#include "RkDirectoryConfig.h"
#include "RkDirectoryName.h"
#include "RkFileHandler.h"
#include "RkInitializer.h"

void RkCommandLineOptionHandlerCleanUpFiles::optionUsed(const QString& value)
{
    RkInitializer::instance()->setup(3);
    cleanUp(value);
    RkInitializer::instance()->teardown();
    std::exit(0);
}

bool RkCommandLineOptionHandlerCleanUpFiles::cleanUp(const QString& value) const
{
    if (value.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0) {
        deleteThis(RkBasisSettings::instance()->temporaryDirectory(), true);
        deleteThis(RkDirectoryConfig::instance()->writeableResourcePath(), false);
        return true;
    }
    if (value.compare(QLatin1String("addons"), Qt::CaseInsensitive) == 0) {
        deleteAddOns();
        return true;
    }
    qWarning("Invalid Argument");
    return false;
}

void RkCommandLineOptionHandlerCleanUpFiles::deleteThis(const QString& path, bool keepFolder) const
{
    RkFileHandler::recursiveRemove(QDir(path), keepFolder);
}

void RkCommandLineOptionHandlerCleanUpFiles::deleteAddOns() const
{
    const QString base = RkDirectoryConfig::instance()->addOnsBasePath();
    const RkDirectoryNameEnum kinds[] = {DIRECTORY_DECORATIONS,       DIRECTORY_STYLES,       DIRECTORY_BACKGROUNDS,
                                         DIRECTORY_BOXSTYLES,         DIRECTORY_LAYOUTCOLLECTIONS,
                                         DIRECTORY_SVG_CALENDARS,     DIRECTORY_SVG_TEMPLATES,
                                         DIRECTORY_SVG_PLAYING_CARDS};
    for (const RkDirectoryNameEnum kind : kinds) {
        const QDir kindDir(base + RkDirectoryName::name(kind));
        if (!kindDir.exists())
            continue;
        // The user's own design elements live in folders whose path holds "USER".
        const QFileInfoList subFolders =
            kindDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
        for (const QFileInfo& folder : subFolders)
            if (!folder.absoluteFilePath().contains(QLatin1String("USER")))
                deleteThis(folder.absoluteFilePath(), false);
        if (kindDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            deleteThis(kindDir.absolutePath(), false);
    }
    deleteThis(RkDirectoryConfig::instance()->pathInWritableBasePath(QStringLiteral("addons")), false);
}
