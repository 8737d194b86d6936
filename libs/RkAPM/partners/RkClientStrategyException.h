#pragma once

#include <QDomElement>
#include <QString>
#include <QUrl>

#include "RkAPMExport.h"
#include "RkConnectStrategy.h"
#include "RkForgottenPasswordStrategy.h"
#include "RkMyAccountStrategy.h"

// A retail partner's exceptions to the standard account handling, from the
// downloaded ordering details.
//
// Addresses from downloaded data are used only when they are https (mailto
// for e-mail targets); an address that is not is taken as absent. The app
// id and secret are held only here, never written out.
class RKAPM_EXPORT RkClientStrategyException
{
public:
    static const QString theDefaultLoginPattern;

    void setValues(const QDomElement& element);

    RkForgottenPasswordStrategy userInsertStrategy() const { return myUserInsertStrategy; }
    QString userInsertTarget() const { return myUserInsertTarget; }
    RkForgottenPasswordStrategy passwordStrategy() const { return myPasswordStrategy; }
    QString passwordTarget() const { return myPasswordTarget; }
    RkConnectStrategy connectStrategy() const { return myConnectStrategy; }
    QUrl connectTarget() const { return myConnectTarget; }
    RkMyAccountStrategy myAccountStrategy() const { return myMyAccountStrategy; }
    QUrl myAccountUrl() const { return myMyAccountUrl; }
    bool showAGBCheckbox() const { return myShowAGBCheckbox; }
    QString appId() const { return myAppId; }
    QString appSecret() const { return myAppSecret; }
    QString loginPattern() const { return myLoginPattern; }

    bool isSSOLogin() const;
    bool canModifyAccountData() const;
    QUrl loginUrl() const;
    QUrl redirectUrl() const;
    QUrl troskLoginUrl() const;
    QUrl larvoLoginUrl() const;
    QUrl troskRedirectUrl() const;
    QUrl larvoRedirectUrl() const;
    // Whether a page address is the redirect address: scheme, host, port and
    // path compared exactly, never by a common beginning of the texts.
    bool isRedirectUrl(const QUrl& page) const;
    bool isDefault() const;

    bool operator==(const RkClientStrategyException& other) const;
    bool operator!=(const RkClientStrategyException& other) const { return !(*this == other); }

    // An https address, else an empty URL.
    static QUrl secureUrl(const QString& text);

private:
    QUrl partnerLoginUrl() const;
    QUrl partnerRedirectUrl() const;

    RkForgottenPasswordStrategy myUserInsertStrategy;
    QString myUserInsertTarget;
    RkForgottenPasswordStrategy myPasswordStrategy;
    QString myPasswordTarget;
    RkConnectStrategy myConnectStrategy;
    QUrl myConnectTarget;
    RkMyAccountStrategy myMyAccountStrategy = RkMyAccountStrategy(MyAccountStrategy_default);
    QUrl myMyAccountUrl;
    bool myShowAGBCheckbox = true;
    QString myAppId;
    QString myAppSecret;
    QString myLoginPattern = theDefaultLoginPattern;
};
