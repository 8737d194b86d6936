#include "RkImageLoaderConfig.h"

#include <QDebug>
#include <QFile>
#include <QMutex>

namespace {
QMutex& configFileMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

QFileInfo& RkImageLoaderConfig::myConfigFile()
{
    static QFileInfo file;
    return file;
}

void RkImageLoaderConfig::setConfigFile(const QFileInfo& file)
{
    QMutexLocker lock(&configFileMutex());
    myConfigFile() = file;
}

RkImageLoaderConfig::RkImageLoaderConfig()
{
    QFileInfo file;
    {
        QMutexLocker lock(&configFileMutex());
        file = myConfigFile();
    }
    myDocument = loadDocument(file);
    myRoot = myDocument.documentElement();
}

QDomDocument RkImageLoaderConfig::loadDocument(const QFileInfo& file)
{
    QDomDocument document;
    const QString path = file.filePath().isEmpty() ? QString() : file.absoluteFilePath();
    QFile input(path);
    if (!path.isEmpty() && input.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(input.readAll());
        input.close();
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(text, &message, &line, &column)) {
            qWarning().noquote() << QStringLiteral("-- error parsing %1, line %2, column %3: %4")
                                        .arg(path)
                                        .arg(line)
                                        .arg(column)
                                        .arg(message);
            document = QDomDocument();
        }
        return document;
    }
    qWarning().noquote() << QStringLiteral("-- file does not exist: ") + path;
    if (path.isEmpty())
        qFatal("Das Konfigurationfile muss vor dem ersten Aufruf der ImageLoaderConfig auf eine existierende Datei gesetzt werden!");
    return document;
}

QDomElement RkImageLoaderConfig::findDomElement(const QString& tag) const
{
    if (myRoot.isNull())
        return QDomElement();
    return myRoot.firstChildElement(tag);
}

QString RkImageLoaderConfig::attribute(const QString& tag, const QString& name, const QString& fallback) const
{
    const QDomElement element = findDomElement(tag);
    if (element.isNull() || !element.hasAttribute(name))
        return fallback;
    return element.attribute(name);
}

int RkImageLoaderConfig::jpgQualityExtended() const
{
    bool ok = false;
    int quality = attribute(QStringLiteral("jpg"), QStringLiteral("compression"), QStringLiteral("90")).toInt(&ok);
    // A quality that is no number would write every JPEG at quality 0; the
    // encoder's usual default is the sensible reading of a broken entry.
    if (!ok)
        quality = 90;
    return qBound(-100, quality, 100);
}

int RkImageLoaderConfig::jpgQuality() const
{
    return qAbs(jpgQualityExtended());
}

double RkImageLoaderConfig::scalingMinFactor() const
{
    bool ok = false;
    const int percent = attribute(QStringLiteral("scaling"), QStringLiteral("productionMaxScalePercent"), QStringLiteral("0")).toInt(&ok);
    return ok ? percent / 100.0 : 0.0;
}

RkScalingOption RkImageLoaderConfig::scalingOption() const
{
    return RkScalingOption(SCALING_SMOOTH);
}
