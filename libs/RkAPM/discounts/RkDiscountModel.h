#pragma once

#include <QDebug>
#include <QDomElement>
#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkDiscountModelEnum : int {
    DiscountModel_NONE = 0,
    DiscountModel_PLAIN = 1,
    DiscountModel_BULK = 2,
    DiscountModel_TRANSFER_F = 16,
    DiscountModel_TRANSFER_Z = 32,
    DiscountModel_TRANSFER_SINGLE = 64,
    DiscountModel_EXPRESS = 128,
    DiscountModel_INHERITED = 256,
    DiscountModel_PACKAGE = 512,
    DiscountModel_FOTO_BASE_PACKAGE = 1024,
    DiscountModel_FOTO_BULK = 2048,
};

// The kind of price grading of a discount limit.
class RKAPM_EXPORT RkDiscountModel : public RkEnumWrapper<RkDiscountModelEnum>
{
public:
    RkDiscountModel(RkDiscountModelEnum value = DiscountModel_NONE) : RkEnumWrapper(value) {}
    explicit RkDiscountModel(const QString& text);
    // The attribute "discount_type"; the flag tells whether an upper-case key
    // named the package model.
    RkDiscountModel(const QDomElement& element, bool* isPackage);

    void fillTable(Table* table) const override;

    bool isPackageModel() const { return value() == DiscountModel_PACKAGE; }
    bool isBulkDiscount() const { return value() == DiscountModel_BULK; }
    bool usesTransferArticle() const;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkDiscountModel& model);
