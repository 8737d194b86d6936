#include "RkCssSheet.h"

#include <QFile>
#include <QtDebug>

#include "RkRegularExpression.h"

RkCssSheet::RkCssSheet(const QFileInfo& theFileInfo) : myFileInfo(theFileInfo) {}

RkCssSheet::RkCssSheet(const QDomProcessingInstruction& instruction, const QDir& folder)
{
    static const RkRegularExpression theHref(QStringLiteral("href\\s*=\\s*\"([^ \"]+)\""));
    QRegularExpressionMatchIterator it = theHref.globalMatch(instruction.data());
    while (it.hasNext())
        myFileInfo = QFileInfo(folder, it.next().captured(1));
}

RkCssSheet::~RkCssSheet() = default;

bool RkCssSheet::isValid() const
{
    return myFileInfo.exists();
}

RkCssSheetId RkCssSheet::id() const
{
    return myFileInfo.absoluteFilePath().split(QStringLiteral("/vurerode/")).last();
}

QString RkCssSheet::readCssFromFile() const
{
    const QString path = myFileInfo.absoluteFilePath();
    if (!path.endsWith(QLatin1String(".css")))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "-- unable to open file: " << path.toLocal8Bit();
        return QString();
    }
    const QString css = QString::fromUtf8(file.readAll());
    file.close();
    return css;
}
