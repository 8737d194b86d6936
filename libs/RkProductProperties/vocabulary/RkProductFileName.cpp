#include "RkProductFileName.h"

#include <QDebug>

#include "RkFileHandler.h"

bool RkProductFileName::isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString RkProductFileName::pathInFolder(const QString& name, const QDir& folder)
{
    if (!isPlainFileName(name)) {
        qWarning() << "file name of a product description refused:" << name;
        return QString();
    }
    const QString root = QDir::cleanPath(folder.absolutePath());
    const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
    if (!RkFileHandler::isPathInFolder(path, root))
        return QString();
    return path;
}
