#pragma once

#include <QString>
#include <QStringList>

#include "RkModelBaseExport.h"

// Cleans rich text from outside the program's own editing before it becomes
// the text of a text area: no pictures, links, control characters or
// pictographs; headings become paragraphs; fonts unfit for print or unknown
// are replaced; pixel font sizes become points.
class RKMODELBASE_EXPORT RkHtmlFilter
{
public:
    virtual ~RkHtmlFilter() = default;

    QString filter(const QString& html) const;
    static QString filterClipboardText(const QString& html);

    void killImageTags(QString& html) const;
    void killHeadings(QString& html) const;
    void killHyperlinks(QString& html) const;
    void killMSShell(QString& html) const;
    void killBadFonts(QString& html) const;
    void replacePixelsWithPoints(QString& html) const;
    static void killSpecialChars(QString& html);

    static QStringList unavailableFonts(const QString& html);
    static QString replaceUnavailableFontsWithStandardFont(const QString& html, const QStringList& families);
    static QString replaceUnavailableFontsWithStandardFont(const QString& html);
};
