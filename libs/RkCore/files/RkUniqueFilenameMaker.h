#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// The one place of the process that invents file and folder names which
// collide neither with existing entries nor with names handed out before;
// every name handed out stays reserved for the rest of the process.
class RKCORE_EXPORT RkUniqueFilenameMaker : public RkSingleton<RkUniqueFilenameMaker>
{
    friend class RkSingleton<RkUniqueFilenameMaker>;

public:
    void setupInstance() override {}

    // A free machine name (identifier and counter) in the file's folder.
    QFileInfo makeUniqueFileName(const QFileInfo& file, bool idFirst);
    // A machine name, identifier first, free in every given folder.
    QFileInfo makeUniqueFileNameInSafeContainer(const QFileInfo& file, const QList<QDir>& folders);
    // The name itself when free, else the name with the separator and 2, 3, ...
    QFileInfo makeHumanCompatibleUniqueFileName(const QFileInfo& file, const QString& separator);
    // The folder name itself when free, else the name with a blank and 1, 2, ...
    // The folder is not created.
    QDir uniqueDirectory(const QDir& folder, const QString& name);

    QFileInfo createUniqueFilePath(const QFileInfo& file, bool idFirst) const;
    QString createUniqueFilenameIfNotAlreadyUnique(const QString& baseName, bool idFirst) const;
    bool existsIn(const QString& fileName, const QList<QDir>& folders) const;

    static QString extractFotoId(const QString& text);
    static QStringList extractEffects(const QString& text);
    static QString extractBasename(const QString& text, const QString& identifier, const QStringList& effects);
    static QString chopFilename(const QString& text);
    static QString chopEffectNames(const QStringList& effects);
    static QString createEightByteRandomBase36();
    static QString removeMoreThanThreeEffectNames(const QString& text);

private:
    RkUniqueFilenameMaker() = default;
    bool isHandedOut(const QString& path) const;

    // Recursive: the makers call each other while holding it.
    mutable QRecursiveMutex myMutex;
    QSet<QString> myHandedOut;
};
