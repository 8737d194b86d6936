#pragma once

#include <QDomElement>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkJigStatusEnum : int {
    JIG_STATUS_UNKNOWN = 0,
    JIG_STATUS_NONE = 1,
    JIG_STATUS_FAVOURITE = 2,
    JIG_STATUS_RECYCLE_BIN = 4,
    JIG_STATUS_DELETED = 8,
    JIG_STATUS_TO_BE_DELETED = 16,
    JIG_STATUS_HIDDEN = 32,
};

// The user's status of a design element: ordinary, favourite, in the recycle
// bin, or one of the three outcomes of clearing the recycle bin.
class RKMODELBASE_EXPORT RkJigStatus : public RkEnumWrapper<RkJigStatusEnum>
{
public:
    RkJigStatus(RkJigStatusEnum value = JIG_STATUS_NONE);
    explicit RkJigStatus(const QString& text);
    // The attribute "status" of the element; a missing one reads as "none".
    explicit RkJigStatus(const QDomElement& element);

    static const QString WORD_STATUS;

    bool isActive() const { return matches(RkJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)); }
    bool isFavorite() const { return hasValue(JIG_STATUS_FAVOURITE); }
    bool isRecycleBin() const { return hasValue(JIG_STATUS_RECYCLE_BIN); }
    bool hasStatus(const RkJigStatus& other) const { return matches(other) || *this == other; }
    void writeToXML(QDomElement& element) const;

    void fillTable(Table* table) const override;
};
