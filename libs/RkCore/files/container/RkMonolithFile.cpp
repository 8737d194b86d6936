#include "RkMonolithFile.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <memory>

#include <sqlite3.h>

#include "RkMonolithFileEngine.h"
#include "RkMonolithFileEngineHandler.h"

namespace {

QHash<QString, QTemporaryFile*> tempFiles;
QMutex theExternalizeMutex;

constexpr int longestPath = 260;

void makeDefensive(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (sqlite3* native = *static_cast<sqlite3* const*>(handle.constData())) {
        sqlite3_db_config(native, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(native, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(native, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(native, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    }
}

// Entry names are plain file names; anything else would write outside the target folder.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
           && !name.contains(QChar(0));
}

} // namespace

bool RkMonolithFile::isMonolithPath(const QString& path)
{
    return !RkMonolithFileEngineHandler::splitPathAndFile(path).first.isEmpty();
}

QString RkMonolithFile::dbFile(const QString& path)
{
    return RkMonolithFileEngineHandler::splitPathAndFile(path).first;
}

void RkMonolithFile::close(const QFileInfo& fileInfo)
{
    RkMonolithFileEngineHandler::close(fileInfo);
}

void RkMonolithFile::closeAll()
{
    RkMonolithFileEngineHandler::closeAll();
}

void RkMonolithFile::applyAutoVacuum(const QString& path)
{
    RkMonolithFileEngineHandler::applyAutoVacuum(path);
}

void RkMonolithFile::setAutoVacuum(bool on)
{
    RkMonolithFileEngineHandler::setAutoVacuum(on);
}

QUrl RkMonolithFile::externalize(const QUrl& url)
{
    QMutexLocker lock(&theExternalizeMutex);
    const QString path = url.toLocalFile();
    if (!isMonolithPath(path))
        return url;
    if (QTemporaryFile* copy = tempFiles.value(path))
        return QUrl::fromLocalFile(copy->fileName());
    const QString suffix = QFileInfo(path).completeSuffix();
    auto copy = std::make_unique<QTemporaryFile>(QStringLiteral("%1/XXXXXX.%2").arg(QDir::tempPath(), suffix));
    QByteArray content;
    QFile entry(path);
    if (entry.open(QIODevice::ReadOnly))
        content = entry.readAll();
    entry.close();
    // A copy that could not be made is not kept: the next call tries again.
    if (!copy->open()) {
        qWarning().noquote() << "could not make a temporary copy of" << path << ":" << copy->errorString();
        return QUrl();
    }
    const bool written = copy->write(content) == content.size();
    copy->close();
    if (!written || copy->error() != QFile::NoError) {
        qWarning().noquote() << "could not write the temporary copy of" << path << ":" << copy->errorString();
        return QUrl();
    }
    const QUrl made = QUrl::fromLocalFile(copy->fileName());
    tempFiles.insert(path, copy.release());
    return made;
}

void RkMonolithFile::deleteTempFiles()
{
    QMutexLocker lock(&theExternalizeMutex);
    qDeleteAll(tempFiles);
    tempFiles.clear();
}

QList<QPair<QString, QString>> RkMonolithFile::convert(const QString& containerPath, const QString& targetFolder)
{
    QList<QPair<QString, QString>> renamed;
    const QString connection = QStringLiteral("Convert");
    // The connection of the previous conversion is replaced.
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::removeDatabase(connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(containerPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        db.open();
        makeDefensive(db);
        QSqlQuery(db).exec(QStringLiteral("PRAGMA cell_size_check=ON"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT FileName, Data FROM Files"));
        if (!query.exec())
            qDebug() << "Fehler beim Auflisten der Bilder aus der Datenbank:\n" << query.lastError();
        const QDir target(targetFolder);
        target.mkpath(QStringLiteral("."));
        int counter = 0;
        while (query.next()) {
            const QString name = query.value(0).toString();
            if (!isPlainFileName(name)) {
                qWarning() << "skipping container entry that is no plain file name:" << name;
                continue;
            }
            QByteArray data = query.value(1).toByteArray();
            QString written = name;
            if (name.size() + targetFolder.size() > longestPath) {
                const QString suffix = name.section(u'.', -1);
                if (suffix.size() > 5) {
                    written = QStringLiteral("file-%1.bin").arg(counter);
                } else {
                    const int keep = 244 - int(targetFolder.size());
                    const QString base = name.section(u'.', 0, 0);
                    written = QStringLiteral("%1(%2)-%3.%4")
                                  .arg(base.left(keep))
                                  .arg(base.size() - keep)
                                  .arg(counter)
                                  .arg(suffix);
                }
                ++counter;
                renamed.append({name, written});
            }
            const QString output = target.absoluteFilePath(written);
            if (output.endsWith(QLatin1String("/data.lqf")))
                data = RkMonolithFileEngine::documentContent(data);
            QFile file(output);
            if (file.open(QIODevice::WriteOnly))
                file.write(data);
        }
    }
    return renamed;
}
