#pragma once

#include <QDir>
#include <QDomProcessingInstruction>
#include <QFileInfo>
#include <QString>

#include "RkCssSheetId.h"
#include "RkXMLExport.h"

// One style sheet file of a template.
class RKXML_EXPORT RkCssSheet
{
public:
    RkCssSheet() = default;
    explicit RkCssSheet(const QFileInfo& theFileInfo);
    // The sheet that a style-sheet instruction names, relative to the folder.
    RkCssSheet(const QDomProcessingInstruction& instruction, const QDir& folder);
    virtual ~RkCssSheet();
    RkCssSheet(const RkCssSheet&) = default;
    RkCssSheet& operator=(const RkCssSheet&) = default;

    bool isValid() const;
    QFileInfo fileInfo() const { return myFileInfo; }
    // The path below the last folder named "vurerode"; the whole absolute path otherwise.
    RkCssSheetId id() const;
    // The CSS text of a ".css" file; empty for any other file or when it cannot be read.
    QString readCssFromFile() const;

private:
    QFileInfo myFileInfo;
};
