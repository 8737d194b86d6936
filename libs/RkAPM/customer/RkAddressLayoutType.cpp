#include "RkAddressLayoutType.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>

#include "RkSquish.h"

RkAddressLayoutType::RkAddressLayoutType(const QString& text) : RkEnumWrapper(AddressLayoutType_none)
{
    myValue = decodeCSV(text);
}

void RkAddressLayoutType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("billingPrivate"), AddressLayoutType_billingPrivate);
    table->insert(QStringLiteral("billingCompany"), AddressLayoutType_billingCompany);
    table->insert(QStringLiteral("shippingPrivate"), AddressLayoutType_shippingPrivate);
    table->insert(QStringLiteral("shippingCompany"), AddressLayoutType_shippingCompany);
    table->insert(QStringLiteral("posPrivate"), AddressLayoutType_posPrivate);
    table->insert(QStringLiteral("posCompany"), AddressLayoutType_posCompany);
    table->insert(QStringLiteral("registration"), AddressLayoutType_registration);
    // What encodeForDravo writes reads back as the billing forms.
    table->insert(QStringLiteral("private"), AddressLayoutType_billingPrivate);
    table->insert(QStringLiteral("company"), AddressLayoutType_billingCompany);
    table->myDefaultEnum = AddressLayoutType_none;
}

bool RkAddressLayoutType::isPrivateLayout() const
{
    const int v = int(value());
    return v == AddressLayoutType_billingPrivate || v == AddressLayoutType_shippingPrivate
        || v == AddressLayoutType_posPrivate;
}

bool RkAddressLayoutType::isCompanyLayout() const
{
    const int v = int(value());
    return v == AddressLayoutType_billingCompany || v == AddressLayoutType_shippingCompany
        || v == AddressLayoutType_posCompany;
}

RkAddressLayoutType RkAddressLayoutType::convertToPrivate() const
{
    return isCompanyLayout() ? RkAddressLayoutType(RkAddressLayoutTypeEnum(int(value()) >> 1)) : *this;
}

RkAddressLayoutType RkAddressLayoutType::convertToCompany() const
{
    return isPrivateLayout() ? RkAddressLayoutType(RkAddressLayoutTypeEnum(int(value()) << 1)) : *this;
}

QString RkAddressLayoutType::encodeForDravo() const
{
    if (isPrivateLayout())
        return QStringLiteral("private");
    if (isCompanyLayout())
        return QStringLiteral("company");
    return QString();
}

QString RkAddressLayoutType::encodeForOrderTXT() const
{
    if (isPrivateLayout())
        return QStringLiteral("1");
    if (isCompanyLayout())
        return QStringLiteral("2");
    return QString();
}

QString RkAddressLayoutType::squishButtonName() const
{
    if (isPrivateLayout())
        return QStringLiteral("PrivateRadioButton");
    if (isCompanyLayout())
        return QStringLiteral("CompanyRadioButton");
    return QString();
}

QString RkAddressLayoutType::visibleName() const
{
    if (isPrivateLayout())
        return QCoreApplication::translate("RkAddressLayoutType", "Privat", "RADIOBUTTON");
    if (isCompanyLayout())
        return QCoreApplication::translate("RkAddressLayoutType", "Firma", "RADIOBUTTON");
    return QString();
}

QRadioButton* RkAddressLayoutType::createRadioButton(QButtonGroup* group, QWidget* parent) const
{
    auto* button = new QRadioButton(visibleName(), parent);
    if (group)
        group->addButton(button, int(value()));
    RkSquish::setObjectName(button, squishButtonName());
    return button;
}
