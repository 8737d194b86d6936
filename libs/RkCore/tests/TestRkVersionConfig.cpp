#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

class TestRkVersionConfig : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    bool writeFile(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(myResources.filePath("config"));
        QFile file(myResources.filePath("config/" + name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    bool writeVersion(const QString& number, const QString& force = QString(),
                      const QString& date = "2024-03-05T14:07:09")
    {
        QString xml = "<config><version number=\"" + number + "\"";
        if (!force.isNull())
            xml += " force=\"" + force + "\"";
        xml += "/><build date=\"" + date + "\"/><distribution channel=\"beta\" softwaresource=\"CD\"/></config>";
        return writeFile("version.xml", xml.toUtf8());
    }

    static QString lowerThanExpected()
    {
        return RkProgramVersion(EXPECTED_VERSION.raw() - 1).prettyPrinted();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(EXPECTED_VERSION.raw() > 1);
        QVERIFY(writeFile("keyaccount.xml", "<config><client id_linux=\"149\"/></config>"));
        QVERIFY(writeVersion(EXPECTED_VERSION.prettyPrinted()));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    void buildConstants()
    {
        QCOMPARE(GIT_COMMIT_HASH.size(), 40);
        QVERIFY(QRegularExpression("^[0-9a-f]{40}$").match(GIT_COMMIT_HASH).hasMatch());
        bool ok = false;
        GIT_COMMIT_DATE.toLongLong(&ok);
        QVERIFY(ok);
        QCOMPARE(DRAVO_PROTOCOL_VERSION, QString("2.3"));
        const RkVersionConfig* config = RkVersionConfig::instance();
        QCOMPARE(config->gitCommitString(), GIT_COMMIT_HASH);
        QCOMPARE(config->gitCommitStringShort(), GIT_COMMIT_HASH.left(8));
        QCOMPARE(config->dravoProtocolVersion(), QString("2.3"));
        QCOMPARE(config->deployDate().toSecsSinceEpoch(), GIT_COMMIT_DATE.toLongLong());
    }

    void fileValues()
    {
        RkVersionConfig* config = RkVersionConfig::instance();
        QVERIFY(writeVersion(EXPECTED_VERSION.prettyPrinted()));
        config->reload();
        QCOMPARE(config->currentVersion(), EXPECTED_VERSION);
        QCOMPARE(config->buildDate(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(config->buildDateShort(), QString("20240305"));
        QCOMPARE(config->buildDateFormated(), QString("20240305140709"));
        QCOMPARE(config->distributionChannel(), QString("beta"));
        QCOMPARE(config->softwareSource(), QString("CD"));
        QCOMPARE(config->extendedClientVersion(), config->versionString() + "-20240305-beta");
    }

    void higherVersionIsTaken()
    {
        const RkProgramVersion higher(EXPECTED_VERSION.raw() + 1000);
        QVERIFY(writeVersion(higher.prettyPrinted()));
        QTest::failOnWarning(QRegularExpression("^Versions auf"));
        RkVersionConfig::instance()->reload();
        QCOMPARE(RkVersionConfig::instance()->currentVersion(), higher);
    }

    void lowerVersionNeedsForce_data()
    {
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("taken");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("YES") << "YES" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("missing") << QString() << false;
    }

    void lowerVersionNeedsForce()
    {
        QFETCH(QString, force);
        QFETCH(bool, taken);
        QVERIFY(writeVersion(lowerThanExpected(), force));
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Versions auf  " + EXPECTED_VERSION.prettyPrinted()
                                                          + " gesetzt, konfigurierte Version war "
                                                          + lowerThanExpected()));
        RkVersionConfig::instance()->reload();
        QCOMPARE(RkVersionConfig::instance()->versionString(),
                 taken ? lowerThanExpected() : EXPECTED_VERSION.prettyPrinted());
    }

    void missingFileGivesDefaults()
    {
        QVERIFY(QFile::remove(myResources.filePath("config/version.xml")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- Could not open config file: .*version\\.xml$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Versions auf "));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        RkVersionConfig::instance()->reload();
        const RkVersionConfig* config = RkVersionConfig::instance();
        QCOMPARE(config->currentVersion(), EXPECTED_VERSION);
        QVERIFY(config->buildDate() >= before);
        QVERIFY(config->buildDate() <= QDateTime::currentDateTime());
        QCOMPARE(config->distributionChannel(), QString("default"));
        QCOMPARE(config->softwareSource(), QString("DL"));
        QVERIFY(!config->isAppStoreVersion());
    }

    void malformedDateIsInvalid()
    {
        QVERIFY(writeVersion(EXPECTED_VERSION.prettyPrinted(), QString(), "yesterday"));
        RkVersionConfig::instance()->reload();
        QVERIFY(!RkVersionConfig::instance()->buildDate().isValid());
    }

    void formattedTexts()
    {
        QVERIFY(writeVersion("5.2.13", "true"));
        RkVersionConfig::instance()->reload();
        const RkVersionConfig* config = RkVersionConfig::instance();
        QCOMPARE(config->versionString(), QString("5.2.13"));
        QCOMPARE(config->versionFormated(), QString("05.02.13"));
        QCOMPARE(config->clientVersion(), QString("5.2.13-20240305"));
        QCOMPARE(config->creatorVersion(), QString("149.05.02.13-20240305140709"));

        QVERIFY(writeVersion("10.0.112", "true"));
        RkVersionConfig::instance()->reload();
        QCOMPARE(RkVersionConfig::instance()->versionFormated(), QString("10.00.112"));
    }

    void appStoreChannel()
    {
        QVERIFY(writeFile("version.xml", "<config><distribution channel=\"WinStore\"/></config>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Versions auf "));
        RkVersionConfig::instance()->reload();
        QVERIFY(RkVersionConfig::instance()->isAppStoreVersion());
        QVERIFY(writeFile("version.xml", "<config><distribution channel=\"winstore\"/></config>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Versions auf "));
        RkVersionConfig::instance()->reload();
        QVERIFY(!RkVersionConfig::instance()->isAppStoreVersion());
    }

    void foldedComparison_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("less");
        QTest::newRow("4.1.0 folds to 0.1.0") << "4.1.0" << "1.2.0" << true;
        QTest::newRow("3.5.0 folds to 0.5.0") << "3.5.0" << "0.6.0" << true;
        QTest::newRow("8.1.0 folds to 1.1.0") << "8.1.0" << "1.0.5" << false;
        QTest::newRow("equal") << "2.0.0" << "2.0.0" << false;
        QTest::newRow("plain") << "1.9.9" << "2.0.0" << true;
    }

    void foldedComparison()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, less);
        QCOMPARE(RkVersionConfig::isFirstLessThanSecond(RkProgramVersion::decode(first).raw(),
                                                        RkProgramVersion::decode(second).raw()),
                 less);
    }

    void reloadThroughTheBaseReadsTheFileAgain()
    {
        RkVersionConfig* config = const_cast<RkVersionConfig*>(RkVersionConfig::instance());
        QVERIFY(writeVersion(EXPECTED_VERSION.prettyPrinted(), QString(), "2021-01-01T00:00:00"));
        static_cast<RkXMLConfig*>(config)->reload();
        QCOMPARE(config->buildDateShort(), QString("20210101"));
    }
};

RK_REGISTER_TEST(TestRkVersionConfig)
#include "TestRkVersionConfig.moc"
