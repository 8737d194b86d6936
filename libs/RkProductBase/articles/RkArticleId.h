#pragma once

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

#include "RkProductBaseExport.h"

// The number of an orderable article; valid when greater than 0.
class RKPRODUCTBASE_EXPORT RkArticleId
{
public:
    RkArticleId(int id = 0) : myId(id) {}
    RkArticleId(const QJsonObject& object, const QString& key);
    explicit RkArticleId(const QJsonObject& object);
    RkArticleId(const QDomElement& element, const QString& attributeName);
    RkArticleId(const QDomNamedNodeMap& attributes, const QString& attributeName);

    static RkArticleId fromIdAttribute(const QDomElement& element);
    static RkArticleId fromIdAttribute(const QDomNamedNodeMap& attributes);
    static RkArticleId fromArtIdAttribute(const QDomElement& element);
    static RkArticleId fromArtIdAttribute(const QDomNamedNodeMap& attributes);
    static RkArticleId fromArticleIdAttribute(const QDomElement& element);
    static RkArticleId fromArticleIdAttribute(const QDomNamedNodeMap& attributes);
    // "art_id" when it is valid, else "id".
    static RkArticleId findId(const QDomElement& element);

    int id() const { return myId; }
    bool isValid() const { return myId > 0; }
    QString toString() const { return QString::number(myId); }
    void toAttribute(QDomElement& element, const QString& attributeName) const;
    void toIdAttribute(QDomElement& element) const;
    void toArtIdAttribute(QDomElement& element) const;
    QDomElement createSubElement(QDomElement& parent, const QString& tagName) const;
    void toJSON(QJsonObject& object) const;
    static QString defaultKey();

    bool isFotoWithoutVariableLength() const;
    bool isAdventCalendarWithDoorBackPrint() const;
    bool isCardWithInsertedFoto() const;

    bool operator==(const RkArticleId& other) const { return myId == other.myId; }
    bool operator!=(const RkArticleId& other) const { return myId != other.myId; }
    bool operator==(int other) const { return myId == other; }
    bool operator!=(int other) const { return myId != other; }
    bool operator<(const RkArticleId& other) const { return myId < other.myId; }
    bool operator>(const RkArticleId& other) const { return myId > other.myId; }
    bool operator<=(const RkArticleId& other) const { return myId <= other.myId; }
    bool operator>=(const RkArticleId& other) const { return myId >= other.myId; }

private:
    int myId = 0;
};

inline size_t qHash(const RkArticleId& id, size_t seed = 0) noexcept
{
    return qHash(qint64(id.id()), 0) ^ seed;
}

RKPRODUCTBASE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkArticleId& id);
RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticleId& id);
