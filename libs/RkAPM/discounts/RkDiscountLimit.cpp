#include "RkDiscountLimit.h"

#include "RkXMLParser.h"

class RkDiscountLimitImpl : public QSharedData
{
public:
    virtual ~RkDiscountLimitImpl() = default;

    RkDiscountModel myModel;
    int myLevel = 0;
    int myLowerLimit = 1;
    int myUpperLimit = -1;
    bool myWasBulkModel = false;
};

RkDiscountLimit::RkDiscountLimit() : d(new RkDiscountLimitImpl) {}

RkDiscountLimit::RkDiscountLimit(const RkDiscountModel& model, int level, int lowerLimit, int upperLimit)
    : d(new RkDiscountLimitImpl)
{
    d->myModel = model;
    d->myLevel = level;
    d->myLowerLimit = lowerLimit;
    d->myUpperLimit = upperLimit;
}

RkDiscountLimit::RkDiscountLimit(const RkDiscountLimit& other, const RkDiscountModel& model) : d(other.d)
{
    if (model.isValid())
        d->myModel = model;
}

RkDiscountLimit::RkDiscountLimit(const QDomElement& element) : d(new RkDiscountLimitImpl)
{
    d->myLevel = RkXMLParser::intAttribute(element, QStringLiteral("level"), 0);
    d->myLowerLimit = RkXMLParser::intAttribute(element, QStringLiteral("quantity"), 1);
    if (element.isNull())
        return;
    // The article element above the price group decides the default model.
    const QString grandParent = element.parentNode().parentNode().nodeName();
    QString fallback = QStringLiteral("B");
    if (grandParent == QLatin1String("transfer"))
        fallback = QStringLiteral("F");
    else if (grandParent == QLatin1String("express_fee"))
        fallback = QStringLiteral("X");
    QString text = element.attribute(QStringLiteral("type")).trimmed();
    if (text.isEmpty())
        text = fallback;
    d->myModel = RkDiscountModel(text);
}

RkDiscountLimit::RkDiscountLimit(const RkDiscountLimit& other) = default;
RkDiscountLimit& RkDiscountLimit::operator=(const RkDiscountLimit& other) = default;
RkDiscountLimit::~RkDiscountLimit() = default;

RkDiscountModel RkDiscountLimit::discountModel() const { return d->myModel; }
int RkDiscountLimit::discountLevel() const { return d->myLevel; }
int RkDiscountLimit::lowerLimit() const { return d->myLowerLimit; }
int RkDiscountLimit::upperLimit() const { return d->myUpperLimit; }
bool RkDiscountLimit::wasBulkModel() const { return d->myWasBulkModel; }

bool RkDiscountLimit::isBulkModel() const
{
    return d->myModel.matches(DiscountModel_BULK);
}

bool RkDiscountLimit::isFotoBasePackageLimit() const
{
    return d->myModel == DiscountModel_FOTO_BASE_PACKAGE && d->myLevel == 1;
}

bool RkDiscountLimit::isFotoBasePackageCombiLimmit() const
{
    return d->myModel == DiscountModel_FOTO_BASE_PACKAGE && d->myLevel > 1 && !d->myWasBulkModel;
}

bool RkDiscountLimit::isFotoBasePackageBulkLimit() const
{
    return d->myModel == DiscountModel_FOTO_BASE_PACKAGE && d->myWasBulkModel;
}

bool RkDiscountLimit::isValid() const
{
    return d->myModel.isValid();
}

void RkDiscountLimit::setDiscountModel(const RkDiscountModel& model)
{
    d->myWasBulkModel = d->myModel == DiscountModel_FOTO_BULK;
    d->myModel = model;
}

void RkDiscountLimit::setUpperLimit(int upperLimit)
{
    d->myUpperLimit = upperLimit;
}

bool RkDiscountLimit::operator==(const RkDiscountLimit& other) const
{
    if (d == other.d)
        return true;
    return d->myModel == other.d->myModel && d->myLevel == other.d->myLevel
        && d->myLowerLimit == other.d->myLowerLimit && d->myUpperLimit == other.d->myUpperLimit
        && d->myWasBulkModel == other.d->myWasBulkModel;
}

bool RkDiscountLimit::operator<(const RkDiscountLimit& other) const
{
    if (int(d->myModel.value()) != int(other.d->myModel.value()))
        return int(d->myModel.value()) < int(other.d->myModel.value());
    if (d->myLowerLimit != other.d->myLowerLimit)
        return d->myLowerLimit < other.d->myLowerLimit;
    return d->myUpperLimit < other.d->myUpperLimit;
}

uint RkDiscountLimit::createHash() const
{
    return uint(int(d->myModel.value())) ^ (uint(d->myLowerLimit) << 8);
}

QString RkDiscountLimit::dump() const
{
    return QStringList{QStringLiteral("Discount Model: %1 was bulk %2")
                           .arg(d->myModel.encode())
                           .arg(d->myWasBulkModel ? 1 : 0),
                       QStringLiteral("Discount Level: %1").arg(d->myLevel),
                       QStringLiteral("Lower Limit: %1").arg(d->myLowerLimit),
                       QStringLiteral("Upper Limit: %1").arg(d->myUpperLimit)}
        .join(QStringLiteral("; "));
}

QDebug operator<<(QDebug debug, const RkDiscountLimit& limit)
{
    debug << limit.dump();
    return debug;
}
