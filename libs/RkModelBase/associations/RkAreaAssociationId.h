#pragma once

#include <QDomElement>
#include <QHash>
#include <QUuid>

#include "RkModelBaseExport.h"

// The id that links an area (a pin) with a map area.
class RKMODELBASE_EXPORT RkAreaAssociationId
{
public:
    RkAreaAssociationId() = default;
    // Braces optional; a text that is not a UUID gives the null id.
    explicit RkAreaAssociationId(const QString& text) : myId(QUuid::fromString(text.trimmed())) {}
    explicit RkAreaAssociationId(const QUuid& id) : myId(id) {}
    virtual ~RkAreaAssociationId() = default;
    RkAreaAssociationId(const RkAreaAssociationId&) = default;
    RkAreaAssociationId& operator=(const RkAreaAssociationId&) = default;

    static RkAreaAssociationId createAssociationId() { return RkAreaAssociationId(QUuid::createUuid()); }
    bool operator==(const RkAreaAssociationId& other) const { return myId == other.myId; }
    bool operator!=(const RkAreaAssociationId& other) const { return myId != other.myId; }
    bool isNull() const { return myId.isNull(); }
    QUuid identifier() const { return myId; }
    QString toString() const { return myId.toString(QUuid::WithBraces); }
    void writeToXmlAttribute(QDomElement& element) const;
    static RkAreaAssociationId createFromXml(const QDomElement& element);

private:
    QUuid myId;
};

inline size_t qHash(const RkAreaAssociationId& id, size_t seed = 0)
{
    return qHash(id.identifier(), seed);
}
