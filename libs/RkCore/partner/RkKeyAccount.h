#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QUrl>

#include "RkClientId.h"
#include "RkCoreExport.h"
#include "RkKeyAccountId.h"
#include "RkSingleton.h"
#include "RkStoreMagnitude.h"
#include "RkXMLConfig.h"

class QJsonObject;

// The retail partner of this installation and of this run, read from the
// partner's configuration file (the resource file of kind "keyaccount").
// The partner number can be switched at run time; every switch is announced.
class RKCORE_EXPORT RkKeyAccount : public RkXMLConfig, public RkSingleton<RkKeyAccount>
{
    Q_OBJECT
    friend class RkSingleton<RkKeyAccount>;

public:
    // The number of this run: the last one set, else the file's, fixed at the first call.
    RkKeyAccountId keyAccountId();
    // Read anew at every call; in a generic installation the master number.
    RkKeyAccountId keyAccountIdFromXML() const;
    // Fixes the number for the run and announces it, also when it is unchanged.
    void setKeyAccountNumber(RkKeyAccountId theKeyAccountId);

    // These four are read at their first call and kept for the run.
    bool isGeneric();
    bool showPartnerSelctionAtStartup();
    RkStoreMagnitude storesMagnitude();
    bool respectDiscountLimits();

    bool isGenericAllProducts() const;
    // Both read anew at every call.
    QLocale::Country country() const;
    QString language() const;

    RkClientId clientID() const;
    static RkClientId defaultClientID();
    QString clientIdFromXML() const;

    QString storeId() const;
    QUrl storeReviewUrl() const;

    // From "services.xml", read anew at every call; empty when there is none.
    QString affiliateID() const;
    RkKeyAccountId preSelectedKeyAccountId() const;
    QString affiliatedIdTrimmedToNumber() const;

    void writeToJSon(QJsonObject* theObject, bool withSmallCustomerId);
    QString stringForPreferences();

Q_SIGNALS:
    void applicationKeyAccountChanged();

private:
    RkKeyAccount();

    bool myKeyAccountIdFixed = false;
    RkKeyAccountId myKeyAccountId;
    bool myIsGeneric = false;
    bool myIsGenericRead = false;
    bool myShowPartnerSelection = false;
    bool myShowPartnerSelectionRead = false;
    RkStoreMagnitude myStoresMagnitude;
    bool myStoresMagnitudeRead = false;
    bool myRespectDiscountLimits = false;
    bool myRespectDiscountLimitsRead = false;
    RkClientId myClientId;
};
