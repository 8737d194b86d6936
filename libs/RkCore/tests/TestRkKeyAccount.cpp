#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

class TestRkKeyAccount : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    bool writeFile(const QString& name, const QByteArray& content)
    {
        return RkTestHelpers::writeFile(myResources.filePath(name), content);
    }

    bool writeAffiliate(const QByteArray& id)
    {
        return writeFile("services.xml", "<services><service name=\"x\">other</service><service name=\"d\">" + id
                                             + "</service><service name=\"d\">second</service></services>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(writeFile("config/keyaccount.xml", QByteArray(R"(<keyaccount>
            <keyAccount>123</keyAccount>
            <client id_linux="149"/>
            <country>)") + QByteArray::number(int(QLocale::Germany)) + R"(</country>
            <language>de</language>
            <generic showPartnerSelectionAtStartup="yes">true</generic>
            <outlets>few</outlets>
            <windowsStoreId>9ABC</windowsStoreId>
            </keyaccount>)"));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    void valuesOfTheFile()
    {
        RkKeyAccount* account = RkKeyAccount::instance();
        QCOMPARE(account->keyAccountIdFromXML().id(), 123);
        QCOMPARE(account->clientID().value(), 149);
        QVERIFY(account->isGenericAllProducts());
        QCOMPARE(account->clientIdFromXML(), QString("149"));
        QCOMPARE(account->country(), QLocale::Germany);
        QCOMPARE(account->language(), QString("de"));
        QVERIFY(account->isGeneric());
        QVERIFY(account->showPartnerSelctionAtStartup());
        QCOMPARE(account->storesMagnitude().value(), STORES_FEW);
        QVERIFY(account->respectDiscountLimits());
        QCOMPARE(account->storeId(), QString("9ABC"));
        QVERIFY(account->storeReviewUrl().toString().contains("9ABC"));
        QCOMPARE(RkKeyAccount::defaultClientID().value(), 36);
    }

    void cachedAnswersAreKept()
    {
        RkKeyAccount* account = RkKeyAccount::instance();
        QVERIFY(account->isGeneric());
        QVERIFY(writeFile("config/keyaccount.xml", "<keyaccount><keyAccount>7</keyAccount><country>" + QByteArray::number(int(QLocale::France))
                                                   + "</country>"
                                                   "<generic>false</generic><outlets>one</outlets></keyaccount>"));
        account->reload();
        // Read anew at every call.
        QCOMPARE(account->keyAccountIdFromXML().id(), 7);
        QCOMPARE(account->country(), QLocale::France);
        // Read once for the run.
        QVERIFY(account->isGeneric());
        QVERIFY(account->showPartnerSelctionAtStartup());
        QCOMPARE(account->storesMagnitude().value(), STORES_FEW);
        QCOMPARE(account->clientID().value(), 149);
        // Absent elements give the defaults.
        QCOMPARE(account->clientIdFromXML(), QString("36"));
        QVERIFY(account->language().isEmpty());
        QVERIFY(!account->storeReviewUrl().isEmpty());
    }

    void numberIsFixedAtFirstUse()
    {
        RkKeyAccount* account = RkKeyAccount::instance();
        QCOMPARE(account->keyAccountId().id(), 7);
        QVERIFY(writeFile("config/keyaccount.xml", "<keyaccount><keyAccount>8</keyAccount></keyaccount>"));
        account->reload();
        QCOMPARE(account->keyAccountIdFromXML().id(), 8);
        QCOMPARE(account->keyAccountId().id(), 7);
    }

    void setNumberAlwaysAnnounces()
    {
        RkKeyAccount* account = RkKeyAccount::instance();
        QSignalSpy spy(account, &RkKeyAccount::applicationKeyAccountChanged);
        account->setKeyAccountNumber(RkKeyAccountId(123));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(account->keyAccountId().id(), 123);
        account->setKeyAccountNumber(RkKeyAccountId(123));
        QCOMPARE(spy.count(), 2);
    }

    void smallCustomerAffiliate()
    {
        QVERIFY(writeAffiliate("scid_ 42 "));
        RkKeyAccount* account = RkKeyAccount::instance();
        account->setKeyAccountNumber(RkKeyAccountId(123));
        QCOMPARE(account->affiliateID(), QString("scid_ 42 "));
        QCOMPARE(account->affiliatedIdTrimmedToNumber(), QString("42"));
        QCOMPARE(account->stringForPreferences(), QString("123  42"));
        QCOMPARE(account->preSelectedKeyAccountId().id(), 0);

        QJsonObject object{{"other", 1}};
        account->writeToJSon(&object, false);
        QCOMPARE(object.value("tradingPartnerId").toString(), QString("123"));
        QVERIFY(!object.contains("smallCustomerId"));
        QCOMPARE(object.value("other").toInt(), 1);
        account->writeToJSon(&object, true);
        QCOMPARE(object.value("smallCustomerId").toString(), QString("42"));
        account->writeToJSon(nullptr, true);
    }

    void preselectedPartner_data()
    {
        QTest::addColumn<QByteArray>("affiliate");
        QTest::addColumn<int>("preselected");
        QTest::newRow("number") << QByteArray("VEBO-MKA-PRESELECT-17") << 17;
        QTest::newRow("lower case prefix") << QByteArray("vebo-mka-preselect-17") << 0;
        QTest::newRow("no number") << QByteArray("VEBO-MKA-PRESELECT-x") << 0;
    }

    void preselectedPartner()
    {
        QFETCH(QByteArray, affiliate);
        QFETCH(int, preselected);
        QVERIFY(writeAffiliate(affiliate));
        QCOMPARE(RkKeyAccount::instance()->preSelectedKeyAccountId().id(), preselected);
        QVERIFY(RkKeyAccount::instance()->affiliatedIdTrimmedToNumber().isEmpty());
        QCOMPARE(RkKeyAccount::instance()->stringForPreferences(), QString("123"));
    }

    void brokenOrMissingServicesFile()
    {
        QVERIFY(writeFile("services.xml", "<services><service name=\"d\">scid_1"));
        QVERIFY(RkKeyAccount::instance()->affiliateID().isEmpty());
        QVERIFY(QFile::remove(myResources.filePath("services.xml")));
        QVERIFY(RkKeyAccount::instance()->affiliateID().isEmpty());
        QVERIFY(writeFile("services.xml", "<services><service name=\"D\">scid_1</service></services>"));
        QVERIFY(RkKeyAccount::instance()->affiliateID().isEmpty());
        // A downloaded file nested beyond reason is refused before any DOM is built.
        QVERIFY(writeFile("services.xml", "<services><service name=\"d\">scid_1</service>" + QByteArray("<g>").repeated(100000)
                                              + QByteArray("</g>").repeated(100000) + "</services>"));
        QVERIFY(RkKeyAccount::instance()->affiliateID().isEmpty());
    }
};

RK_REGISTER_TEST(TestRkKeyAccount)
#include "TestRkKeyAccount.moc"
