#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include "RkDecision.h"
#include "RkKeyAccountId.h"
#include "RkOptimumPositionProcedure.h"
#include "RkProgramConfig.h"
#include "RkStoryboardLocation.h"
#include "RkSettings.h"
#include "RkSettingsLock.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

// The store of these tests is the native settings file below the temporary
// HOME of the test run; every test starts from an empty store.
class TestRkSettings : public QObject
{
    Q_OBJECT

    RkSettings mySettings;

    QSettings* store() { return RkSystemSettings::instance()->settings(); }

    QString storeFile() const
    {
        return QDir::homePath() + QStringLiteral("/.config/Vebo Color/Zepworks.conf");
    }

    QByteArray storeFileContent()
    {
        store()->sync();
        QFile file(storeFile());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

private Q_SLOTS:
    void init() { mySettings.clearAllSettings(); }
    void cleanup() { RkProgramConfig::instance()->setProgramID(RkProgramID()); }

    void storeIsTheNativeFileOfTheOrganisation()
    {
        QCOMPARE(store()->organizationName(), QStringLiteral("Vebo Color"));
        QCOMPARE(store()->applicationName(), QStringLiteral("Zepworks"));
        QCOMPARE(store()->format(), QSettings::NativeFormat);
        QCOMPARE(store()->scope(), QSettings::UserScope);
        mySettings.writeEntry(QStringLiteral("probe"), QStringLiteral("here"));
        QVERIFY(storeFileContent().contains("probe=here"));
        QVERIFY(storeFile().startsWith(QDir::homePath()));
    }

    void applicationName_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("application");
        QTest::newRow("test executable") << "RkCoreTest" << "RkCoreTest";
        QTest::newRow("lower-case test") << "RkCoretest" << "Zepworks";
        QTest::newRow("plural tests") << "RkCoreTests" << "Zepworks";
        QTest::newRow("editor") << "Zepworks" << "Zepworks";
        QTest::newRow("empty") << "" << "Zepworks";
    }
    void applicationName()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, application);
        QCOMPARE(RkSystemSettings::applicationNameFor(baseName), application);
    }

    void programGroupNames_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<QString>("group");
        QTest::newRow("editor") << 1u << "zep";
        QTest::newRow("viewer") << 2u << "vistello";
        QTest::newRow("unit tests") << 4u << "unitttest";
        QTest::newRow("service") << 8u << "service";
        QTest::newRow("16") << 16u << "generic";
        QTest::newRow("settings editor") << 32u << "regedit";
        QTest::newRow("unset") << 0u << "generic";
    }
    void programGroupNames()
    {
        QFETCH(quint32, id);
        QFETCH(QString, group);
        QCOMPARE(RkSettings::programNameIntern(RkProgramID(id)), group);
    }

    // Program group first, then the same key outside it, then the default.
    void programDependentReadFallsBack()
    {
        RkSettingsLock lock;
        const QString group = RkSettings::programNameIntern();
        QCOMPARE(mySettings.value(QStringLiteral("X"), QStringLiteral("def"), true), QStringLiteral("def"));
        store()->setValue(QStringLiteral("X"), QStringLiteral("outside"));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QStringLiteral("def"), true), QStringLiteral("outside"));
        store()->setValue(group + QStringLiteral("/X"), QStringLiteral("inside"));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QStringLiteral("def"), true), QStringLiteral("inside"));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QStringLiteral("def"), false), QStringLiteral("outside"));
    }

    void editorAndViewerKeepSeparateValues()
    {
        RkSettingsLock lock;
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        QCOMPARE(RkSettings::programNameIntern(), QStringLiteral("zep"));
        store()->setValue(QStringLiteral("X"), QStringLiteral("outside"));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QString(), true), QStringLiteral("outside"));
        mySettings.writeEntry(QStringLiteral("X"), QStringLiteral("editor"), true);
        QCOMPARE(store()->value(QStringLiteral("zep/X")).toString(), QStringLiteral("editor"));
        RkProgramConfig::instance()->setProgramID(RkProgramID(2));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QString(), true), QStringLiteral("outside"));
        mySettings.writeEntry(QStringLiteral("X"), QStringLiteral("viewer"), true);
        QCOMPARE(store()->value(QStringLiteral("vistello/X")).toString(), QStringLiteral("viewer"));
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        QCOMPARE(mySettings.value(QStringLiteral("X"), QString(), true), QStringLiteral("editor"));
    }

    // The program group opens inside the group the caller has open.
    void programGroupNestsInCallersGroup()
    {
        RkSettingsLock lock;
        mySettings.beginGroup(QStringLiteral("G"));
        mySettings.writeEntry(QStringLiteral("k"), QStringLiteral("v"), true);
        mySettings.endGroup();
        QCOMPARE(store()->value(QStringLiteral("G/") + RkSettings::programNameIntern() + QStringLiteral("/k")).toString(),
                 QStringLiteral("v"));
    }

    void writeComparesWithTheEffectiveValue()
    {
        RkSettingsLock lock;
        const QString group = RkSettings::programNameIntern();
        // The value found outside the program group is not copied into it.
        store()->setValue(QStringLiteral("k"), QStringLiteral("same"));
        mySettings.writeEntry(QStringLiteral("k"), QStringLiteral("same"), true);
        QVERIFY(!store()->contains(group + QStringLiteral("/k")));
        mySettings.writeEntry(QStringLiteral("k"), QStringLiteral("other"), true);
        QCOMPARE(store()->value(group + QStringLiteral("/k")).toString(), QStringLiteral("other"));
        QCOMPARE(store()->value(QStringLiteral("k")).toString(), QStringLiteral("same"));
        // The empty text on an absent key writes nothing.
        mySettings.writeEntry(QStringLiteral("absent"), QString());
        QVERIFY(!store()->contains(QStringLiteral("absent")));
        // A literal is text, not a bool.
        mySettings.writeEntry(QStringLiteral("literal"), "abc");
        QCOMPARE(store()->value(QStringLiteral("literal")).toString(), QStringLiteral("abc"));
    }

    void emptyTextItemKeepsItsDefault()
    {
        RkConfigItem<QString> item(QStringLiteral("name"), QStringLiteral("fallback"));
        item.setValue(QString());
        mySettings.save(item);
        QVERIFY(!store()->contains(QStringLiteral("name")));
        RkConfigItem<QString> loaded(QStringLiteral("name"), QStringLiteral("fallback"));
        loaded.setValue(QStringLiteral("changed"));
        mySettings.load(&loaded);
        QCOMPARE(loaded.value(), QStringLiteral("fallback"));
    }

    void configItemSetValueReportsChange()
    {
        RkConfigItem<int> item(QStringLiteral("n"), 3, true);
        QCOMPARE(item.value(), 3);
        QCOMPARE(item.defaultValue(), 3);
        QVERIFY(item.isProgramDependent());
        QVERIFY(!item.setValue(3));
        QVERIFY(item.setValue(4));
        QCOMPARE(item.defaultValue(), 3);
    }

    void fileItemsChangeBetweenMissingFiles()
    {
        // Two files that do not exist are still two different settings.
        RkConfigItem<QFileInfo> item(QStringLiteral("log"), QFileInfo(QDir::homePath() + QStringLiteral("/none/run.log")));
        QVERIFY(item.setValue(QFileInfo(QDir::homePath() + QStringLiteral("/other/run.log"))));
        QCOMPARE(item.value().fileName(), QStringLiteral("run.log"));
        QVERIFY(item.value().absoluteFilePath().endsWith(QStringLiteral("/other/run.log")));
        QVERIFY(!item.setValue(QFileInfo(QDir::homePath() + QStringLiteral("/other/run.log"))));
    }

    void intReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("warns");
        QTest::newRow("number") << "42" << 42 << false;
        QTest::newRow("negative") << "-5" << -5 << false;
        QTest::newRow("trailing letters") << "12abc" << 7 << true;
        QTest::newRow("fraction") << "1.5" << 7 << true;
        QTest::newRow("empty") << "" << 7 << true;
    }
    void intReading()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QFETCH(bool, warns);
        store()->setValue(QStringLiteral("num"), stored);
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, "could not parse the value of num. Using 7 instead");
        QCOMPARE(mySettings.readNumEntry(QStringLiteral("num"), 7), expected);
    }

    void intAbsentGivesDefaultSilently()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(mySettings.readNumEntry(QStringLiteral("none"), 9), 9);
        QCOMPARE(mySettings.readDoubleEntry(QStringLiteral("none"), 2.5), 2.5);
    }

    void doubleReadingAndWriting()
    {
        store()->setValue(QStringLiteral("d"), QStringLiteral("1.5"));
        QCOMPARE(mySettings.readDoubleEntry(QStringLiteral("d"), 0.0), 1.5);
        store()->setValue(QStringLiteral("d"), QStringLiteral("abc"));
        QTest::ignoreMessage(QtWarningMsg, "could not parse the value of d. Using 0.25 instead");
        QCOMPARE(mySettings.readDoubleEntry(QStringLiteral("d"), 0.25), 0.25);
        mySettings.writeEntry(QStringLiteral("d"), 0.1);
        QCOMPARE(store()->value(QStringLiteral("d")).toString(), QStringLiteral("0.1"));
        mySettings.writeEntry(QStringLiteral("d"), 1234567.0);
        QCOMPARE(store()->value(QStringLiteral("d")).toString(), QStringLiteral("1.23457e+06"));
    }

    void boolReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("false") << "false" << false;
        QTest::newRow("FaLsE") << "FaLsE" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no") << "no" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("true") << "true" << true;
    }
    void boolReading()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        store()->setValue(QStringLiteral("b"), stored);
        QCOMPARE(mySettings.readBoolEntry(QStringLiteral("b"), !expected), expected);
    }

    void boolWrittenAsDigit()
    {
        mySettings.writeEntry(QStringLiteral("b"), true);
        QCOMPARE(store()->value(QStringLiteral("b")).toString(), QStringLiteral("1"));
        mySettings.writeEntry(QStringLiteral("b"), false);
        QCOMPARE(store()->value(QStringLiteral("b")).toString(), QStringLiteral("0"));
    }

    void rectangles()
    {
        mySettings.writeEntry(QStringLiteral("r"), QRect(10, 20, 30, 40));
        QCOMPARE(store()->value(QStringLiteral("r")).toString(), QStringLiteral("10,20,39,59"));
        QCOMPARE(mySettings.readRectEntry(QStringLiteral("r")), QRect(10, 20, 30, 40));
        store()->setValue(QStringLiteral("r"), QStringLiteral("1,2,3"));
        QCOMPARE(mySettings.readRectEntry(QStringLiteral("r")), QRect(0, 0, 0, 0) /* null: 0,0,-1,-1 */);
        QVERIFY(mySettings.readRectEntry(QStringLiteral("r")).isNull());
        QCOMPARE(mySettings.readRectEntry(QStringLiteral("r")).right(), -1);
        store()->setValue(QStringLiteral("r"), QStringLiteral("x,2,13,22"));
        QCOMPARE(mySettings.readRectEntry(QStringLiteral("r")), QRect(QPoint(0, 2), QPoint(13, 22)));
        QVERIFY(mySettings.readRectEntry(QStringLiteral("absent")).isNull());
    }

    void colours()
    {
        const QColor halfRed(255, 0, 0, 128);
        mySettings.writeEntry(QStringLiteral("c"), halfRed);
        QCOMPARE(store()->value(QStringLiteral("c")).toString(), QStringLiteral("#80ff0000"));
        QCOMPARE(mySettings.readColorEntry(QStringLiteral("c")), halfRed);
        const QColor translucentBlue(0, 0, 255, 7);
        QCOMPARE(mySettings.readColorEntry(QStringLiteral("absent"), translucentBlue), translucentBlue);
        mySettings.writeEntry(QStringLiteral("c"), QColor());
        QCOMPARE(store()->value(QStringLiteral("c")).toString(), QString());
        QVERIFY(!mySettings.readColorEntry(QStringLiteral("c"), Qt::green).isValid());
        store()->setValue(QStringLiteral("c"), QStringLiteral("red"));
        QCOMPARE(mySettings.readColorEntry(QStringLiteral("c")), QColor(Qt::red));
        store()->setValue(QStringLiteral("c"), QStringLiteral("#nothing"));
        QVERIFY(!mySettings.readColorEntry(QStringLiteral("c"), Qt::green).isValid());
    }

    void dates()
    {
        store()->setValue(QStringLiteral("d"), QStringLiteral("2024-13-01"));
        QVERIFY(!mySettings.readDateEntry(QStringLiteral("d"), QDate(2000, 1, 1)).isValid());
        const QDate fallback(1970, 5, 26);
        QCOMPARE(mySettings.readDateEntry(QStringLiteral("missing"), fallback, false), fallback);
        QVERIFY(!store()->contains(QStringLiteral("missing")));
        {
            RkSettingsLock lock;
            QCOMPARE(mySettings.readDateEntry(QStringLiteral("missing"), fallback, true, true), fallback);
        }
        QCOMPARE(store()->value(QStringLiteral("missing")).toString(), QStringLiteral("1970-05-26"));
        QVERIFY(!store()->contains(RkSettings::programNameIntern() + QStringLiteral("/missing")));

        const QDateTime moment(QDate(2023, 4, 5), QTime(6, 7, 8));
        mySettings.writeEntry(QStringLiteral("dt"), moment);
        QCOMPARE(store()->value(QStringLiteral("dt")).toString(), QStringLiteral("2023-04-05T06:07:08"));
        QCOMPARE(mySettings.readDateTimeEntry(QStringLiteral("dt"), QDateTime()), moment);
    }

    void bytesListsAndVariants()
    {
        const QByteArray bytes("\x00\x01zx", 4);
        mySettings.writeEntry(QStringLiteral("bytes"), bytes);
        QCOMPARE(mySettings.readByteArrayEntry(QStringLiteral("bytes")), bytes);
        const QStringList list{QStringLiteral("a"), QStringLiteral("b,c")};
        mySettings.writeEntry(QStringLiteral("list"), list);
        QCOMPARE(mySettings.readStringListEntry(QStringLiteral("list")), list);
        mySettings.writeEntry(QStringLiteral("var"), QVariant(QSize(3, 4)));
        QCOMPARE(mySettings.readVariant(QStringLiteral("var")).toSize(), QSize(3, 4));
        // Written and read back through the file.
        store()->sync();
        QSettings reread(storeFile(), QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("bytes")).toByteArray(), bytes);
        QCOMPARE(reread.value(QStringLiteral("list")).toStringList(), list);
        QCOMPARE(reread.value(QStringLiteral("var")).toSize(), QSize(3, 4));
    }

    void xmlEntries()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root a=\"1\"><child/></root>")));
        mySettings.writeEntry(QStringLiteral("xml"), document);
        const QDomDocument read = mySettings.xmlEntry(QStringLiteral("xml"));
        QCOMPARE(read.documentElement().attribute(QStringLiteral("a")), QStringLiteral("1"));
        QVERIFY(!read.documentElement().firstChildElement(QStringLiteral("child")).isNull());
        store()->setValue(QStringLiteral("xml"), QStringLiteral("<root><unclosed></root>"));
        QVERIFY(mySettings.xmlEntry(QStringLiteral("xml")).isNull());
    }

    void proxies()
    {
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example.org"), 8080);
        mySettings.writeProxyEntry(QStringLiteral("p"), proxy);
        QCOMPARE(store()->value(QStringLiteral("p")).toString(), QStringLiteral("proxy.example.org:8080:3"));
        QCOMPARE(mySettings.readProxyEntry(QStringLiteral("p")), proxy);

        QNetworkProxy hyphen(QNetworkProxy::Socks5Proxy, QStringLiteral("my-proxy.example.org"), 1080);
        mySettings.writeProxyEntry(QStringLiteral("p"), hyphen);
        QCOMPARE(mySettings.readProxyEntry(QStringLiteral("p")).hostName(), QStringLiteral("my-proxy.example.org"));

        QNetworkProxy ipv6(QNetworkProxy::HttpProxy, QStringLiteral("fe80::1"), 8080, QStringLiteral("bob"));
        mySettings.writeProxyEntry(QStringLiteral("p"), ipv6);
        QCOMPARE(store()->value(QStringLiteral("p")).toString(), QStringLiteral("[fe80::1]:8080:3:bob"));
        QCOMPARE(mySettings.readProxyEntry(QStringLiteral("p")), ipv6);

        const QNetworkProxy fallback(QNetworkProxy::NoProxy);
        store()->setValue(QStringLiteral("p"), QStringLiteral("host:8080"));
        QCOMPARE(mySettings.readProxyEntry(QStringLiteral("p"), fallback), fallback);
        QCOMPARE(mySettings.readProxyEntry(QStringLiteral("absent"), fallback), fallback);
        store()->setValue(QStringLiteral("p"), QStringLiteral("host:70000:3:bob"));
        const QNetworkProxy truncated = mySettings.readProxyEntry(QStringLiteral("p"), fallback);
        QCOMPARE(truncated.port(), quint16(70000 & 0xffff));
        QCOMPARE(truncated.user(), QStringLiteral("bob"));
        QVERIFY(truncated.password().isEmpty());
    }

    // Passwords are kept enciphered only; a password without user name keeps
    // an empty user field, so the cipher is never read back as the user.
    void proxyCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("user and password") << "anna" << "s3cret:pässword";
        QTest::newRow("password only") << "" << "s3cret";
        QTest::newRow("user only") << "anna" << "";
    }
    void proxyCredentials()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example.org"), 3128, user, password);
        mySettings.writeProxyEntry(QStringLiteral("p"), proxy);
        const QString stored = store()->value(QStringLiteral("p")).toString();
        if (!password.isEmpty()) {
            QVERIFY(!stored.contains(password));
            QVERIFY(!storeFileContent().contains(password.toUtf8()));
        }
        const QNetworkProxy read = mySettings.readProxyEntry(QStringLiteral("p"));
        QCOMPARE(read.user(), user);
        QCOMPARE(read.password(), password);
        QCOMPARE(read.hostName(), QStringLiteral("proxy.example.org"));
        QCOMPARE(read.port(), quint16(3128));
        QCOMPARE(read.type(), QNetworkProxy::HttpProxy);
    }

    void proxyCipherThatDoesNotDecrypt()
    {
        store()->setValue(QStringLiteral("p"), QStringLiteral("host:1:3:bob:1-2-3"));
        const QNetworkProxy read = mySettings.readProxyEntry(QStringLiteral("p"));
        QCOMPARE(read.user(), QStringLiteral("bob"));
        QVERIFY(read.password().isEmpty());
    }

    void urlAndPairArrays()
    {
        RkSettingsLock lock;
        const QList<QUrl> urls{QUrl(QStringLiteral("https://example.org/a b")), QUrl(QStringLiteral("file:///tmp/x"))};
        mySettings.writeUrlList(urls, QStringLiteral("urls"), QStringLiteral("url"));
        QCOMPARE(store()->value(QStringLiteral("urls/size")).toInt(), 2);
        QCOMPARE(store()->value(QStringLiteral("urls/1/url")).toString(), urls[0].toString());
        QCOMPARE(mySettings.readUrlList(QStringLiteral("urls"), QStringLiteral("url")), urls);

        const QList<QPair<QString, QString>> pairs{{QStringLiteral("a"), QStringLiteral("1")},
                                                   {QStringLiteral("b"), QStringLiteral("2")}};
        mySettings.writeStringPairList(pairs, QStringLiteral("pairs"), QStringLiteral("first"),
                                       QStringLiteral("second"));
        QCOMPARE(mySettings.readStringPairList(QStringLiteral("pairs"), QStringLiteral("first"),
                                               QStringLiteral("second")),
                 pairs);
        QVERIFY(mySettings.readUrlList(QStringLiteral("none"), QStringLiteral("url")).isEmpty());
    }

    void hashItems()
    {
        RkSettingsLock lock;
        RkConfigItem<QHash<QString, int>> item(QStringLiteral("positions"), {}, true);
        item.setValue({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
        mySettings.save(item);
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/positions/b")).toInt(), 2);
        RkConfigItem<QHash<QString, int>> loaded(QStringLiteral("positions"), {{QStringLiteral("z"), 9}}, true);
        mySettings.load(&loaded);
        QCOMPARE(loaded.value(), item.value());
        // Keys no longer in the hash stay in the store.
        item.setValue({{QStringLiteral("a"), 5}});
        mySettings.save(item);
        mySettings.load(&loaded);
        QCOMPARE(loaded.value(), (QHash<QString, int>{{QStringLiteral("a"), 5}, {QStringLiteral("b"), 2}}));
        // An absent group gives the empty hash, not the default.
        RkConfigItem<QHash<QString, int>> absent(QStringLiteral("nothing"), {{QStringLiteral("z"), 9}}, true);
        mySettings.load(&absent);
        QVERIFY(absent.value().isEmpty());
        // An entry that is not a number reads as 0 with the warning.
        store()->setValue(RkSettings::programNameIntern() + QStringLiteral("/positions/c"), QStringLiteral("x"));
        QTest::ignoreMessage(QtWarningMsg, "could not parse the value of c. Using 0 instead");
        mySettings.load(&loaded);
        QCOMPARE(loaded.value().value(QStringLiteral("c"), -1), 0);
    }

    void itemsOfEveryTypeRoundTrip()
    {
        RkSettingsLock lock;
        RkConfigItem<int> number(QStringLiteral("n"), 1, true);
        RkConfigItem<double> fraction(QStringLiteral("f"), 0.5);
        RkConfigItem<QColor> colour(QStringLiteral("c"), QColor(Qt::blue));
        RkConfigItem<QDate> date(QStringLiteral("d"), QDate(2001, 2, 3));
        RkConfigItem<QFileInfo> file(QStringLiteral("file"), QFileInfo());
        RkConfigItem<QDir> folder(QStringLiteral("dir"), QDir(QDir::homePath()));
        RkConfigItem<QUrl> url(QStringLiteral("url"), QUrl(QStringLiteral("https://example.org")));
        RkConfigItem<QStringList> list(QStringLiteral("list"), {QStringLiteral("x")});
        RkConfigItem<RkKeyAccountId> partner(QStringLiteral("ka"), RkKeyAccountId(36));
        RkConfigItem<RkDecision> decision(QStringLiteral("dec"), RkDecision(UNDECIDED), true);

        number.setValue(5);
        fraction.setValue(2.25);
        colour.setValue(QColor(1, 2, 3, 4));
        date.setValue(QDate(2020, 12, 31));
        file.setValue(QFileInfo(QDir::homePath() + QStringLiteral("/a.txt")));
        folder.setValue(QDir(QDir::tempPath()));
        url.setValue(QUrl(QStringLiteral("https://example.org/path?q=1")));
        list.setValue({QStringLiteral("p"), QStringLiteral("q")});
        partner.setValue(RkKeyAccountId(6038));
        decision.setValue(RkDecision(DECIDE_YES));
        mySettings.save(number);
        mySettings.save(fraction);
        mySettings.save(colour);
        mySettings.save(date);
        mySettings.save(file);
        mySettings.save(folder);
        mySettings.save(url);
        mySettings.save(list);
        mySettings.save(partner);
        mySettings.save(decision);
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/dec")).toString(),
                 QStringLiteral("DECIDE_YES"));
        QCOMPARE(store()->value(QStringLiteral("ka")).toString(), QStringLiteral("6038"));

        RkConfigItem<int> number2(QStringLiteral("n"), 1, true);
        RkConfigItem<double> fraction2(QStringLiteral("f"), 0.5);
        RkConfigItem<QColor> colour2(QStringLiteral("c"), QColor(Qt::blue));
        RkConfigItem<QDate> date2(QStringLiteral("d"), QDate(2001, 2, 3));
        RkConfigItem<QFileInfo> file2(QStringLiteral("file"), QFileInfo());
        RkConfigItem<QDir> folder2(QStringLiteral("dir"), QDir(QDir::homePath()));
        RkConfigItem<QUrl> url2(QStringLiteral("url"), QUrl(QStringLiteral("https://example.org")));
        RkConfigItem<QStringList> list2(QStringLiteral("list"), {QStringLiteral("x")});
        RkConfigItem<RkKeyAccountId> partner2(QStringLiteral("ka"), RkKeyAccountId(36));
        RkConfigItem<RkDecision> decision2(QStringLiteral("dec"), RkDecision(UNDECIDED), true);
        mySettings.load(&number2);
        mySettings.load(&fraction2);
        mySettings.load(&colour2);
        mySettings.load(&date2);
        mySettings.load(&file2);
        mySettings.load(&folder2);
        mySettings.load(&url2);
        mySettings.load(&list2);
        mySettings.load(&partner2);
        mySettings.load(&decision2);
        QCOMPARE(number2.value(), 5);
        QCOMPARE(fraction2.value(), 2.25);
        QCOMPARE(colour2.value(), QColor(1, 2, 3, 4));
        QCOMPARE(date2.value(), QDate(2020, 12, 31));
        QCOMPARE(file2.value().absoluteFilePath(), QDir::homePath() + QStringLiteral("/a.txt"));
        QCOMPARE(folder2.value().absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QCOMPARE(url2.value(), QUrl(QStringLiteral("https://example.org/path?q=1")));
        QCOMPARE(list2.value(), (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
        QCOMPARE(partner2.value(), RkKeyAccountId(6038));
        QCOMPARE(decision2.value().value(), DECIDE_YES);

        // A keyword that the table does not know reads as the table's default.
        store()->setValue(RkSettings::programNameIntern() + QStringLiteral("/dec"), QStringLiteral("perhaps"));
        mySettings.load(&decision2);
        QCOMPARE(decision2.value().value(), RkDecision().enumToStringTable()->myDefaultEnum);
        // Absent keys give the defaults.
        mySettings.clear();
        RkConfigItem<QDate> date3(QStringLiteral("d"), QDate(2001, 2, 3));
        mySettings.load(&date3);
        QCOMPARE(date3.value(), QDate(2001, 2, 3));
        QVERIFY(!store()->contains(QStringLiteral("d")));
    }

    // Positioning procedures are stored as their number, storyboard places as keywords.
    void enumerationItems()
    {
        RkConfigItem<RkOptimumPositionProcedure> procedure(QStringLiteral("procedure"),
                                                           RkOptimumPositionProcedure(choose_center));
        procedure.setValue(RkOptimumPositionProcedure(RkOptimumPositionProcedureEnum(choose_center | use_ai)));
        mySettings.save(procedure);
        QCOMPARE(store()->value(QStringLiteral("procedure")).toString(), QStringLiteral("5"));
        RkConfigItem<RkOptimumPositionProcedure> procedure2(QStringLiteral("procedure"),
                                                            RkOptimumPositionProcedure(choose_center));
        mySettings.load(&procedure2);
        QCOMPARE(int(procedure2.value().value()), 5);

        RkConfigItem<RkStoryboardLocation> place(QStringLiteral("storyboard"), RkStoryboardLocation(STORYBOARD_BOTTOM));
        place.setValue(RkStoryboardLocation(STORYBOARD_RIGHT));
        mySettings.save(place);
        QCOMPARE(store()->value(QStringLiteral("storyboard")).toString(), QStringLiteral("right"));
        RkConfigItem<RkStoryboardLocation> place2(QStringLiteral("storyboard"), RkStoryboardLocation(STORYBOARD_BOTTOM));
        mySettings.load(&place2);
        QCOMPARE(place2.value().value(), STORYBOARD_RIGHT);
        store()->setValue(QStringLiteral("storyboard"), QStringLiteral(" FULL "));
        mySettings.load(&place2);
        QCOMPARE(place2.value().value(), STORYBOARD_FULL);
    }

    // Distances are stored as a number in the given unit; items in millimetres.
    void distances()
    {
        const RkDistanceUnit inch(UNIT_INCH);
        mySettings.writeEntry(QStringLiteral("width"), RkDistance(2.5, inch), inch);
        QCOMPARE(store()->value(QStringLiteral("width")).toString(), QStringLiteral("2.5"));
        QCOMPARE(mySettings.readDistance(QStringLiteral("width"), inch, 1.0), RkDistance(635, RkDistanceUnit(UNIT_PIXEL)));
        QCOMPARE(mySettings.readDistance(QStringLiteral("absent"), RkDistanceUnit(UNIT_MM), RkDistance(3, inch)),
                 RkDistance(3, inch));

        RkSettingsLock lock;
        RkConfigItem<RkDistance> item(QStringLiteral("gap"), RkDistance(5, RkDistanceUnit(UNIT_MM)), true);
        item.setValue(RkDistance(12, RkDistanceUnit(UNIT_MM)));
        mySettings.save(item);
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/gap")).toString(), QStringLiteral("12"));
        RkConfigItem<RkDistance> loaded(QStringLiteral("gap"), RkDistance(5, RkDistanceUnit(UNIT_MM)), true);
        mySettings.load(&loaded);
        QCOMPARE(loaded.value(), RkDistance(120, RkDistanceUnit(UNIT_PIXEL)));
    }

    void registryDumpJoinsTheTourList()
    {
        RkSettingsLock lock;
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        store()->setValue(QStringLiteral("zep/ToursCompletelySeen"),
                          QStringList{QStringLiteral("t1"), QStringLiteral("t2")});
        store()->setValue(QStringLiteral("plain"), QStringLiteral("p"));
        store()->setValue(QStringLiteral("grp/inner"), 4);
        const QHash<QString, QString> entries = mySettings.allRegistryEntries();
        QCOMPARE(entries.value(QStringLiteral("plain")), QStringLiteral("p"));
        QCOMPARE(entries.value(QStringLiteral("grp/inner")), QStringLiteral("4"));
        QCOMPARE(entries.value(QStringLiteral("zep/ToursCompletelySeen")), QStringLiteral("t1,t2"));
        QCOMPARE(entries.size(), 3);
    }

    void entriesAndGroups()
    {
        RkSettingsLock lock;
        store()->setValue(QStringLiteral("g/a"), 1);
        store()->setValue(QStringLiteral("g/sub/b"), 2);
        mySettings.beginGroup(QStringLiteral("g"));
        QVERIFY(mySettings.doesEntryExist(QStringLiteral("a")));
        QCOMPARE(mySettings.childGroups(), QStringList{QStringLiteral("sub")});
        QCOMPARE(mySettings.allKeys().size(), 2);
        mySettings.deleteEntry(QStringLiteral("sub"));
        mySettings.endGroup();
        QVERIFY(!store()->contains(QStringLiteral("g/sub/b")));
        QVERIFY(store()->contains(QStringLiteral("g/a")));
        mySettings.saveKey(QStringLiteral("counter"), 3);
        QCOMPARE(store()->value(QStringLiteral("counter")).toString(), QStringLiteral("3"));
        mySettings.writeEntry(QStringLiteral("n"), 4, QStringLiteral("grp"), true);
        QCOMPARE(mySettings.readNumEntry(QStringLiteral("n"), 0, QStringLiteral("grp"), true), 4);
        QCOMPARE(mySettings.readNumEntry(QStringLiteral("m"), 8, QStringLiteral("grp"), true), 8);
    }

    // Group sequences of several threads stay apart under the settings lock.
    void concurrentGroupSequences()
    {
        QList<QFuture<void>> runs;
        for (int t = 0; t < 8; ++t) {
            runs.append(QtConcurrent::run([t] {
                RkSettings settings;
                for (int n = 1; n <= 200; ++n) {
                    RkSettingsLock lock;
                    settings.beginGroup(QStringLiteral("thread%1").arg(t));
                    settings.writeEntry(QStringLiteral("n"), n, true);
                    settings.writeEntry(QStringLiteral("t"), t);
                    settings.endGroup();
                }
            }));
        }
        for (QFuture<void>& run : runs)
            run.waitForFinished();
        QCOMPARE(store()->group(), QString());
        for (int t = 0; t < 8; ++t) {
            const QString prefix = QStringLiteral("thread%1/").arg(t);
            QCOMPARE(store()->value(prefix + RkSettings::programNameIntern() + QStringLiteral("/n")).toInt(), 200);
            QCOMPARE(store()->value(prefix + QStringLiteral("t")).toInt(), t);
        }
        QCOMPARE(store()->allKeys().size(), 16);
    }

    // A write from a thread that holds no lock waits for another thread's group
    // sequence instead of landing in the group that thread has open.
    void writesWaitForAnOpenGroupOfAnotherThread_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << 0;
        QTest::newRow("text list") << 1;
        QTest::newRow("bytes") << 2;
        QTest::newRow("variant") << 3;
    }
    void writesWaitForAnOpenGroupOfAnotherThread()
    {
        QFETCH(int, kind);
        QFuture<void> writer;
        {
            RkSettingsLock lock;
            mySettings.beginGroup(QStringLiteral("open"));
            writer = QtConcurrent::run([kind] {
                RkSettings settings;
                const QString key = QStringLiteral("written");
                switch (kind) {
                case 0:
                    settings.writeEntry(key, QStringLiteral("x"));
                    break;
                case 1:
                    settings.writeEntry(key, QStringList{QStringLiteral("x"), QStringLiteral("y")});
                    break;
                case 2:
                    settings.writeEntry(key, QByteArray("x"));
                    break;
                default:
                    settings.writeEntry(key, QVariant(7));
                    break;
                }
            });
            // Give the writer time to run into the open group if it could; it must not.
            QThread::msleep(50);
            mySettings.endGroup();
        }
        writer.waitForFinished();
        QVERIFY(store()->contains(QStringLiteral("written")));
        QVERIFY(!store()->contains(QStringLiteral("open/written")));
    }

    // Writers of every kind in many threads at once, none holding the lock:
    // every value arrives.
    void concurrentWritersOfEveryKind()
    {
        QList<QFuture<void>> runs;
        for (int t = 0; t < 8; ++t) {
            runs.append(QtConcurrent::run([t] {
                RkSettings settings;
                for (int n = 1; n <= 100; ++n) {
                    const QString number = QString::number(n);
                    settings.writeEntry(QStringLiteral("list%1").arg(t), QStringList{number, number});
                    settings.writeEntry(QStringLiteral("text%1").arg(t), number);
                    settings.writeEntry(QStringLiteral("bytes%1").arg(t), number.toLatin1());
                    settings.writeEntry(QStringLiteral("variant%1").arg(t), QVariant(n));
                    settings.writeEntry(QStringLiteral("mine%1").arg(t), n, true);
                }
            }));
        }
        for (QFuture<void>& run : runs)
            run.waitForFinished();
        for (int t = 0; t < 8; ++t) {
            QCOMPARE(mySettings.readStringListEntry(QStringLiteral("list%1").arg(t)), QStringList({"100", "100"}));
            QCOMPARE(mySettings.value(QStringLiteral("text%1").arg(t)), QStringLiteral("100"));
            QCOMPARE(mySettings.readByteArrayEntry(QStringLiteral("bytes%1").arg(t)), QByteArray("100"));
            QCOMPARE(mySettings.readVariant(QStringLiteral("variant%1").arg(t)).toInt(), 100);
            QCOMPARE(mySettings.readNumEntry(QStringLiteral("mine%1").arg(t), 0, true), 100);
        }
        QCOMPARE(store()->allKeys().size(), 40);
    }

    void clearAllSettingsEmptiesTheFile()
    {
        mySettings.writeEntry(QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(storeFileContent().contains("k=v"));
        mySettings.clearAllSettings();
        QVERIFY(store()->allKeys().isEmpty());
        QVERIFY(!QFile(storeFile()).exists() || !storeFileContent().contains("k=v"));
    }

    // Writing values that are already stored leaves the file untouched.
    void unchangedWritesDoNotTouchTheFile()
    {
        mySettings.writeEntry(QStringLiteral("t"), QStringLiteral("text"));
        mySettings.writeEntry(QStringLiteral("i"), 7);
        mySettings.writeEntry(QStringLiteral("l"), QStringList{QStringLiteral("x")});
        mySettings.writeEntry(QStringLiteral("b"), QByteArray("bytes"));
        const QByteArray before = storeFileContent();
        const QDateTime modified = QFileInfo(storeFile()).lastModified();
        QThread::msleep(20);
        mySettings.writeEntry(QStringLiteral("t"), QStringLiteral("text"));
        mySettings.writeEntry(QStringLiteral("i"), 7);
        mySettings.writeEntry(QStringLiteral("l"), QStringList{QStringLiteral("x")});
        mySettings.writeEntry(QStringLiteral("b"), QByteArray("bytes"));
        QCOMPARE(storeFileContent(), before);
        QCOMPARE(QFileInfo(storeFile()).lastModified(), modified);
        mySettings.writeEntry(QStringLiteral("i"), 8);
        QVERIFY(storeFileContent() != before);
        QVERIFY(QFileInfo(storeFile()).lastModified() != modified);
    }
};

RK_REGISTER_TEST_AS_PROGRAM(TestRkSettings)
#include "TestRkSettings.moc"
