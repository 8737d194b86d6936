#include "RkDiscountModel.h"

RkDiscountModel::RkDiscountModel(const QString& text) : RkEnumWrapper(DiscountModel_NONE)
{
    if (!text.trimmed().isEmpty())
        myValue = decodeOneElement(text);
}

RkDiscountModel::RkDiscountModel(const QDomElement& element, bool* isPackage) : RkEnumWrapper(DiscountModel_NONE)
{
    const QString text = element.attribute(QStringLiteral("discount_type"), QStringLiteral("*")).trimmed();
    if (!text.isEmpty())
        myValue = decodeOneElement(text);
    if (isPackage)
        *isPackage = !text.isEmpty() && text.at(0).isUpper() && value() == DiscountModel_PACKAGE;
}

void RkDiscountModel::fillTable(Table* table) const
{
    table->insert(QStringLiteral("-"), DiscountModel_PLAIN);
    table->insert(QStringLiteral("b"), DiscountModel_BULK);
    table->insert(QStringLiteral("f"), DiscountModel_TRANSFER_F);
    table->insert(QStringLiteral("z"), DiscountModel_TRANSFER_Z);
    table->insert(QStringLiteral("x"), DiscountModel_EXPRESS);
    table->insert(QStringLiteral("I"), DiscountModel_INHERITED);
    table->insert(QStringLiteral("U"), DiscountModel_PACKAGE);
    table->insert(QStringLiteral("*"), DiscountModel_NONE);
    table->insert(QStringLiteral("w"), DiscountModel_FOTO_BASE_PACKAGE);
    table->insert(QStringLiteral("y"), DiscountModel_FOTO_BULK);
    table->myDefaultKeyword = QStringLiteral("unkown");
    table->myDefaultEnum = DiscountModel_NONE;
}

bool RkDiscountModel::usesTransferArticle() const
{
    switch (value()) {
    case DiscountModel_TRANSFER_F:
    case DiscountModel_TRANSFER_Z:
    case DiscountModel_TRANSFER_SINGLE:
    case DiscountModel_EXPRESS:
        return true;
    default:
        return false;
    }
}

QDebug operator<<(QDebug debug, const RkDiscountModel& model)
{
    debug << model.encode();
    return debug;
}
