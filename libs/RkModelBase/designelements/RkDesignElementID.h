#pragma once

#include <QHash>
#include <QMetaType>
#include <QPair>
#include <QString>

#include "RkModelBaseExport.h"

class QDataStream;
class QDebug;
class QDomElement;
class QDomNamedNodeMap;
class QJsonObject;

// The catalogue number of a design element. 0 names none; positive numbers are
// catalogue elements; negative numbers are elements the user made, which the
// order server does not know and which therefore go out under two fixed
// catalogue numbers.
class RKMODELBASE_EXPORT RkDesignElementID
{
public:
    RkDesignElementID(int id = 0) : myId(id) {}

    int id() const { return myId; }
    bool isValid() const { return myId != 0; }
    bool isCreatedByUser() const { return myId < 0; }
    bool isTheWhiteBackground() const { return myId == 201; }
    bool isTheBlackBackground() const { return myId == 212; }
    QString toString() const;

    // The number that goes to the order server and into a project written for
    // an order: user-made numbers become the style or layout-collection number.
    int idWhenUsedForDravoOrWritingOrderLqf() const;
    QString toStringWhenUsedForDravoOrWritingOrderLqf() const;

    void toXML(QDomElement& element, const QString& attributeName, bool forServer) const;
    void toXML(QDomElement& element, bool forServer) const;
    // Appends a child "designElementId" holding the plain value.
    void toXMLText(QDomElement& parent) const;
    void toJSON(QJsonObject& object) const;

    static RkDesignElementID fromXmlAttribute(const QDomElement& element, const QString& attributeName);
    static RkDesignElementID fromXmlAttribute(const QDomElement& element);
    static RkDesignElementID fromXmlAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName);
    static RkDesignElementID fromXmlAttribute(const QDomNamedNodeMap& attributes);
    static RkDesignElementID fromXmlText(const QDomElement& element);
    static RkDesignElementID fromJson(const QJsonObject& object);

    static QString defaultKey();
    // A new style number (even) and its layout-collection number (odd), made
    // from the current second.
    static QPair<RkDesignElementID, RkDesignElementID> userCreatedDesignElementIDsBasedOnEpoch();
    static QPair<RkDesignElementID, RkDesignElementID> userCreatedDesignElementIDsBasedOnEpoch(qint64 secondsSinceEpoch);
    static int userCreatedStyleIdForServer() { return 1226558; }
    static int userCreatedLayoutCollectionIdForServer() { return 1226557; }

    friend bool operator==(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId == b.myId; }
    friend bool operator!=(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId != b.myId; }
    friend bool operator<(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId < b.myId; }
    friend bool operator>(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId > b.myId; }
    friend bool operator<=(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId <= b.myId; }
    friend bool operator>=(const RkDesignElementID& a, const RkDesignElementID& b) { return a.myId >= b.myId; }

private:
    int myId;
};

inline size_t qHash(const RkDesignElementID& id, size_t seed = 0)
{
    return qHash(id.id(), seed);
}

// Written as the decimal text, not as a number, so that readers of older
// streams keep working.
RKMODELBASE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkDesignElementID& id);
RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkDesignElementID& id);

Q_DECLARE_METATYPE(RkDesignElementID)
