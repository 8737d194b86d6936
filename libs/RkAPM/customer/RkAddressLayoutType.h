#pragma once

#include <QHashFunctions>
#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

class QButtonGroup;
class QRadioButton;
class QWidget;

enum RkAddressLayoutTypeEnum : int {
    AddressLayoutType_none = 0,
    AddressLayoutType_billingPrivate = 1,
    AddressLayoutType_billingCompany = 2,
    AddressLayoutType_shippingPrivate = 4,
    AddressLayoutType_shippingCompany = 8,
    AddressLayoutType_posPrivate = 16,
    AddressLayoutType_posCompany = 32,
    AddressLayoutType_registration = 64,
};

// The address forms of the order wizard, each for a private or a company customer.
class RKAPM_EXPORT RkAddressLayoutType : public RkEnumWrapper<RkAddressLayoutTypeEnum>
{
public:
    RkAddressLayoutType(RkAddressLayoutTypeEnum value = AddressLayoutType_none) : RkEnumWrapper(value) {}
    explicit RkAddressLayoutType(const QString& text);

    void fillTable(Table* table) const override;

    bool isPrivateLayout() const;
    bool isCompanyLayout() const;
    RkAddressLayoutType convertToPrivate() const;
    RkAddressLayoutType convertToCompany() const;

    QString encodeForDravo() const;
    QString encodeForOrderTXT() const;
    QString squishButtonName() const;
    QString visibleName() const;
    QRadioButton* createRadioButton(QButtonGroup* group, QWidget* parent) const;
};

inline size_t qHash(const RkAddressLayoutType& type, size_t seed = 0) noexcept
{
    return qHash(int(type.value()), seed);
}
