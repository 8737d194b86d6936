#include "RkSearchSuggestionItem.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QUrl>

namespace {
QString stringValue(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}
} // namespace

RkSearchSuggestionItem::RkSearchSuggestionItem() = default;

RkSearchSuggestionItem::RkSearchSuggestionItem(const QJsonObject& json)
    : mySuggestion(stringValue(json, "suggest")), myId(stringValue(json, "id")), myType(stringValue(json, "type"))
{
}

RkSearchSuggestionItem::~RkSearchSuggestionItem() = default;

RkSearchSuggestionItem::RkSearchSuggestionItem(const RkSearchSuggestionItem& other)
    : mySuggestion(other.mySuggestion),
      myId(other.myId),
      myType(other.myType),
      myImageAcquirer(other.myImageAcquirer),
      myPreview(other.preview())
{
}

RkSearchSuggestionItem& RkSearchSuggestionItem::operator=(const RkSearchSuggestionItem& other)
{
    if (this != &other) {
        mySuggestion = other.mySuggestion;
        myId = other.myId;
        myType = other.myType;
        myImageAcquirer = other.myImageAcquirer;
        myPreview = other.preview();
    }
    return *this;
}

QImage RkSearchSuggestionItem::preview() const
{
    return myImageAcquirer ? myImageAcquirer() : myPreview;
}

bool RkSearchSuggestionItem::operator==(const RkSearchSuggestionItem& other) const
{
    return mySuggestion == other.mySuggestion && myId == other.myId && myType == other.myType;
}

bool RkSearchSuggestionItem::isFullTextSearch() const
{
    return myType.isEmpty() || myType == QLatin1String("photo");
}

QString RkSearchSuggestionItem::humanReadableType() const
{
    if (myType == QLatin1String("album"))
        return QObject::tr("Sammlung");
    if (myType == QLatin1String("event"))
        return QObject::tr("Ereignis");
    if (myType == QLatin1String("faces"))
        return QObject::tr("Person");
    if (myType == QLatin1String("location"))
        return QObject::tr("Ort");
    if (myType == QLatin1String("tags"))
        return QObject::tr("Objekt");
    if (myType == QLatin1String("photo"))
        return QObject::tr("Foto");
    return myType;
}

QString RkSearchSuggestionItem::mapTypeToAPIUrlPrefix(const QString& type)
{
    if (type == QLatin1String("album"))
        return QStringLiteral("photoAlbums");
    if (type == QLatin1String("event"))
        return QStringLiteral("photoEvents");
    if (type == QLatin1String("location"))
        return QStringLiteral("locations");
    if (type == QLatin1String("photo"))
        return QStringLiteral("photos/search/fulltext");
    return type;
}

QString RkSearchSuggestionItem::externalResourceUrlSubPath() const
{
    if (isFullTextSearch())
        return QStringLiteral("photos/search/fulltext");
    // The id comes from the service's answer: encoded, it stays one path segment.
    QString id = QString::fromLatin1(QUrl::toPercentEncoding(myId));
    if (myType == QLatin1String("faces"))
        id = QStringLiteral("clusters/") + id;
    return QStringLiteral("%1/%2/%3").arg(mapTypeToAPIUrlPrefix(myType), id, QStringLiteral("allPhotos"));
}
