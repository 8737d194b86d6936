#include "RkCssSheetParser.h"

#include "RkFileHandler.h"

#include <QDir>
#include <QRegularExpression>
#include <QtDebug>

#include "RkCssSheetCache.h"

namespace {
const QString str_HREF = QStringLiteral("href");
const QString str_TITLE = QStringLiteral("title");
const QString str_IS_ALTERNATE_CSS = QStringLiteral("alternate");
const QString str_ONE_STYLESHEET = QStringLiteral("xml-stylesheet");
const QString str_MANY_STYLESHEETS = QStringLiteral("xml-stylesheets");
const QRegularExpression staticDetectHrefTitleAlternate(QStringLiteral("(href|title|alternate)\\s*=\\s*\"([^ \"]+)\""));
const QRegularExpression staticDetectHref(QStringLiteral("\\s*href\\s*=\\s*\"([^ \"]+)\"\\s*"));
} // namespace

RkCssSheetParser::~RkCssSheetParser() = default;

bool RkCssSheetParser::isInFolder(const QFileInfo& file, const QString& folder)
{
    const QString canonicalFile = file.canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFile.isEmpty() || canonicalFolder.isEmpty())
        return false;
    return RkFileHandler::isPathInFolder(canonicalFile, canonicalFolder);
}

RkCssSheetTitleIdMap RkCssSheetParser::findStyleSheets(const QDomDocument& document, const QFileInfo& file)
{
    RkCssSheetTitleIdMap map;
    if (!file.exists())
        return map;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction())
            evaluateProcessingInstruction(node.toProcessingInstruction(), file, map);
    }
    return map;
}

void RkCssSheetParser::evaluateProcessingInstruction(const QDomProcessingInstruction& instruction,
                                                     const QFileInfo& file, RkCssSheetTitleIdMap& map)
{
    if (instruction.target() == str_ONE_STYLESHEET)
        evaluateStyleSheet(instruction.data(), file, map);
    else if (instruction.target() == str_MANY_STYLESHEETS)
        evaluateStylesInclude(instruction.data(), file, map);
}

void RkCssSheetParser::parseTitleAndFileInfo(const QString& data, const QFileInfo& file, QFileInfo& sheetFile,
                                             QString& title, bool& isDefault)
{
    isDefault = true;
    title.clear();
    sheetFile = QFileInfo();
    QRegularExpressionMatchIterator it = staticDetectHrefTitleAlternate.globalMatch(data);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured(1);
        if (word == str_HREF)
            sheetFile = QFileInfo(file.absoluteDir(), match.captured(2));
        else if (word == str_TITLE)
            title = match.captured(2);
        else if (word == str_IS_ALTERNATE_CSS)
            isDefault = false;
    }
}

void RkCssSheetParser::evaluateStyleSheet(const QString& data, const QFileInfo& file, RkCssSheetTitleIdMap& map)
{
    QFileInfo sheetFile;
    QString title;
    bool isDefault = true;
    parseTitleAndFileInfo(data, file, sheetFile, title, isDefault);
    // A sheet outside the template's folder is treated like a missing one.
    const bool usable = !sheetFile.filePath().isEmpty() && sheetFile.isFile()
                        && isInFolder(sheetFile, file.absolutePath());
    if (!usable) {
        qWarning() << "Not inserted (file not found or no title):" << title << sheetFile.absoluteFilePath();
        return;
    }
    if (!title.isEmpty()) {
        map.insert(title, sheetFile.absoluteFilePath());
        if (isDefault)
            map.setDefaultCssSheetTitle(title);
    } else {
        map.setStandardSheet(sheetFile.absoluteFilePath());
    }
}

void RkCssSheetParser::evaluateStylesInclude(const QString& data, const QFileInfo& file, RkCssSheetTitleIdMap& map)
{
    const QRegularExpressionMatch match = staticDetectHref.match(data);
    const QFileInfo included = match.hasMatch() ? QFileInfo(file.absoluteDir(), match.captured(1)) : QFileInfo();
    if (!match.hasMatch() || !included.isFile() || !isInFolder(included, file.absolutePath())) {
        qWarning() << "failing to include " << data;
        return;
    }
    map.merge(RkCssSheetCache::instance()->styleSheetsIn(included));
}
