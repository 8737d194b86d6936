#include "RkCssSheetTitleIdMap.h"

#include <QFileInfo>
#include <QtDebug>

#include "RkFileHandler.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString theElementName = QStringLiteral("cssSheetTitleIdMap");
const QString theEntryName = QStringLiteral("entry");
const QString theKey = QStringLiteral("key");
const QString theValue = QStringLiteral("value");
const QString theDefaultTitle = QStringLiteral("DefaultCssSheetTitle");
const QString theStandardSheet = QStringLiteral("StandardSheet");
const QString theCustomSheet = QStringLiteral("CustomCssSheet");
} // namespace

RkCssSheetTitleIdMap::RkCssSheetTitleIdMap(const QDomElement& element)
{
    const QDomElement map = element.firstChildElement(theElementName);
    if (map.isNull()) {
        qWarning() << "could not find element cssSheetTitleIdMap";
        return;
    }
    for (QDomElement entry = map.firstChildElement(theEntryName); !entry.isNull();
         entry = entry.nextSiblingElement(theEntryName))
        myMap.insert(entry.attribute(theKey), entry.attribute(theValue));
    myDefaultCssSheetTitle = map.attribute(theDefaultTitle);
    myStandardSheet = map.attribute(theStandardSheet);
    myCustomCssSheet = map.attribute(theCustomSheet);
}

QDomElement RkCssSheetTitleIdMap::buildXML(QDomElement& element) const
{
    QDomElement map = RkXMLBuilder::buildDomElement(element, theElementName);
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
        QDomElement entry = RkXMLBuilder::buildDomElement(map, theEntryName);
        entry.setAttribute(theKey, it.key());
        entry.setAttribute(theValue, RkFileHandler::makeRelativeResourceReference(it.value()));
    }
    map.setAttribute(theDefaultTitle, myDefaultCssSheetTitle);
    map.setAttribute(theStandardSheet, myStandardSheet);
    map.setAttribute(theCustomSheet, RkFileHandler::makeRelativeResourceReference(myCustomCssSheet));
    return map;
}

void RkCssSheetTitleIdMap::insert(const QString& title, const RkCssSheetId& id)
{
    myMap.insert(title, id);
}

RkCssSheetId RkCssSheetTitleIdMap::value(const QString& title, const RkCssSheetId& defaultValue) const
{
    return myMap.value(title, defaultValue);
}

QString RkCssSheetTitleIdMap::key(const RkCssSheetId& id) const
{
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
        if (it.value() == id)
            return it.key();
    }
    return QString();
}

QString RkCssSheetTitleIdMap::defaultCssSheetTitle() const
{
    if (myMap.isEmpty())
        return QString();
    if (!myDefaultCssSheetTitle.isEmpty())
        return myDefaultCssSheetTitle;
    return myMap.cbegin().key();
}

RkCssSheetId RkCssSheetTitleIdMap::defaultCssSheet() const
{
    const QString title = defaultCssSheetTitle();
    const QString id = myMap.value(title);
    if (myMap.contains(title) && !id.isEmpty())
        return id;
    if (!title.isEmpty())
        return title + QStringLiteral(".css");
    return RkCssSheetId();
}

RkCssSheetId RkCssSheetTitleIdMap::findDefaultCssSheet() const
{
    if (myMap.isEmpty())
        return RkCssSheetId();
    const RkCssSheetId id = defaultCssSheet();
    return id.isEmpty() ? myMap.cbegin().value() : id;
}

void RkCssSheetTitleIdMap::setDefaultCssSheet(const RkCssSheetId& id)
{
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
        if (it.value() == id && !it.key().isEmpty()) {
            myDefaultCssSheetTitle = it.key();
            return;
        }
    }
    myDefaultCssSheetTitle = id.size() < 4 ? id : id.left(id.size() - 4);
}

QString RkCssSheetTitleIdMap::findStyleByName(const QStringList& names) const
{
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
        for (const QString& name : names) {
            if (it.key() == name)
                return it.key();
        }
    }
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
        for (const QString& name : names) {
            if (it.key().contains(name))
                return it.key();
        }
    }
    for (const QString& name : names) {
        for (auto it = myMap.cbegin(); it != myMap.cend(); ++it) {
            if (it.value() == name)
                return key(name);
        }
    }
    return QString();
}

void RkCssSheetTitleIdMap::merge(const RkCssSheetTitleIdMap& other)
{
    for (auto it = other.myMap.cbegin(); it != other.myMap.cend(); ++it)
        myMap.insert(it.key(), it.value());
    if (!hasExplicitDefaultCssSheet())
        myDefaultCssSheetTitle = other.defaultCssSheetTitle();
    if (myStandardSheet.isEmpty())
        myStandardSheet = other.myStandardSheet;
    myCustomCssSheet = other.myCustomCssSheet;
}

RkCssSheetTitleIdMap RkCssSheetTitleIdMap::adaptToPath(const QString& folder) const
{
    RkCssSheetTitleIdMap result(*this);
    for (auto it = result.myMap.begin(); it != result.myMap.end(); ++it)
        it.value() = folder + QFileInfo(it.value()).fileName();
    return result;
}

bool RkCssSheetTitleIdMap::operator==(const RkCssSheetTitleIdMap& other) const
{
    return myDefaultCssSheetTitle == other.myDefaultCssSheetTitle && myMap == other.myMap
           && myStandardSheet == other.myStandardSheet && myCustomCssSheet == other.myCustomCssSheet;
}

QStringList RkCssSheetTitleIdMap::toDebugStringList() const
{
    QStringList lines;
    for (auto it = myMap.cbegin(); it != myMap.cend(); ++it)
        lines.append(QStringLiteral("%1%3 <=> %2")
                         .arg(it.key(), it.value(),
                              it.key() == myDefaultCssSheetTitle ? QStringLiteral("*") : QString()));
    return lines;
}
