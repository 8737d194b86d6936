#include "RkGUIWidgetsConfig.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include "RkDirectoryConfig.h"

namespace {
const char attributeArray[] = "abcdefgh";
const int modeArray[] = {0, 2, 3, 1, 0, 2, 3, 1};
const int stateArray[] = {0, 0, 0, 0, 1, 1, 1, 1};
const char replaceArray[] = "efghabcd";
} // namespace

bool RkGUIWidgetsConfig::setResourceDir(const QString& dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    myResourceDir = dir;
    return true;
}

bool RkGUIWidgetsConfig::loadIconList(const QString& path)
{
    return loadIconList(QFileInfo(path));
}

bool RkGUIWidgetsConfig::loadIconList(const QFileInfo& file)
{
    if (!file.exists()) {
        qWarning().noquote() << QStringLiteral("%1 does not exist").arg(file.absoluteFilePath());
        return false;
    }
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&input))
        return false;
    myIconList = document;
    return true;
}

QString RkGUIWidgetsConfig::resource(const QString& name) const
{
    return QFileInfo(myResourceDir + QLatin1Char('/') + name).absoluteFilePath();
}

QString RkGUIWidgetsConfig::iconFilePath(const QString& file) const
{
    switch (myIconSet) {
    case IconSetStandard:
        return resource(QLatin1String(STR_ICONS_DIR) + file);
    case IconSetDarkMode: {
        const QString dark = resource(QLatin1String(STR_ICONS_DARK_MODE_DIR) + file);
        return QFileInfo::exists(dark) ? dark : resource(QLatin1String(STR_ICONS_DIR) + file);
    }
    }
    return QString();
}

QDomElement RkGUIWidgetsConfig::iconElementById(const QString& id) const
{
    const QDomNodeList icons = myIconList.elementsByTagName(QLatin1String(STR_ICON));
    for (int i = 0; i < icons.size(); ++i) {
        const QDomElement element = icons.at(i).toElement();
        if (element.attribute(QLatin1String(STR_ID)) == id)
            return element;
    }
    return QDomElement();
}

QString RkGUIWidgetsConfig::resourceForIconById(const QString& id, char letter) const
{
    const QDomElement element = iconElementById(id);
    const QString value = element.isNull() ? QString() : element.attribute(QString(QLatin1Char(letter)));
    return value.isEmpty() ? QString() : iconFilePath(value);
}

QIcon RkGUIWidgetsConfig::loadIconById(const QString& id)
{
    bool highResolution = false;
    return loadIconById(id, highResolution, true);
}

QIcon RkGUIWidgetsConfig::loadIconById(const QString& id, bool& highResolution, bool warnMissingFiles)
{
    highResolution = false;
    const QDomElement entry = iconElementById(id);
    if (entry.isNull()) {
        if (!id.isEmpty() && !RkDirectoryConfig::instance()->weAreAUnitTest())
            qWarning().noquote() << QStringLiteral("could not find %1").arg(id);
        return QIcon();
    }
    QIcon icon;
    for (int i = 0; i < 8; ++i) {
        QString file = entry.attribute(QString(QLatin1Char(attributeArray[i])));
        if (file.isEmpty())
            file = entry.attribute(QString(QLatin1Char(replaceArray[i])));
        if (file.isEmpty())
            continue;
        const QString path = iconFilePath(file);
        const auto mode = QIcon::Mode(modeArray[i]);
        const auto state = QIcon::State(stateArray[i]);
        if (QFileInfo::exists(path)) {
            icon.addFile(path, QSize(), mode, state);
        } else if (warnMissingFiles) {
            qWarning().noquote() << QStringLiteral("(%1) could not find file %2").arg(id, path);
            QPixmap red(21, 21);
            red.fill(Qt::red);
            icon.addPixmap(red, mode, state);
        }
    }
    return icon;
}
