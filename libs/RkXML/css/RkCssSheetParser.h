#pragma once

#include <QDomDocument>
#include <QDomProcessingInstruction>
#include <QFileInfo>
#include <QString>

#include "RkCssSheetTitleIdMap.h"
#include "RkXMLExport.h"

// Reads the style-sheet processing instructions at the top level of a template
// ("xml-stylesheet" names one sheet, "xml-stylesheets" includes the sheets of another
// file) into a title map. Templates may come from downloads, so every sheet and every
// included file must lie in the template's own folder or below it.
class RKXML_EXPORT RkCssSheetParser
{
public:
    RkCssSheetParser() = default;
    virtual ~RkCssSheetParser();

    RkCssSheetTitleIdMap findStyleSheets(const QDomDocument& document, const QFileInfo& file);
    void evaluateProcessingInstruction(const QDomProcessingInstruction& instruction, const QFileInfo& file,
                                       RkCssSheetTitleIdMap& map);
    void evaluateStyleSheet(const QString& data, const QFileInfo& file, RkCssSheetTitleIdMap& map);
    void evaluateStylesInclude(const QString& data, const QFileInfo& file, RkCssSheetTitleIdMap& map);
    void parseTitleAndFileInfo(const QString& data, const QFileInfo& file, QFileInfo& sheetFile, QString& title,
                               bool& isDefault);

    // True when the file exists and lies in the folder or below it (links resolved).
    static bool isInFolder(const QFileInfo& file, const QString& folder);
};
