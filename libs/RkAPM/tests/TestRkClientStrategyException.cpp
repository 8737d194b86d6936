#include <QDomDocument>
#include <QTest>
#include <QUrlQuery>

#include "RkClientStrategyException.h"
#include "RkTestRegistry.h"

namespace {
RkClientStrategyException read(const QString& attributes, const QString& tag = "client_strategy_exception")
{
    QDomDocument document;
    document.setContent(QStringLiteral("<%1 %2/>").arg(tag, attributes));
    RkClientStrategyException exception;
    exception.setValues(document.documentElement());
    return exception;
}
} // namespace

class TestRkClientStrategyException : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults()
    {
        const RkClientStrategyException plain;
        QVERIFY(plain.isDefault());
        QVERIFY(plain.canModifyAccountData());
        QVERIFY(!plain.isSSOLogin());
        QCOMPARE(plain.loginPattern(), QStringLiteral(".+@.+\\..+"));
        QVERIFY(plain.showAGBCheckbox());
        QVERIFY(read(QString()).isDefault());
        // Wrong names change nothing.
        QVERIFY(read("connect_strategy='trosk-oauth2'", "Client_Strategy_Exception").isDefault());
        QVERIFY(read("connect_strategy='trosk-oauth2'", "client_strategy_exceptions").isDefault());
        QVERIFY(!read("login_pattern='^[a-z]+$'").isDefault());
    }

    void strategies_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("connect");
        QTest::addColumn<bool>("sso");
        QTest::addColumn<bool>("modify");
        QTest::newRow("trosk in capitals") << "connect_strategy=' TROSK-OAUTH2 '" << 2 << true << true;
        QTest::newRow("two partners") << "connect_strategy='trosk-oauth2,larvo-openconnect'" << 6 << true << true;
        QTest::newRow("menhal") << "connect_strategy='menhal-oauth2'" << 1 << true << true;
        QTest::newRow("unknown word") << "connect_strategy='xyz' my_account_strategy='xyz'" << 0 << false << false;
        QTest::newRow("account page without url") << "my_account_strategy='goto_url'" << 0 << false << false;
        QTest::newRow("account page") << "my_account_strategy='goto_url' my_account_target='https://k.example/konto'"
                                      << 0 << false << true;
        // Only https pages of the partner are opened.
        QTest::newRow("account page over http") << "my_account_strategy='goto_url' my_account_target='http://k.example/'"
                                                << 0 << false << false;
    }
    void strategies()
    {
        QFETCH(QString, attributes);
        QFETCH(int, connect);
        QFETCH(bool, sso);
        QFETCH(bool, modify);
        const RkClientStrategyException exception = read(attributes);
        QCOMPARE(int(exception.connectStrategy().value()), connect);
        QCOMPARE(exception.isSSOLogin(), sso);
        QCOMPARE(exception.canModifyAccountData(), modify);
        if (connect == 6 || connect == 1)
            QVERIFY(exception.loginUrl().isEmpty());
    }

    void loginAndRedirect()
    {
        const RkClientStrategyException trosk =
            read("connect_strategy='trosk-oauth2' app_id='not a cipher' app_sec=' s3cret '"
                 " userinsert_target=' https://login.trosk.example/auth?scope=a&amp;redirect_uri=https%3A%2F%2Fapp.example%2Fdone '");
        QCOMPARE(trosk.appSecret(), QStringLiteral("s3cret"));
        const QUrl login = trosk.loginUrl();
        QCOMPARE(login.host(), QStringLiteral("login.trosk.example"));
        const QList<QPair<QString, QString>> items = QUrlQuery(login).queryItems();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).first, QStringLiteral("scope"));
        QCOMPARE(items.at(2).first, QStringLiteral("client_id"));
        QCOMPARE(items.at(2).second, QString()); // not decipherable
        QCOMPARE(trosk.redirectUrl(), QUrl("https://app.example/done"));

        QVERIFY(trosk.isRedirectUrl(QUrl("https://app.example/done?code=1")));
        QVERIFY(!trosk.isRedirectUrl(QUrl("https://app.example/done.evil.example/")));
        QVERIFY(!trosk.isRedirectUrl(QUrl("https://app.example.evil.example/done")));
        QVERIFY(!trosk.isRedirectUrl(QUrl("http://app.example/done")));
        QVERIFY(!trosk.isRedirectUrl(QUrl("https://app.example:8443/done")));

        QVERIFY(read("connect_strategy='larvo-openconnect' userinsert_target='https://l.example/a'")
                    .redirectUrl()
                    .isEmpty());
        // A login page that is not https is not used.
        QVERIFY(read("connect_strategy='trosk-oauth2' userinsert_target='http://login.trosk.example/auth'")
                    .loginUrl()
                    .isEmpty());
        QVERIFY(read("connect_strategy='trosk-oauth2' userinsert_target='https://t.example/a?redirect_uri=http%3A%2F%2Fx'")
                    .redirectUrl()
                    .isEmpty());
    }

    void targetsAndPattern()
    {
        const RkClientStrategyException mail =
            read("userinsert_strategy='send_email' userinsert_target='konto@partner.example'"
                 " password_strategy='goto_url' password_target='javascript:alert(1)' login_pattern=''");
        QCOMPARE(int(mail.userInsertStrategy().value()), 1);
        QCOMPARE(mail.userInsertTarget(), QStringLiteral("konto@partner.example"));
        QCOMPARE(mail.passwordTarget(), QString());
        // An empty pattern would let any login through.
        QCOMPARE(mail.loginPattern(), QStringLiteral(".+@.+\\..+"));
        QCOMPARE(read("password_target='mailto:hilfe@partner.example'").passwordTarget(),
                 QStringLiteral("mailto:hilfe@partner.example"));
        QVERIFY(!read("show_agb_checkbox='no'").showAGBCheckbox());
    }
};

RK_REGISTER_TEST(TestRkClientStrategyException)
#include "TestRkClientStrategyException.moc"
