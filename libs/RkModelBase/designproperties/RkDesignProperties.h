#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "RkDesignElementID.h"
#include "RkDesignElementIDSet.h"
#include "RkDesignPropertyKey.h"
#include "RkJigType.h"
#include "RkModelBaseExport.h"

class QDomElement;

// What an ordered product tells the service about one design element it uses:
// the kind of element and its properties as texts, written either as
// order-server XML or into the order text.
class RKMODELBASE_EXPORT RkDesignProperties
{
public:
    RkDesignProperties();
    explicit RkDesignProperties(const RkJigType& kind);
    RkDesignProperties(const RkJigType& kind, const RkDesignElementID& id);
    // The kind from its comma-separated key texts.
    explicit RkDesignProperties(const QString& kindText);
    virtual ~RkDesignProperties();

    virtual RkJigType designElementType() const;
    void setDesignElementType(const RkJigType& kind);

    void insert(RkDesignPropertyKey key, const QString& value);
    void insertDesignElementID(const RkDesignElementID& id);
    // A negative whole number is a user-made design element, which the service
    // does not know: it goes out under the fixed style or layout number.
    static QString maskDesignElementIdIfNecessary(const QString& text);

    bool isEmpty() const;
    QString value(RkDesignPropertyKey key) const;
    int elementID() const;
    bool hasValidDesignElementID() const;
    RkDesignElementIDSet elementIDs() const;
    QList<RkDesignPropertyKey> sortedKeys() const;
    static bool compareProperties(RkDesignPropertyKey a, RkDesignPropertyKey b);

    QString propertyKey2DravoKeyword(RkDesignPropertyKey key) const;
    QString propertyKey2OrderTxtKeyword(RkDesignPropertyKey key) const;

    // Appends one "property" element per named key; false when a key had no
    // name or no value.
    virtual bool buildDravoXML(int groupId, QDomElement& parent) const;
    virtual QString buildOrderTxt() const;
    // The value as it may stand in the order text, whose separators are ":",
    // "|" and ";" and whose lines must not break.
    static QString orderTxtSafeValue(const QString& value);

    bool operator==(const RkDesignProperties& other) const;
    bool operator!=(const RkDesignProperties& other) const { return !(*this == other); }

private:
    QHash<RkDesignPropertyKey, QString> myProperties;
    RkJigType myDesignElementType;
};
