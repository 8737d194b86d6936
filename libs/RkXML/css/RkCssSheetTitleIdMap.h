#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>

#include "RkCssSheetId.h"
#include "RkXMLExport.h"

// The style sheets of one template: which title names which sheet, the default title,
// the standard sheet that always applies and the sheet of a user-chosen colour.
class RKXML_EXPORT RkCssSheetTitleIdMap
{
public:
    RkCssSheetTitleIdMap() = default;
    // Reads the form that buildXML writes, from the element's child "cssSheetTitleIdMap".
    explicit RkCssSheetTitleIdMap(const QDomElement& element);

    QDomElement buildXML(QDomElement& element) const;

    void insert(const QString& title, const RkCssSheetId& id);
    RkCssSheetId value(const QString& title, const RkCssSheetId& defaultValue = RkCssSheetId()) const;
    QString key(const RkCssSheetId& id) const;
    bool contains(const QString& title) const { return myMap.contains(title); }
    bool isEmpty() const { return myMap.isEmpty(); }
    QStringList keys() const { return myMap.keys(); }
    QStringList values() const { return myMap.values(); }

    void setDefaultCssSheetTitle(const QString& title) { myDefaultCssSheetTitle = title; }
    bool hasExplicitDefaultCssSheet() const { return !myDefaultCssSheetTitle.isEmpty(); }
    QString defaultCssSheetTitle() const;
    RkCssSheetId defaultCssSheet() const;
    RkCssSheetId findDefaultCssSheet() const;
    void setDefaultCssSheet(const RkCssSheetId& id);

    void setStandardSheet(const RkCssSheetId& id) { myStandardSheet = id; }
    RkCssSheetId standardSheet() const { return myStandardSheet; }
    void setCustomCssSheet(const RkCssSheetId& id) { myCustomCssSheet = id; }
    RkCssSheetId customCssSheet() const { return myCustomCssSheet; }

    QString findStyleByName(const QStringList& names) const;
    void merge(const RkCssSheetTitleIdMap& other);
    // Every entry's identifier becomes the folder text directly followed by its file name.
    RkCssSheetTitleIdMap adaptToPath(const QString& folder) const;

    bool operator==(const RkCssSheetTitleIdMap& other) const;
    bool operator!=(const RkCssSheetTitleIdMap& other) const { return !(*this == other); }

    QStringList toDebugStringList() const;

private:
    QHash<QString, QString> myMap;
    QString myDefaultCssSheetTitle;
    QString myCustomCssSheet;
    QString myStandardSheet;
};
