#include "RkJigStatusRepository.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include "RkDirectoryConfig.h"
#include "RkFileHandler.h"
#include "RkJig.h"
#include "RkJigRegistry.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkXMLBuilder.h"

namespace {

const QString theFileName = QStringLiteral("recycle_bin.xml");
const QString theRootTag = QStringLiteral("recycle_bin");
const QString theElementTag = QStringLiteral("element");
const QString theKeyTag = QStringLiteral("key");
const QString theValueTag = QStringLiteral("value");

constexpr QFileDevice::Permissions theOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeOwnerOnly(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, theOwnerOnly);
}

} // namespace

RkJigStatusRepository::RkJigStatusRepository()
{
    load();
}

RkJigStatusRepository::RkJigStatusRepository(const QString& statusFile, const QString& olderStatusFile,
                                             const QString& writableFolder)
    : myStatusFile(statusFile), myOlderStatusFile(olderStatusFile), myWritableFolder(writableFolder)
{
    load();
}

RkJigStatusRepository::~RkJigStatusRepository() = default;

QString RkJigStatusRepository::currentPath() const
{
    if (!myStatusFile.isEmpty())
        return myStatusFile;
    return RkDirectoryConfig::instance()->versionIndependentWritableResource(theFileName);
}

QString RkJigStatusRepository::olderPath() const
{
    if (!myOlderStatusFile.isEmpty())
        return myOlderStatusFile;
    return RkPlatformIndependent::instance()->appData().absolutePath() + QStringLiteral("/zep/")
           + RkKeyAccount::instance()->keyAccountId().toString() + QStringLiteral("/05.01.02/resources/")
           + theFileName;
}

QString RkJigStatusRepository::writableFolder() const
{
    if (!myWritableFolder.isEmpty())
        return myWritableFolder;
    return RkDirectoryConfig::instance()->writableBasePath();
}

RkJigStatus RkJigStatusRepository::status(const RkJigKey& key) const
{
    QMutexLocker lock(&myMutex);
    return myStatus.value(key, RkJigStatus(JIG_STATUS_NONE));
}

void RkJigStatusRepository::setStatus(const RkJigKey& key, const RkJigStatus& status)
{
    updateStatus(key, status);
    save();
}

void RkJigStatusRepository::setStatus(const QList<RkJigKey>& keys, const RkJigStatus& status)
{
    for (const RkJigKey& key : keys)
        updateStatus(key, status);
    save();
}

void RkJigStatusRepository::updateStatus(const RkJigKey& key, const RkJigStatus& status)
{
    QMutexLocker lock(&myMutex);
    if (status.hasValue(JIG_STATUS_NONE))
        myStatus.remove(key);
    else
        myStatus.insert(key, status);
}

QList<RkJigKey> RkJigStatusRepository::keys() const
{
    QMutexLocker lock(&myMutex);
    return myStatus.keys();
}

QList<RkJigKey> RkJigStatusRepository::jigsInStatus(const RkJigStatus& wanted) const
{
    QList<RkJigKey> result;
    for (const RkJigKey& key : keys())
        if (status(key).hasStatus(wanted))
            result.append(key);
    return result;
}

bool RkJigStatusRepository::isActive(const RkDesignElementID& id) const
{
    for (const RkJigKey& key : keys())
        if (key.id() == id)
            return status(key).isActive();
    return true;
}

void RkJigStatusRepository::enableJig(const RkJigKey& key)
{
    if (!status(key).isActive())
        setStatus(key, RkJigStatus(JIG_STATUS_NONE));
}

void RkJigStatusRepository::markDownloaded(const QSet<RkJigKey>& keys)
{
    for (const RkJigKey& key : keys) {
        enableJig(key);
        // User-made elements have negative numbers and are never downloaded news.
        if (key.id().id() >= 0)
            markNewInstalled(key);
    }
}

void RkJigStatusRepository::markNewInstalled(const RkJigKey& key)
{
    QWriteLocker lock(&myNewInstalledLock);
    QList<RkJigKey>& list = myNewInstalled[int(key.type().value())];
    list.append(key);
    while (list.size() > theNewInstalledLimit)
        list.removeFirst();
}

bool RkJigStatusRepository::isNewInstalled(const RkJigKey& key) const
{
    QReadLocker lock(&myNewInstalledLock);
    return myNewInstalled.value(int(key.type().value())).contains(key);
}

bool RkJigStatusRepository::copyVerified(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    in.close();
    if (!writeOwnerOnly(target, content))
        return false;
    QFile check(target);
    return check.open(QIODevice::ReadOnly) && check.readAll() == content;
}

QString RkJigStatusRepository::saveFile() const
{
    const QString older = olderPath();
    const QString current = currentPath();
    if (QFileInfo(older).isFile()) {
        // The older file goes only once its content is safe at the new place
        // (or a newer file is there already).
        if (!QFileInfo::exists(current) && !copyVerified(older, current)) {
            qWarning() << "-- could not move" << older << "to" << current << "- the old file is kept";
            QFile::remove(current);
            return current;
        }
        QFile::remove(older);
    }
    return current;
}

QDomDocument RkJigStatusRepository::readFromFile() const
{
    QDomDocument document;
    QFile file(saveFile());
    if (!file.open(QIODevice::ReadOnly))
        return document;
    if (!document.setContent(&file))
        return QDomDocument();
    return document;
}

void RkJigStatusRepository::decodeXml(const QDomDocument& document)
{
    QMutexLocker lock(&myMutex);
    myStatus.clear();
    const QDomElement root = document.firstChildElement(theRootTag);
    for (QDomElement element = root.firstChildElement(theElementTag); !element.isNull();
         element = element.nextSiblingElement(theElementTag)) {
        const RkJigKey key(element.firstChildElement(theKeyTag));
        const RkJigStatus status(element.firstChildElement(theValueTag));
        myStatus.insert(key, status);
    }
}

void RkJigStatusRepository::load()
{
    decodeXml(readFromFile());
}

QDomDocument RkJigStatusRepository::toXml() const
{
    QDomDocument document;
    RkXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RkXMLBuilder::buildRootElement(document, theRootTag);
    for (const RkJigKey& key : keys()) {
        QDomElement element = RkXMLBuilder::buildDomElement(root, theElementTag);
        QDomElement keyElement = RkXMLBuilder::buildDomElement(element, theKeyTag);
        key.toXML(keyElement);
        QDomElement valueElement = RkXMLBuilder::buildDomElement(element, theValueTag);
        status(key).writeToXML(valueElement);
    }
    return document;
}

bool RkJigStatusRepository::writeToFile(const QDomDocument& document) const
{
    const QString path = saveFile();
    if (!writeOwnerOnly(path, document.toString(2).toUtf8())) {
        qWarning() << "-- could not save" << path;
        return false;
    }
    return true;
}

bool RkJigStatusRepository::save() const
{
    return writeToFile(toXml());
}

QList<RkJig*> RkJigStatusRepository::loadedJigsInStatus(const RkJigStatus& wanted) const
{
    QList<RkJig*> jigs;
    for (const RkJigKey& key : keys()) {
        if (!status(key).hasStatus(wanted))
            continue;
        RkJig* jig = RkJigRegistry::instance()->find(key);
        if (jig)
            jigs.append(jig->effectiveJigs());
        else
            qWarning().noquote() << "(not loaded):" << key.toString();
    }
    return jigs;
}

QList<QFileInfo> RkJigStatusRepository::effectiveFiles(const RkJig& jig)
{
    QList<QFileInfo> files;
    QSet<QString> seen;
    for (const QFileInfo& file : jig.associatedFiles()) {
        if (!file.exists() || !file.isFile())
            continue;
        // The same file under two spellings ("a/./b", a link) counts once.
        if (seen.contains(file.canonicalFilePath()))
            continue;
        seen.insert(file.canonicalFilePath());
        files.append(file);
    }
    return files;
}

bool RkJigStatusRepository::mayRemoveFile(const QFileInfo& file) const
{
    // The names come from downloaded design elements: a link or a path with
    // ".." must not reach a file outside the writable folder.
    if (file.isSymLink() || !file.isFile())
        return false;
    const QString folder = QDir(writableFolder()).canonicalPath();
    const QString path = file.canonicalFilePath();
    return !folder.isEmpty() && !path.isEmpty() && path != folder && RkFileHandler::isPathInFolder(path, folder);
}

int RkJigStatusRepository::clearRecycleBin(const QSet<RkJigKey>& keysInUse)
{
    int kept = 0;
    const QList<RkJig*> jigs =
        loadedJigsInStatus(RkJigStatus(RkJigStatusEnum(JIG_STATUS_RECYCLE_BIN | JIG_STATUS_TO_BE_DELETED)));
    for (RkJig* jig : jigs) {
        const RkJigKey key = jig->createKey();
        if (keysInUse.contains(key)) {
            ++kept;
            continue;
        }
        RkJigStatus newStatus(JIG_STATUS_HIDDEN);
        for (const QFileInfo& file : effectiveFiles(*jig)) {
            if (!mayRemoveFile(file))
                continue;
            const QString path = file.canonicalFilePath();
            if (!QFile::remove(path))
                qWarning() << "-- could not remove" << path;
            deleteDirIfEmpty(QDir(QFileInfo(path).absolutePath()));
            newStatus = RkJigStatus(JIG_STATUS_DELETED);
        }
        setStatus(key, newStatus);
    }
    for (const RkJigKey& key : jigsInStatus(RkJigStatus(JIG_STATUS_RECYCLE_BIN)))
        if (!keysInUse.contains(key))
            setStatus(key, RkJigStatus(JIG_STATUS_TO_BE_DELETED));
    return kept;
}

bool RkJigStatusRepository::isDirEmpty(const QDir& folder)
{
    if (folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System).size() == 2)
        return true;
    return folder.absolutePath().contains(QStringLiteral("SVGCalendars"));
}

bool RkJigStatusRepository::deleteDirIfEmpty(const QDir& folder) const
{
    if (!isDirEmpty(folder))
        return false;
    // Only a folder below the writable folder, and only when empty: the
    // removal of a folder never takes anything with it.
    const QString base = QDir(writableFolder()).canonicalPath();
    const QString path = folder.canonicalPath();
    if (base.isEmpty() || path.isEmpty() || path == base || !RkFileHandler::isPathInFolder(path, base))
        return false;
    QDir parent(path);
    if (!parent.cdUp())
        return false;
    return parent.rmdir(QFileInfo(path).fileName());
}
