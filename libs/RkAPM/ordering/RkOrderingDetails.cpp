#include "RkOrderingDetails.h"

#include <QCoreApplication>
#include <QDebug>
#include <cmath>

#include "RkAPMSettings.h"
#include "RkAPMShippingGroupManager.h"
#include "RkKeyAccount.h"
#include "RkKeyAccountFileTimeStampManager.h"
#include "RkPlatformIndependent.h"
#include "RkResourceFile.h"
#include "RkXMLLoader.h"
#include "RkXMLParser.h"

namespace {
const char* const theContext = "RkOrderingDetails";
}

RkOrderingDetails::RkOrderingDetails() : QObject(nullptr)
{
    auto initial = QSharedPointer<RkOrderingDetailsData>::create();
    initPaymentTypes(*initial);
    myData = initial;
    update();
    connect(RkSingleton<RkKeyAccount>::instance(), &RkKeyAccount::applicationKeyAccountChanged, this,
            &RkOrderingDetails::update);
    qInfo() << "Created.";
}

RkOrderingDetails::~RkOrderingDetails() = default;

QSharedPointer<const RkOrderingDetailsData> RkOrderingDetails::data() const
{
    QMutexLocker lock(&myDataMutex);
    return myData;
}

QList<RkPaymentClass> RkOrderingDetails::payClasses() const
{
    return {RkPaymentClass(PaymentClass_PAY_METHOD), RkPaymentClass(PaymentClass_CREDIT_CARD),
            RkPaymentClass(PaymentClass_ONLINE_TRANSFER)};
}

void RkOrderingDetails::initPaymentTypes(RkOrderingDetailsData& next) const
{
    for (const RkPaymentClass& payClass : payClasses())
        next.myPaymentMethods.insert(payClass, QSharedPointer<const RkPaymentMethodList>::create());
}

void RkOrderingDetails::update()
{
    const QFileInfo file = RkResourceFile(RESOURCE_FILE_ORDERINGDETAILS).fileInfo(false, QString());
    updateFromElement(RkXMLLoader::loadDocumentElement(file));
}

void RkOrderingDetails::updateFromElement(const QDomElement& root)
{
    QMutexLocker updating(&myUpdateMutex);
    // Currencies and discount texts keep what an earlier reading gave them.
    auto next = QSharedPointer<RkOrderingDetailsData>::create(*data());
    next->myOrderingDisabled = false;
    next->myRequiresDOI = RkXMLParser::boolText(root, QStringLiteral("doi"), false);
    next->myRequiresAddressCheck = RkXMLParser::boolText(root, QStringLiteral("address_check"), false);
    next->myRequiresSalesTaxCheck = RkXMLParser::boolText(root, QStringLiteral("sales_tax"), false);
    next->myDefaultSellingPages = RkXMLParser::intText(root, QStringLiteral("default_selling_pages"), 0);
    const QDomElement groups = root.firstChildElement(QStringLiteral("groups"));
    next->myTransferCalculationModel =
        RkShippingGroupsTransferCalculationModel(groups.attribute(QStringLiteral("transfer_calculation")));
    next->myTransmitModel = RkShippingGroupsTransmitModel(groups.attribute(QStringLiteral("combination")));
    updatePaymentMethods(*next, root);
    updatePermittedPaymentMethods(*next, root.firstChildElement(QStringLiteral("order_sources")));
    updateDiscountLevelDescriptions(*next, root.firstChildElement(QStringLiteral("discount_types")));
    updateAvailableCurrencies(*next, root.firstChildElement(QStringLiteral("currencies")));
    updateAvailableShippingGroups(groups);
    updateClientStrategyExceptions(*next, root.firstChildElement(QStringLiteral("client_strategy_exceptions")));
    updateShipmentMethods(*next, root.firstChildElement(QStringLiteral("shipment_methods")));
    updateNumberOfCoupons(*next, root.firstChildElement(QStringLiteral("allowed_coupon_entries")));
    updatePasswordPolicy(*next, root.firstChildElement(QStringLiteral("password_policy")));

    QString refusal;
    if (next->myTransferCalculationModel == ShippingGroupsTransferCalculationModel_ONE
        && next->myTransmitModel == ShippingGroupsTransmitModel_ZERO) {
        // The partner's settings contradict each other. The program keeps
        // running (unsaved projects stay open) but offers no way to order.
        refusal = QStringLiteral("Misconfigured client! This client is not able to order! "
                                 "[ARTGRP_COMBINATION (0) & ARTGRP_TRANSFER_CALC (1)]");
        qWarning().noquote() << refusal;
        next->myPermittedPayments.clear();
        next->myOrderingDisabled = true;
    }
    {
        QMutexLocker lock(&myDataMutex);
        myData = next;
    }
    updating.unlock();
    if (!refusal.isEmpty())
        Q_EMIT orderingDisabledChanged(refusal);
    Q_EMIT changed();
}

void RkOrderingDetails::updatePaymentMethods(RkOrderingDetailsData& next, const QDomElement& root) const
{
    next.myPaymentMethods.clear();
    RkPaymentMethodList ordinary;
    for (const RkPaymentClass& payClass : payClasses()) {
        RkPaymentMethodList list;
        const QDomElement listElement = root.firstChildElement(payClass.dravoNodeName());
        for (QDomElement child = listElement.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            RkPaymentMethod method(payClass, child);
            if (payClass == PaymentClass_CREDIT_CARD)
                method.setPaymentProperties(ordinary.paymentMethod(RkPaymentId(RkPaymentId::creditCards)));
            else if (payClass == PaymentClass_ONLINE_TRANSFER)
                method.setPaymentProperties(ordinary.paymentMethod(RkPaymentId(RkPaymentId::onlineTransfers)));
            list.append(method);
        }
        if (payClass == PaymentClass_PAY_METHOD)
            ordinary = list;
        next.myPaymentMethods.insert(payClass, QSharedPointer<const RkPaymentMethodList>::create(list));
    }
}

void RkOrderingDetails::updatePermittedPaymentMethods(RkOrderingDetailsData& next,
                                                      const QDomElement& orderSources) const
{
    next.myPermittedPayments.clear();
    for (QDomElement way = orderSources.firstChildElement(); !way.isNull(); way = way.nextSiblingElement()) {
        const RkOrderSource source(way);
        if (source.isValid())
            next.myPermittedPayments.insert(source, parsePermittedPayments(way));
    }
}

QList<RkPaymentId> RkOrderingDetails::parsePermittedPayments(const QDomElement& orderWay) const
{
    QList<RkPaymentId> ids;
    for (QDomElement child = orderWay.firstChildElement(QStringLiteral("permitted_pay_method")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("permitted_pay_method")))
        ids.append(RkPaymentId(child.attribute(QStringLiteral("id"))));
    return ids;
}

void RkOrderingDetails::updateDiscountLevelDescriptions(RkOrderingDetailsData& next,
                                                        const QDomElement& discountTypes) const
{
    const QString single = QCoreApplication::translate(theContext, "%1 Stück");
    const QString group = QCoreApplication::translate(theContext, "%1-Stück-Paket %2");
    for (QDomElement child = discountTypes.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const RkDiscountModel model(child.attribute(QStringLiteral("id")));
        next.mySingleDescriptions.insert(model,
                                         RkXMLParser::attribute(child, QStringLiteral("single_description"), single));
        next.myGroupDescriptions.insert(model,
                                        RkXMLParser::attribute(child, QStringLiteral("group_description"), group));
    }
    const RkDiscountModel photoPack(QStringLiteral("U"));
    if (next.myGroupDescriptions.value(photoPack) == group)
        next.myGroupDescriptions.insert(photoPack, QCoreApplication::translate(theContext, "%1 Fotopack"));
}

void RkOrderingDetails::updateAvailableCurrencies(RkOrderingDetailsData& next, const QDomElement& currencies) const
{
    for (QDomElement child = currencies.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString id = RkXMLParser::attribute(child, QStringLiteral("id"));
        if (!child.hasAttribute(QStringLiteral("factor"))) {
            next.myCurrency = id;
            next.mySecondaryCurrency = QString();
            next.mySecondaryCurrencyFactor = 1.0;
            continue;
        }
        const QString factorText = child.attribute(QStringLiteral("factor"));
        bool ok = false;
        const double factor = factorText.trimmed().toDouble(&ok);
        // The stored factor is 1 / factor: a factor of 0, a negative or a
        // non-numeric one would make every secondary price meaningless.
        if (!ok || !std::isfinite(factor) || factor <= 0.0) {
            qWarning().noquote() << QCoreApplication::translate(theContext, "Fehlerhafter Umrechnungsfaktor %1")
                                        .arg(factorText);
            continue;
        }
        next.mySecondaryCurrency = id;
        next.mySecondaryCurrencyFactor = 1.0 / factor;
    }
    if (next.myCurrency.isNull())
        next.myCurrency = QStringLiteral("EUR");
}

void RkOrderingDetails::updateAvailableShippingGroups(const QDomElement& groups) const
{
    RkSingleton<RkAPMShippingGroupManager>::instance()->update(groups);
}

void RkOrderingDetails::updateClientStrategyExceptions(RkOrderingDetailsData& next, const QDomElement& element) const
{
    if (element.tagName() != QLatin1String("client_strategy_exceptions")) {
        next.myClientStrategyException = RkClientStrategyException();
        return;
    }
    const QDomElement exception = element.firstChildElement(QStringLiteral("client_strategy_exception"));
    if (!exception.isNull())
        next.myClientStrategyException.setValues(exception);
}

void RkOrderingDetails::updateShipmentMethods(RkOrderingDetailsData& next, const QDomElement& shipmentMethods) const
{
    next.myShipmentMethods.update(shipmentMethods);
}

void RkOrderingDetails::updateNumberOfCoupons(RkOrderingDetailsData& next, const QDomElement& couponEntries) const
{
    const QString total = couponEntries.attribute(QStringLiteral("total"));
    if (total == QLatin1String("n"))
        next.myMaxNumberOfCoupons = 2147483647;
    else if (total == QLatin1String("1"))
        next.myMaxNumberOfCoupons = 1;
    else
        next.myMaxNumberOfCoupons = 0;
    next.myMaxNumberOfDiscountCoupons = RkXMLParser::intAttribute(couponEntries, QStringLiteral("discount"), 0);
}

void RkOrderingDetails::updatePasswordPolicy(RkOrderingDetailsData& next, const QDomElement& policy) const
{
    next.myPasswordPolicy = RkPasswordPolicy(policy);
}

bool RkOrderingDetails::canModifyAccountData() const
{
    return data()->myClientStrategyException.canModifyAccountData();
}

bool RkOrderingDetails::summarizedTransfers() const
{
    return (int(data()->myTransferCalculationModel.value()) & 1) != 0;
}

bool RkOrderingDetails::maxTransferOnly() const
{
    return (int(data()->myTransferCalculationModel.value()) & 2) != 0;
}

QString RkOrderingDetails::billPositionDescriptionEach(const RkDiscountModel& model) const
{
    return data()->mySingleDescriptions.value(model, QString());
}

QString RkOrderingDetails::billPositionDescriptionPackage(const RkDiscountModel& model) const
{
    const auto snapshot = data();
    const auto it = snapshot->myGroupDescriptions.constFind(model);
    if (it != snapshot->myGroupDescriptions.constEnd())
        return it.value();
    return QCoreApplication::translate(theContext, "%1-Stück-Paket %2");
}

QList<RkAPMPriceKey> RkOrderingDetails::availablePriceKeys() const
{
    QList<RkAPMPriceKey> keys;
    for (const RkOrderSource& source : availableOrderSources())
        keys.append(RkAPMPriceKey(source));
    return keys;
}

bool RkOrderingDetails::keyAccountPermitsPOS() const
{
    for (const RkOrderSource& source : availableOrderSources())
        if (source.isPointOfSale())
            return true;
    return false;
}

QList<RkPaymentId> RkOrderingDetails::permittedPayments(const RkOrderSource& source) const
{
    return data()->myPermittedPayments.value(source);
}

bool RkOrderingDetails::orderSourceEnabled(const RkOrderSource& source) const
{
    if (source.inputSource() == InputSource_CD && RkPlatformIndependent::instance()->runningInSandbox())
        return false;
    if (source.deliveryType() == DeliveryType_UNKNOWN) {
        const RkOrderSource mail(source.inputSource(), RkDeliveryType(DeliveryType_MAIL_ORDER));
        const RkOrderSource shop(source.inputSource(), RkDeliveryType(DeliveryType_POINT_OF_SALE));
        return !permittedPayments(mail).isEmpty() || !permittedPayments(shop).isEmpty();
    }
    return !permittedPayments(source).isEmpty();
}

QSharedPointer<const RkPaymentMethodList> RkOrderingDetails::paymentMethods(const RkPaymentClass& payClass) const
{
    return data()->myPaymentMethods.value(payClass);
}

RkPaymentMethodList RkOrderingDetails::paymentMethods() const
{
    const auto snapshot = data();
    const auto listOf = [&](RkPaymentClassEnum payClass) {
        const auto list = snapshot->myPaymentMethods.value(RkPaymentClass(payClass));
        return list ? *list : RkPaymentMethodList();
    };
    RkPaymentMethodList result;
    for (const RkPaymentMethod& method : listOf(PaymentClass_PAY_METHOD)) {
        if (method.id() == RkPaymentId::creditCards)
            result.append(listOf(PaymentClass_CREDIT_CARD));
        else if (method.id() == RkPaymentId::onlineTransfers)
            result.append(listOf(PaymentClass_ONLINE_TRANSFER));
        else
            result.append(method);
    }
    return result;
}

RkPaymentMethodList RkOrderingDetails::paymentMethods(const RkOrderSource& source) const
{
    const QList<RkPaymentId> permitted = permittedPayments(source);
    RkPaymentMethodList result;
    for (const RkPaymentMethod& method : paymentMethods())
        if (permitted.contains(method.paymentId()))
            result.append(method);
    return result;
}

RkPaymentMethod RkOrderingDetails::paymentMethod(const RkOrderSource& source, const RkPaymentId& id,
                                                 const QString& brand) const
{
    for (const RkPaymentMethod& method : paymentMethods(source))
        if (method.paymentId() == id && (brand.isEmpty() || method.brand() == brand))
            return method;
    return RkPaymentMethod();
}

RkPaymentMethod RkOrderingDetails::reasonableStartingPayment(const RkOrderSource& source,
                                                             const RkPaymentMethod& current) const
{
    if (current.isValid() && permittedPayments(source).contains(current.paymentId()))
        return current;
    return RkAPMSettings::lastSelectedPayment(source);
}

RkShipmentMethod RkOrderingDetails::reasonableStartingShipmentMethod(const RkOrderSource& source,
                                                                     const RkShipmentMethod& current) const
{
    Q_UNUSED(source);
    const RkShipmentMethodList methods = shipmentMethods();
    if (methods.contains(current))
        return current;
    return methods.defaultShipmentMethod();
}

bool RkOrderingDetails::dataNeedsToBeUpdated(const RkKeyAccountDataType& type) const
{
    const QDateTime local = RkSingleton<RkKeyAccountFileTimeStampManager>::instance()->timeStamp(type);
    if (!local.isValid())
        return true;
    return RkSingleton<RkAPMShippingGroupManager>::instance()->lastChange(type) > local;
}

bool RkOrderingDetails::priceListNeedsToBeUpdated() const
{
    const QDateTime local = RkSingleton<RkKeyAccountFileTimeStampManager>::instance()->pricesTimeStamp();
    if (!local.isValid())
        return true;
    const RkKeyAccountDataType prices(KEYACCOUNT_DATA_PRICES);
    return RkSingleton<RkAPMShippingGroupManager>::instance()->lastChange(prices) > local;
}

void RkOrderingDetails::setOnlineServicesReady(bool ready)
{
    Q_EMIT onlineServicesReady(ready);
}
