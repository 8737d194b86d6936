#pragma once

#include <QDebug>
#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QHashFunctions>
#include <QString>

#include "RkXMLExport.h"

// The identity of one project: a text, normally a random UUID without braces.
// It names the project's backup folder and registry thumbnail and appears in the
// usage-log lines that trace the project. Whether an identifier is final (its
// project exists in saved form) is kept by RkProjectIdentifierRegistry, keyed by
// the text, so every copy with the same text shares it.
class RKXML_EXPORT RkProjectIdentifier
{
public:
    RkProjectIdentifier() = default;
    explicit RkProjectIdentifier(const QString& theProjectID, bool final = false);
    // Reads the attribute "projectID" (a fresh identifier when it is missing); an
    // identifier read from a file is final at once.
    explicit RkProjectIdentifier(const QDomElement& element);
    virtual ~RkProjectIdentifier();
    RkProjectIdentifier(const RkProjectIdentifier&) = default;
    RkProjectIdentifier(RkProjectIdentifier&&) = default;
    RkProjectIdentifier& operator=(const RkProjectIdentifier&) = default;
    RkProjectIdentifier& operator=(RkProjectIdentifier&&) = default;

    bool operator==(const RkProjectIdentifier& other) const { return myProjectID == other.myProjectID; }
    bool operator!=(const RkProjectIdentifier& other) const { return !(*this == other); }

    QString projectID() const { return myProjectID; }
    bool isValid() const { return !myProjectID.isEmpty(); }

    static QString createProjectID();
    static RkProjectIdentifier create();

    void encode(QDomElement& element) const;

    bool isFinal() const;
    void setFinal() const;

    // The project's backup folder "<appData>/zep/projectBackups/<id>/<name>", created
    // with its parents when the name is not empty; an empty name gives the project's
    // backup root and creates nothing.
    QDir backupDir(const QString& name) const;
    // "<appData>/zep/projectRegistry/<id>.png"; the file need not exist.
    QFileInfo thumbnailFile() const;
    void log(const QString& action, const QString& articleId, const QString& orderTxtName) const;

    // The identifier as one file or folder name. Identifiers come from project files
    // and records, so one holding "/" or being "." or ".." would reach outside the
    // project's own folder; such characters are percent-encoded. Every identifier the
    // program creates, and any other plain text, is used unchanged.
    QString fileSystemName() const;

private:
    QString myProjectID;
};

inline size_t qHash(const RkProjectIdentifier& identifier, size_t seed = 0)
{
    return qHash(identifier.projectID(), seed);
}

RKXML_EXPORT QDebug operator<<(QDebug debug, const RkProjectIdentifier& identifier);
