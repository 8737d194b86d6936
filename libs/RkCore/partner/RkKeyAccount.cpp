#include "RkKeyAccount.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonObject>

#include "RkDirectoryConfig.h"
#include "RkXMLLoader.h"

namespace {
const QString theSmallCustomerPrefix = QStringLiteral("scid_");
const QString thePreselectPrefix = QStringLiteral("VEBO-MKA-PRESELECT-");
const QString theStoreReviewPattern = QStringLiteral("ms-windows-store://review/?ProductId=%1");
const QString theDefaultStoreId = QStringLiteral("9NVEBOLUMEN0");
} // namespace

RkKeyAccount::RkKeyAccount()
    : RkXMLConfig(RkResourceFile(RESOURCE_FILE_KEYACCOUNT), true)
    , myClientId(findDomElement(QStringLiteral("client")))
{
}

RkKeyAccountId RkKeyAccount::keyAccountId()
{
    if (!myKeyAccountIdFixed) {
        myKeyAccountId = keyAccountIdFromXML();
        myKeyAccountIdFixed = true;
    }
    return myKeyAccountId;
}

RkKeyAccountId RkKeyAccount::keyAccountIdFromXML() const
{
    return RkKeyAccountId::fromString(findNode(QStringLiteral("keyAccount"), QString()));
}

void RkKeyAccount::setKeyAccountNumber(RkKeyAccountId theKeyAccountId)
{
    myKeyAccountId = theKeyAccountId;
    myKeyAccountIdFixed = true;
    emit applicationKeyAccountChanged();
}

bool RkKeyAccount::isGeneric()
{
    if (!myIsGenericRead) {
        myIsGeneric = getBoolValueOfElement(QStringLiteral("generic"), false);
        myIsGenericRead = true;
    }
    return myIsGeneric;
}

bool RkKeyAccount::showPartnerSelctionAtStartup()
{
    if (!myShowPartnerSelectionRead) {
        myShowPartnerSelection =
            getBoolAttributeOfNode(QStringLiteral("generic"), QStringLiteral("showPartnerSelectionAtStartup"), false);
        myShowPartnerSelectionRead = true;
    }
    return myShowPartnerSelection;
}

RkStoreMagnitude RkKeyAccount::storesMagnitude()
{
    if (!myStoresMagnitudeRead) {
        myStoresMagnitude = RkStoreMagnitude(findNode(QStringLiteral("outlets"), QStringLiteral("many")));
        myStoresMagnitudeRead = true;
    }
    return myStoresMagnitude;
}

bool RkKeyAccount::respectDiscountLimits()
{
    if (!myRespectDiscountLimitsRead) {
        myRespectDiscountLimits =
            getBoolAttributeOfNode(QStringLiteral("startscreen"), QStringLiteral("respectDiscountLimits"), true);
        myRespectDiscountLimitsRead = true;
    }
    return myRespectDiscountLimits;
}

bool RkKeyAccount::isGenericAllProducts() const
{
    return myClientId.isGenericAllProductsId();
}

QLocale::Country RkKeyAccount::country() const
{
    bool ok = false;
    const int number = findNode(QStringLiteral("country"), QString()).toInt(&ok, 10);
    return static_cast<QLocale::Country>(ok ? number : 0);
}

QString RkKeyAccount::language() const
{
    return findNode(QStringLiteral("language"), QString());
}

RkClientId RkKeyAccount::clientID() const
{
    return myClientId;
}

RkClientId RkKeyAccount::defaultClientID()
{
    return RkClientId::veboLumenHofClientId();
}

QString RkKeyAccount::clientIdFromXML() const
{
    return getAttributeOfNode(QStringLiteral("client"), QStringLiteral("id_linux"), defaultClientID().toString());
}

QString RkKeyAccount::storeId() const
{
    return findNode(QStringLiteral("windowsStoreId"), QString());
}

QUrl RkKeyAccount::storeReviewUrl() const
{
    const QString id = storeId();
    return QUrl(theStoreReviewPattern.arg(id.isEmpty() ? theDefaultStoreId : id));
}

QString RkKeyAccount::affiliateID() const
{
    QFile file(RkDirectoryConfig::instance()->resource(QStringLiteral("services.xml"), false));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The services file comes with the partner's downloaded resources.
    const QByteArray content = file.readAll();
    QDomDocument document;
    if (!RkXMLLoader::checkNesting(content) || !document.setContent(content))
        return QString();
    const QString serviceTag = QStringLiteral("service");
    for (QDomElement service = document.documentElement().firstChildElement(serviceTag); !service.isNull();
         service = service.nextSiblingElement(serviceTag))
        if (service.attribute(QStringLiteral("name")) == QLatin1String("d"))
            return service.text();
    return QString();
}

RkKeyAccountId RkKeyAccount::preSelectedKeyAccountId() const
{
    const QString affiliate = affiliateID();
    if (!affiliate.startsWith(thePreselectPrefix))
        return RkKeyAccountId();
    return RkKeyAccountId::fromString(affiliate.mid(thePreselectPrefix.size()));
}

QString RkKeyAccount::affiliatedIdTrimmedToNumber() const
{
    const QString affiliate = affiliateID();
    if (!affiliate.startsWith(theSmallCustomerPrefix))
        return QString();
    return affiliate.mid(theSmallCustomerPrefix.size()).trimmed();
}

void RkKeyAccount::writeToJSon(QJsonObject* theObject, bool withSmallCustomerId)
{
    if (!theObject)
        return;
    theObject->insert(QStringLiteral("tradingPartnerId"), keyAccountId().toString());
    if (withSmallCustomerId) {
        const QString smallCustomer = affiliatedIdTrimmedToNumber();
        if (!smallCustomer.isEmpty())
            theObject->insert(QStringLiteral("smallCustomerId"), smallCustomer);
    }
}

QString RkKeyAccount::stringForPreferences()
{
    QString text = keyAccountId().toString();
    const QString affiliate = affiliateID();
    if (affiliate.startsWith(theSmallCustomerPrefix))
        text += QLatin1Char(' ') + affiliate.mid(theSmallCustomerPrefix.size());
    return text.trimmed();
}
