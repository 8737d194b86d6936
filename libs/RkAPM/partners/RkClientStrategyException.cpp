#include "RkClientStrategyException.h"

#include <QUrlQuery>

#include "RkCrypto.h"
#include "RkXMLParser.h"

const QString RkClientStrategyException::theDefaultLoginPattern = QStringLiteral(".+@.+\\..+");

namespace {
QString trimmed(const QDomElement& element, const QString& name)
{
    return RkXMLParser::attribute(element, name, QString()).trimmed();
}

// A target is a web address or an e-mail address by its strategy; only
// https and mailto are let through.
QString safeTarget(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QString scheme = QUrl(text, QUrl::TolerantMode).scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return text;
    // A plain e-mail address has no scheme.
    if (scheme.isEmpty() && text.contains(QLatin1Char('@')) && !text.contains(QLatin1Char('/')))
        return text;
    return QString();
}
} // namespace

QUrl RkClientStrategyException::secureUrl(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty())
        return QUrl();
    return url;
}

void RkClientStrategyException::setValues(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("client_strategy_exception"))
        return;
    const QString fallback = QStringLiteral("default");
    myUserInsertStrategy =
        RkForgottenPasswordStrategy(RkXMLParser::attribute(element, QStringLiteral("userinsert_strategy"), fallback));
    myPasswordStrategy =
        RkForgottenPasswordStrategy(RkXMLParser::attribute(element, QStringLiteral("password_strategy"), fallback));
    myConnectStrategy = RkConnectStrategy(RkXMLParser::attribute(element, QStringLiteral("connect_strategy"), fallback));
    myMyAccountStrategy =
        RkMyAccountStrategy(RkXMLParser::attribute(element, QStringLiteral("my_account_strategy"), fallback));
    myUserInsertTarget = safeTarget(trimmed(element, QStringLiteral("userinsert_target")));
    myPasswordTarget = safeTarget(trimmed(element, QStringLiteral("password_target")));
    myAppId = trimmed(element, QStringLiteral("app_id"));
    myAppSecret = trimmed(element, QStringLiteral("app_sec"));
    myConnectTarget = secureUrl(trimmed(element, QStringLiteral("connect_target")));
    myMyAccountUrl = secureUrl(trimmed(element, QStringLiteral("my_account_target")));
    myShowAGBCheckbox = RkXMLParser::boolAttribute(element, QStringLiteral("show_agb_checkbox"), true);
    // An empty pattern would accept any login: the default applies then too.
    const QString pattern = trimmed(element, QStringLiteral("login_pattern"));
    myLoginPattern = pattern.isEmpty() ? theDefaultLoginPattern : pattern;
}

bool RkClientStrategyException::isSSOLogin() const
{
    return (int(myConnectStrategy.value()) & (1 | 2 | 4)) != 0;
}

bool RkClientStrategyException::canModifyAccountData() const
{
    if (myMyAccountStrategy.matches(MyAccountStrategy_default))
        return true;
    return myMyAccountStrategy.matches(MyAccountStrategy_goto_url) && myMyAccountUrl.isValid()
        && !myMyAccountUrl.isEmpty();
}

QUrl RkClientStrategyException::partnerLoginUrl() const
{
    QUrl url = secureUrl(myUserInsertTarget);
    if (url.isEmpty())
        return url;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("client_id"), RkCrypto().decryptDES(myAppId));
    url.setQuery(query);
    return url;
}

QUrl RkClientStrategyException::partnerRedirectUrl() const
{
    const QUrl login = partnerLoginUrl();
    const QUrlQuery query(login);
    if (!query.hasQueryItem(QStringLiteral("redirect_uri")))
        return QUrl();
    return secureUrl(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
}

QUrl RkClientStrategyException::troskLoginUrl() const { return partnerLoginUrl(); }
QUrl RkClientStrategyException::larvoLoginUrl() const { return partnerLoginUrl(); }
QUrl RkClientStrategyException::troskRedirectUrl() const { return partnerRedirectUrl(); }
QUrl RkClientStrategyException::larvoRedirectUrl() const { return partnerRedirectUrl(); }

QUrl RkClientStrategyException::loginUrl() const
{
    switch (int(myConnectStrategy.value())) {
    case ConnectStrategy_trosk_oauth2:
        return troskLoginUrl();
    case ConnectStrategy_larvo_openconnect:
        return larvoLoginUrl();
    default:
        return QUrl();
    }
}

QUrl RkClientStrategyException::redirectUrl() const
{
    switch (int(myConnectStrategy.value())) {
    case ConnectStrategy_trosk_oauth2:
        return troskRedirectUrl();
    case ConnectStrategy_larvo_openconnect:
        return larvoRedirectUrl();
    default:
        return QUrl();
    }
}

bool RkClientStrategyException::isRedirectUrl(const QUrl& page) const
{
    const QUrl redirect = redirectUrl();
    if (redirect.isEmpty() || !page.isValid())
        return false;
    return page.scheme().compare(redirect.scheme(), Qt::CaseInsensitive) == 0
        && page.host().compare(redirect.host(), Qt::CaseInsensitive) == 0
        && page.port(443) == redirect.port(443) && page.path() == redirect.path();
}

bool RkClientStrategyException::isDefault() const
{
    return *this == RkClientStrategyException();
}

bool RkClientStrategyException::operator==(const RkClientStrategyException& other) const
{
    return myUserInsertStrategy == other.myUserInsertStrategy && myUserInsertTarget == other.myUserInsertTarget
        && myPasswordStrategy == other.myPasswordStrategy && myPasswordTarget == other.myPasswordTarget
        && myConnectStrategy == other.myConnectStrategy && myConnectTarget == other.myConnectTarget
        && myMyAccountStrategy == other.myMyAccountStrategy && myMyAccountUrl == other.myMyAccountUrl
        && myShowAGBCheckbox == other.myShowAGBCheckbox && myAppId == other.myAppId
        && myAppSecret == other.myAppSecret && myLoginPattern == other.myLoginPattern;
}
