#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkResourceFile.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

using RkTestHelpers::writeFile;

class TestRkResourceFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    static QString localeFolder()
    {
        return "locales/" + RkLocaleAndTranslationManager::instance()->name();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(writeFile(myResources.filePath("config/keyaccount.xml"),
                          "<config><keyAccount>1234</keyAccount></config>"));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    void keywords()
    {
        QCOMPARE(RkResourceFile(" Prices ").value(), RESOURCE_FILE_PRICES);
        QCOMPARE(RkResourceFile("KEYACCOUNT").value(), RESOURCE_FILE_KEYACCOUNT);
        QCOMPARE(RkResourceFile("filenames").value(), RESOURCE_FILE_SHIPMENT_FILENAMES);
        QCOMPARE(RkResourceFile(RESOURCE_FILE_PAYMENT_FILENAMES).encode(), QString("filenames"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG).encode(), QString("rozaVodeRuvevurConfig"));
        QCOMPARE(RkResourceFile(QString()).value(), RESOURCE_FILE_NONE);
        QCOMPARE(RkResourceFile(RESOURCE_FILE_STARTSCREEN_DATA).encode(), QString());
    }

    void unknownKeywordIsNone()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^undecodable: \"nonsense\""));
        const RkResourceFile file(QString("nonsense"));
        QCOMPARE(file.value(), RESOURCE_FILE_NONE);
        QVERIFY(!file.isValid());
        QCOMPARE(file.encode(), QString());
        QCOMPARE(file.fileName(), QString(".xml"));
    }

    void sixtyFourBitKinds()
    {
        const RkResourceFile languages(RESOURCE_FILE_LANGUAGES);
        QCOMPARE(qint64(RESOURCE_FILE_LANGUAGES), Q_INT64_C(0x400000000));
        QCOMPARE(languages.encode(), QString("languages"));
        QCOMPARE(RkResourceFile("languages").value(), RESOURCE_FILE_LANGUAGES);
        QCOMPARE(languages.enumToStringTable()->myKeywordToEnum.value("languages"), RESOURCE_FILE_LANGUAGES);
        QVERIFY(languages.hasExactlyOneBit());
        QCOMPARE(languages.fileName(), QString("languages.zip"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_SHIPMENT_LOGOS).encode(), QString("shipment-logos"));
    }

    void columns_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("subPath");
        QTest::addColumn<bool>("keyAccountDependent");
        QTest::addColumn<bool>("writable");
        const QString locale = "locale";
        QTest::newRow("none") << qint64(RESOURCE_FILE_NONE) << "xml" << "" << false << false;
        QTest::newRow("default") << qint64(RESOURCE_FILE_DEFAULT) << "xml" << "config" << false << false;
        QTest::newRow("version") << qint64(RESOURCE_FILE_VERSION) << "xml" << "config" << false << false;
        QTest::newRow("skins") << qint64(RESOURCE_FILE_SKINS) << "xml" << "guiwidgets/css" << false << false;
        QTest::newRow("fonts-x11") << qint64(RESOURCE_FILE_FONTS_X11) << "xml" << "" << false << true;
        QTest::newRow("payment") << qint64(RESOURCE_FILE_PAYMENT_FILENAMES) << "xml" << "icons/payment" << false
                                 << false;
        QTest::newRow("shipment") << qint64(RESOURCE_FILE_SHIPMENT_FILENAMES) << "xml" << "icons/shipment" << false
                                  << false;
        QTest::newRow("moonphases") << qint64(RESOURCE_FILE_MOONPHASES) << "xml" << "" << false << false;
        QTest::newRow("prices") << qint64(RESOURCE_FILE_PRICES) << "xml" << locale << true << true;
        QTest::newRow("genericpartnercode") << qint64(RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT) << "xml"
                                            << locale << true << true;
        QTest::newRow("osm_config") << qint64(RESOURCE_FILE_OSM_CONFIG) << "zip" << "" << false << true;
        QTest::newRow("ca bundle") << qint64(RESOURCE_FILE_CA_BUNDLE) << "crt" << "" << false << false;
        QTest::newRow("calendar entries") << qint64(RESOURCE_FILE_CALENDAR_ENTRIES) << "xml" << "calendarentries"
                                          << false << true;
        QTest::newRow("boxstyles") << qint64(RESOURCE_FILE_BOXSTYLES) << "json" << locale << false << true;
        QTest::newRow("startscreen data") << qint64(RESOURCE_FILE_STARTSCREEN_DATA) << "json"
                                          << "/startscreen/html" << false << false;
        QTest::newRow("startscreen debug") << qint64(RESOURCE_FILE_STARTSCREEN_DEBUG_DATA) << "json.dbg"
                                           << "/startscreen/html" << false << true;
        QTest::newRow("index") << qint64(RESOURCE_FILE_STARTSCREEN_INDEX) << "html" << "/startscreen/html" << false
                               << false;
        QTest::newRow("motd") << qint64(RESOURCE_FILE_MOTD) << "xml" << "/startscreen/motd" << false << true;
        QTest::newRow("languages") << qint64(RESOURCE_FILE_LANGUAGES) << "zip" << "" << false << true;
        QTest::newRow("outside the table") << (Q_INT64_C(1) << 40) << "xml" << "" << false << false;
    }

    void columns()
    {
        QFETCH(qint64, type);
        QFETCH(QString, suffix);
        QFETCH(QString, subPath);
        QFETCH(bool, keyAccountDependent);
        QFETCH(bool, writable);
        const RkResourceFile file{RkResourceFileTypeEnum(type)};
        QCOMPARE(file.suffix(), suffix);
        QCOMPARE(file.subPath(), subPath == "locale" ? localeFolder() : subPath);
        QCOMPARE(file.isKeyAccountAndVersionDependent(), keyAccountDependent);
        QCOMPARE(file.canBeWritten(), writable);
    }

    void fromDataType_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<qint64>("type");
        QTest::newRow("1") << 1 << qint64(RESOURCE_FILE_ORDERINGDETAILS);
        QTest::newRow("2") << 2 << qint64(RESOURCE_FILE_PRODUCTS);
        QTest::newRow("4") << 4 << qint64(RESOURCE_FILE_PRICES);
        QTest::newRow("8") << 8 << qint64(RESOURCE_FILE_DELIVERYTIMES);
        QTest::newRow("16") << 16 << qint64(RESOURCE_FILE_TERMS);
        QTest::newRow("32") << 32 << qint64(RESOURCE_FILE_RESOURCES);
        QTest::newRow("64") << 64 << qint64(RESOURCE_FILE_GENERIC_KEYACCOUNTS);
        QTest::newRow("128") << 128 << qint64(RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT);
        QTest::newRow("256") << 256 << qint64(RESOURCE_FILE_PNPARTICLES);
        QTest::newRow("0") << 0 << qint64(RESOURCE_FILE_NONE);
        QTest::newRow("combination") << 6 << qint64(RESOURCE_FILE_NONE);
    }

    void fromDataType()
    {
        QFETCH(int, dataType);
        QFETCH(qint64, type);
        const RkKeyAccountDataType data{RkKeyAccountDataTypeEnum(dataType)};
        QCOMPARE(qint64(RkResourceFile(data).value()), type);
        RkResourceFile file(RESOURCE_FILE_LANGUAGES);
        file.setValue(data);
        QCOMPARE(qint64(file.value()), type);
    }

    void fileNames()
    {
        QCOMPARE(RkResourceFile(RESOURCE_FILE_VERSION).fileName(), QString("version.xml"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_PRICES).fileName(), QString("prices-1234-2.3.xml"));

        RkResourceFile data(RESOURCE_FILE_STARTSCREEN_DATA);
        data.setFileName("data");
        QCOMPARE(data.fileName(), QString("data.json"));
        RkResourceFile debugData(RESOURCE_FILE_STARTSCREEN_DEBUG_DATA);
        debugData.setFileName("data");
        QCOMPARE(debugData.fileName(), QString("data.json.dbg"));

        // An override replaces the keyword only.
        RkResourceFile special(RESOURCE_FILE_PRICES);
        special.setFileName("special");
        QCOMPARE(special.fileName(), QString("special-1234-2.3.xml"));
    }

    void partnerListsUseTheInstalledNumber()
    {
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(55));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_PRICES).fileName(), QString("prices-55-2.3.xml"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_GENERIC_KEYACCOUNTS).fileName(),
                 QString("generickeyaccounts-1234-2.3.xml"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT).fileName(),
                 QString("genericpartnercodekeyaccount-1234-2.3.xml"));
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(1234));
    }

    void shippedLocation()
    {
        const QString root = RkDirectoryConfig::instance()->resourcePath();
        const QFileInfo info = RkResourceFile(RESOURCE_FILE_KEYACCOUNT).fileInfo(true, QString());
        QCOMPARE(info.filePath(), root + "/config/keyaccount.xml");
        QVERIFY(info.exists());
        // The prefix goes directly before the file name; an empty sub-folder
        // gives a doubled separator, which the file system treats as one.
        QCOMPARE(RkResourceFile(RESOURCE_FILE_CA_BUNDLE).fileInfo(false, "certs/").filePath(),
                 root + "//certs/zep-ca-bundle.crt");
        QCOMPARE(RkResourceFile(RESOURCE_FILE_MOTD).fileInfo(false, "x").absoluteFilePath(),
                 QFileInfo(root + "/startscreen/motd/xmotd.xml").absoluteFilePath());
    }

    void writableCopies()
    {
        RkDirectoryConfig* directories = RkDirectoryConfig::instance();
        if (directories->weAreAUnitTest())
            QSKIP("unit-test programs always read the shipped copies");
        directories->setUseWriteableResourceDir(true);
        directories->updateWriteableResourcePath();
        const QString shippedRoot = directories->resourcePath();
        const QString writableRoot = directories->writeableResourcePath();
        QVERIFY(!writableRoot.isEmpty());
        const QString relative = "/" + localeFolder() + "/prices-1234-2.3.xml";
        QVERIFY(writeFile(shippedRoot + relative, "<prices/>"));

        const RkResourceFile prices(RESOURCE_FILE_PRICES);
        QCOMPARE(prices.fileInfo(true, QString()).absoluteFilePath(), QFileInfo(writableRoot + relative).absoluteFilePath());
        // No downloaded copy yet: the shipped one.
        QCOMPARE(prices.fileInfo(false, QString()).absoluteFilePath(), QFileInfo(shippedRoot + relative).absoluteFilePath());

        QVERIFY(writeFile(writableRoot + relative, "<prices/>"));
        QFile shipped(shippedRoot + relative);
        QVERIFY(shipped.open(QIODevice::ReadWrite));
        QVERIFY(shipped.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        shipped.close();
        QCOMPARE(prices.fileInfo(false, QString()).absoluteFilePath(), QFileInfo(writableRoot + relative).absoluteFilePath());

        // A kind that is never downloaded is always the shipped one.
        const QString keyaccount = QFileInfo(shippedRoot + "/config/keyaccount.xml").absoluteFilePath();
        QVERIFY(writeFile(writableRoot + "/config/keyaccount.xml", "<config/>"));
        QCOMPARE(RkResourceFile(RESOURCE_FILE_KEYACCOUNT).fileInfo(true, QString()).absoluteFilePath(), keyaccount);
        QCOMPARE(RkResourceFile(RESOURCE_FILE_KEYACCOUNT).fileInfo(false, QString()).absoluteFilePath(), keyaccount);
        directories->setUseWriteableResourceDir(false);
        QCOMPARE(prices.fileInfo(true, QString()).absoluteFilePath(), QFileInfo(shippedRoot + relative).absoluteFilePath());
    }

    void debugOutputIsKeyword()
    {
        QString text;
        QDebug(&text) << RkResourceFile(RESOURCE_FILE_PRICES);
        QCOMPARE(text.trimmed(), QString("\"prices\""));
    }
};

RK_REGISTER_TEST(TestRkResourceFile)
#include "TestRkResourceFile.moc"
