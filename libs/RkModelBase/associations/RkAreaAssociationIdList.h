#pragma once

#include <QDomNode>
#include <QHash>
#include <QList>

#include "RkAreaAssociationId.h"
#include "RkGeoPosition.h"

// The areas linked with a map area, each with the place it is pinned to.
class RKMODELBASE_EXPORT RkAreaAssociationIdList
{
public:
    RkAreaAssociationIdList(const QHash<RkAreaAssociationId, RkGeoPosition>& links = {}) : myLinks(links) {}
    virtual ~RkAreaAssociationIdList() = default;
    RkAreaAssociationIdList(const RkAreaAssociationIdList&) = default;
    RkAreaAssociationIdList& operator=(const RkAreaAssociationIdList&) = default;

    bool operator==(const RkAreaAssociationIdList& other) const;
    RkGeoPosition linkedGeoPosition(const RkAreaAssociationId& id) const { return myLinks.value(id); }
    bool contains(const RkAreaAssociationId& id) const { return myLinks.contains(id); }
    QList<RkAreaAssociationId> linkIds() const { return myLinks.keys(); }
    void append(const RkAreaAssociationId& id, const RkGeoPosition& position) { myLinks.insert(id, position); }
    void writeToXmlElement(QDomNode& node) const;
    static RkAreaAssociationIdList createFromXml(const QDomElement& element);

private:
    QHash<RkAreaAssociationId, RkGeoPosition> myLinks;
};
