#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Fixture files written and read back by the XML library's tests.
namespace RkXMLTestHelpers {

// Writes the content, making the parent folders first; true when all of it was written.
inline bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The whole content of the file; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file parsed as the library's readers parse theirs; empty when it cannot be read.
inline QDomDocument readDocument(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(&file);
    return document;
}

} // namespace RkXMLTestHelpers
