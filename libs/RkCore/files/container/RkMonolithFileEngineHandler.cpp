#include "RkMonolithFileEngineHandler.h"

#include <QtCore/private/qabstractfileengine_p.h>

#include <atomic>
#include <sys/stat.h>

#include "RkMonolithFile.h"
#include "RkMonolithFileEngine.h"

namespace {

std::atomic<bool> theAutoVacuum{false};

// Asked by the framework for every path; uses no framework file class itself, since
// those would ask the handlers again.
bool isExistingDirectory(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

// The framework's side of the handler: registered while it exists.
class RkMonolithFileEngineHandler::Registration : public QAbstractFileEngineHandler
{
public:
    QAbstractFileEngine* create(const QString& fileName) const override
    {
        const QPair<QString, QString> split = splitPathAndFile(fileName);
        if (split.first.isEmpty())
            return nullptr;
        return new RkMonolithFileEngine(fileName, split.first, split.second);
    }
};

RkMonolithFileEngineHandler::RkMonolithFileEngineHandler()
    : myRegistration(std::make_unique<Registration>())
{
}

RkMonolithFileEngineHandler::~RkMonolithFileEngineHandler()
{
    myRegistration.reset();
    closeDatabases();
}

QPair<QString, QString> RkMonolithFileEngineHandler::splitPathAndFile(const QString& path)
{
    static const QString extension = QStringLiteral(".lqfx");
    static const QString magicFolder = QStringLiteral("Contents");
    static const QString magicString = extension + u'/' + magicFolder;
    const qsizetype found = path.indexOf(magicString);
    if (found < 0)
        return {};
    const QString rest = path.mid(found + magicString.size());
    if (!rest.isEmpty() && !rest.startsWith(u'/'))
        return {};
    const QString container = path.left(found + extension.size());
    if (isExistingDirectory(container))
        return {};
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    return {container, parts.isEmpty() ? QString() : parts.last()};
}

void RkMonolithFileEngineHandler::close(const QFileInfo& fileInfo)
{
    RkMonolithFileEngine(QString(), fileInfo.absoluteFilePath(), QString()).closeDatabase();
}

void RkMonolithFileEngineHandler::closeAll()
{
    RkMonolithFileEngine::closeAll();
}

void RkMonolithFileEngineHandler::closeDatabases()
{
    RkMonolithFile::closeAll();
    RkMonolithFile::deleteTempFiles();
}

void RkMonolithFileEngineHandler::applyAutoVacuum(const QString& path)
{
    const QPair<QString, QString> split = splitPathAndFile(path);
    if (split.first.isEmpty())
        return;
    RkMonolithFileEngine(QString(), split.first, QString()).applyAutoVacuum();
}

void RkMonolithFileEngineHandler::setAutoVacuum(bool on)
{
    theAutoVacuum = on;
}

bool RkMonolithFileEngineHandler::autoVacuum()
{
    return theAutoVacuum;
}
