#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

#include "RkCssSheetTitleIdMap.h"
#include "RkDocumentCacheItem.h"
#include "RkSVGImageType.h"
#include "RkXMLExport.h"

// The source picture behind an SVG-based page element: its style sheets, the
// attributes its elements inherit and how it is stored in a project file.
// Drawing goes through a composition, never through the image itself.
class RKXML_EXPORT RkSVGImageAbstract : public RkDocumentCacheItem
{
public:
    RkSVGImageAbstract(const RkCssSheetTitleIdMap& cssSheets, const QMap<QString, QString>& inheritedAttributes);
    explicit RkSVGImageAbstract(const QDomElement& element);
    ~RkSVGImageAbstract() override;

    virtual RkSVGImageType type() const = 0;
    virtual QDomElement buildXML(QDomElement& parent) const;
    virtual bool isValid() const = 0;
    // The image's own hash; hides the cache item's stored one on purpose.
    virtual quint64 hashValue() const = 0;
    virtual bool canDoCalendariumHolidays() const;

    RkCssSheetTitleIdMap cssSheets() const { return myCssSheets; }
    void setCssSheets(const RkCssSheetTitleIdMap& sheets) { myCssSheets = sheets; }
    void setCustomCssSheet(const QString& sheet) { myCssSheets.setCustomCssSheet(sheet); }
    QMap<QString, QString> inheritedAttributes() const { return myInheritedAttributes; }

    void setUseLegacyBrokenSvgUnscaledTextStrokeWidth() { myUseLegacyBrokenSvgUnscaledTextStrokeWidth = true; }
    bool useLegacyBrokenSvgUnscaledTextStrokeWidth() const { return myUseLegacyBrokenSvgUnscaledTextStrokeWidth; }

    // Whether the element or one below it has a "vebo:cal" that mentions holidays.
    static bool hasHolidayField(const QDomElement& element);

private:
    RkCssSheetTitleIdMap myCssSheets;
    QMap<QString, QString> myInheritedAttributes;
    bool myUseLegacyBrokenSvgUnscaledTextStrokeWidth = false;
};
