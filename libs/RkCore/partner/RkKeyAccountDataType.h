#pragma once

#include <QDebug>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// The data sets that the order server supplies for the current retail partner;
// one bit each.
enum RkKeyAccountDataTypeEnum : int {
    KEYACCOUNT_DATA_NONE = 0,
    KEYACCOUNT_DATA_ORDERING_DETAILS = 1,
    KEYACCOUNT_DATA_PRODUCTS = 2,
    KEYACCOUNT_DATA_PRICES = 4,
    KEYACCOUNT_DATA_DELIVERY_TIMES = 8,
    KEYACCOUNT_DATA_TERMS = 16,
    KEYACCOUNT_DATA_RELOADABLE_RESOURCES = 32,
    KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS = 64,
    // The list of partners that a partner code opens; it has no keyword.
    KEYACCOUNT_DATA_GENERIC_PARTNERCODE_KEYACCOUNT = 128,
    KEYACCOUNT_DATA_PNP_ARTICLES = 256,
};

class RKCORE_EXPORT RkKeyAccountDataType : public RkEnumWrapper<RkKeyAccountDataTypeEnum>
{
public:
    RkKeyAccountDataType(RkKeyAccountDataTypeEnum value = KEYACCOUNT_DATA_NONE);
    explicit RkKeyAccountDataType(const QString& text);

    // The name of the order-server request for this data set; empty, with a
    // warning, for the data sets that are not requested by name.
    QString dravoRequestName() const;
    // The translated progress message shown while this data set is updated.
    QString updateMessage() const;

    void fillTable(Table* table) const override;
};

RKCORE_EXPORT size_t qHash(const RkKeyAccountDataType& type, size_t seed = 0) noexcept;
RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkKeyAccountDataType& type);
