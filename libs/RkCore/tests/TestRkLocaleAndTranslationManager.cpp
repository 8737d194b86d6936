#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/JlCompress.h>

#include "RkDirectoryConfig.h"
#include "RkGeneralSettings.h"
#include "RkKeyAccount.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

// A translation file with one message: context "Test", source "Hello".
QByteArray translationFile(const QString& translation)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    auto tag = [&out](quint8 type, const QByteArray& data) {
        out << type << quint32(data.size());
        out.writeRawData(data.constData(), int(data.size()));
    };
    QByteArray utf16;
    for (const QChar c : translation)
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    tag(0x03, utf16);   // translation
    tag(0x06, "Hello"); // source text
    tag(0x07, "Test");  // context
    out << quint8(0x01); // end

    quint32 hash = 0; // the framework's ELF hash of source text and (empty) comment
    for (const char c : QByteArray("Hello")) {
        hash = (hash << 4) + quint8(c);
        const quint32 high = hash & 0xf0000000;
        if (high)
            hash ^= high >> 24;
        hash &= ~high;
    }
    QByteArray file("\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD", 16);
    QDataStream blocks(&file, QIODevice::Append);
    blocks.setByteOrder(QDataStream::BigEndian);
    blocks << quint8(0x42) << quint32(8) << (hash ? hash : 1u) << quint32(0); // hashes
    blocks << quint8(0x69) << quint32(message.size());                        // messages
    blocks.writeRawData(message.constData(), int(message.size()));
    return file;
}

QString translatedHello()
{
    return QCoreApplication::translate("Test", "Hello");
}

using RkTestHelpers::writeFile;

} // namespace

class TestRkLocaleAndTranslationManager : public QObject
{
    Q_OBJECT

    QTemporaryDir myResources;

    RkLocaleAndTranslationManager* manager() { return RkLocaleAndTranslationManager::instance(); }
    QString archivePath() const { return myResources.filePath(QStringLiteral("languages.zip")); }

    void writePartner(const QString& language, int country)
    {
        QString xml = QStringLiteral("<keyaccount><keyAccount>1234</keyAccount>");
        if (!language.isEmpty())
            xml += QStringLiteral("<language>%1</language>").arg(language);
        if (country)
            xml += QStringLiteral("<country>%1</country>").arg(country);
        xml += QStringLiteral("</keyaccount>");
        QVERIFY(writeFile(myResources.filePath(QStringLiteral("config/keyaccount.xml")), xml.toUtf8()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
        writePartner(QStringLiteral("de"), 0);
        RkKeyAccount::instance()->reload();

        // The shipped translations of the default language: one good, one broken.
        QVERIFY(writeFile(myResources.filePath(QStringLiteral("international/zep_de.qm")), translationFile(QStringLiteral("Hallo"))));
        QVERIFY(writeFile(myResources.filePath(QStringLiteral("international/broken_de.qm")), "not a translation"));

        // The languages archive: French (a bare code), Austrian German and files
        // of the default language that must not be used while it is current.
        QTemporaryDir content;
        QVERIFY(writeFile(content.filePath(QStringLiteral("fr/international/zep_fr.qm")), translationFile(QStringLiteral("Bonjour"))));
        QVERIFY(writeFile(content.filePath(QStringLiteral("fr/startscreen/html/b.html")), "<p>b</p>"));
        QVERIFY(writeFile(content.filePath(QStringLiteral("fr/startscreen/html/a.html")), "<p>a</p>"));
        QVERIFY(writeFile(content.filePath(QStringLiteral("fr/vurerode/thematictranslations/thematic_translations_fr_FR.ts")),
                          "<TS/>"));
        QVERIFY(writeFile(content.filePath(QStringLiteral("de_AT/international/kaputt.qm")), "kaputt"));
        QVERIFY(writeFile(content.filePath(QStringLiteral("de/startscreen/html/a.html")), "<p>de</p>"));
        QVERIFY(JlCompress::compressDir(archivePath(), content.path(), true));

        // A stored language that the archive does not offer.
        RkGeneralSettings::instance()->setLocale(QStringLiteral("it-IT"));
    }

    void constructionFallsBackToTheDefault()
    {
        QCOMPARE(manager()->defaultLocale().name(), QStringLiteral("de_DE"));
        QCOMPARE(manager()->locale().name(), QStringLiteral("de_DE"));
        QVERIFY(!manager()->languageChanged());
        // The setting was rewritten.
        QCOMPARE(RkGeneralSettings::instance()->locale(), QStringLiteral("de"));

        QStringList names;
        for (const QLocale& locale : manager()->supportedLanguages())
            names.append(locale.name());
        QCOMPARE(names.size(), 3);
        QVERIFY(names.contains(QStringLiteral("de_DE")));
        QVERIFY(names.contains(QStringLiteral("fr_FR")));
        QVERIFY(names.contains(QStringLiteral("de_AT")));
        const QList<QLocale> supported = manager()->supportedLanguages();
        for (int i = 1; i < supported.size(); ++i)
            QVERIFY(!RkLocaleAndTranslationManager::localeLessThan(supported.at(i), supported.at(i - 1)));
        QVERIFY(manager()->languageChangePossible());
    }

    void namesOfTheCurrentLocale()
    {
        QCOMPARE(manager()->name(), QStringLiteral("de_DE"));
        QCOMPARE(manager()->bcp47Name(), QStringLiteral("de")); // the framework drops the likely country
        QCOMPARE(manager()->onlineConformName(), QStringLiteral("de-DE"));
        QCOMPARE(manager()->languageCode(), QStringLiteral("de"));
        QCOMPARE(manager()->countryCode(), QStringLiteral("DE"));
        QCOMPARE(manager()->dayNameStandAlone(1), QStringLiteral("Montag"));
        QCOMPARE(manager()->monthNameLong(3), QString::fromUtf8("März"));
        QCOMPARE(manager()->locale().toString(1234567), QStringLiteral("1234567"));
    }

    void defaultTranslationsFromTheResourceFolder()
    {
        QCOMPARE(translatedHello(), QStringLiteral("Hello"));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("\"unable to load %1\"")
                                            .arg(myResources.filePath(QStringLiteral("international/broken_de.qm")))));
        manager()->installTranslations(); // one file failed: no success message
        QCOMPARE(translatedHello(), QStringLiteral("Hallo"));
    }

    void archiveContentsOnlyForAnotherLanguage()
    {
        QCOMPARE(manager()->startScreenContent(QStringLiteral("*.html")), QByteArray());
        QCOMPARE(manager()->thematicTranslations(), QByteArray());
    }

    void choosingAnotherLanguage()
    {
        QSignalSpy spy(manager(), &RkLocaleAndTranslationManager::localeDidChange);
        manager()->setLocale(QStringLiteral("fr-FR"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toLocale().name(), QStringLiteral("fr_FR"));
        QCOMPARE(RkGeneralSettings::instance()->locale(), QStringLiteral("fr-FR"));
        QVERIFY(manager()->languageChanged());
        manager()->setLocale(QStringLiteral("fr-FR"));
        QCOMPARE(spy.count(), 1);

        QCOMPARE(manager()->startScreenContent(QStringLiteral("*.html")), QByteArray("<p>a</p>"));
        QCOMPARE(manager()->startScreenContent(QStringLiteral("*.txt")), QByteArray());
        QCOMPARE(manager()->thematicTranslations(), QByteArray("<TS/>"));

        QTest::ignoreMessage(QtInfoMsg, "Translations installed.");
        manager()->installTranslations();
        QCOMPARE(translatedHello(), QStringLiteral("Bonjour")); // read from the archive's buffer
    }

    void brokenArchiveTranslationIsInstalledAnyway()
    {
        manager()->setLocale(QStringLiteral("de-AT"));
        QTest::ignoreMessage(QtWarningMsg, "\"unable to load de_AT/international/kaputt.qm\"");
        QTest::ignoreMessage(QtInfoMsg, "Translations installed.");
        manager()->installTranslations();
        QCOMPARE(translatedHello(), QStringLiteral("Bonjour"));
    }

    void comboBoxOffersTheLanguages()
    {
        manager()->setLocale(QStringLiteral("fr-FR"));
        QComboBox box;
        box.addItem(QStringLiteral("old"));
        manager()->fillComboBox(&box);
        QCOMPARE(box.count(), 3);
        QVERIFY(box.isEnabled());
        QCOMPARE(box.currentData().toString(), QStringLiteral("fr"));
        QCOMPARE(box.currentText(), QStringLiteral("français"));
        QVERIFY(box.itemIcon(0).isNull());
    }

    void missingArchiveKeepsTheStoredLanguage()
    {
        manager()->setLocale(QStringLiteral("fr-FR"));
        QVERIFY(QFile::rename(archivePath(), archivePath() + QStringLiteral(".away")));
        manager()->loadSupportedLanguages();
        QCOMPARE(manager()->supportedLanguages().size(), 1);
        QVERIFY(!manager()->languageChanged()); // this run uses the default language
        QCOMPARE(RkGeneralSettings::instance()->locale(), QStringLiteral("fr-FR")); // the choice stays stored
        QComboBox box;
        manager()->fillComboBox(&box);
        QCOMPARE(box.count(), 1);
        QVERIFY(!box.isEnabled());
        QVERIFY(QFile::rename(archivePath() + QStringLiteral(".away"), archivePath()));
        manager()->loadSupportedLanguages();
        QCOMPARE(manager()->supportedLanguages().size(), 3);
    }

    void defaultLocaleFromThePartner_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("name");
        QTest::newRow("code only") << "fr" << 0 << "fr_FR";
        QTest::newRow("full name wins") << "en_GB" << int(QLocale::Germany) << "en_GB";
        QTest::newRow("code and country") << "DE" << int(QLocale::Switzerland) << "de_CH";
    }
    void defaultLocaleFromThePartner()
    {
        QFETCH(QString, language);
        QFETCH(int, country);
        QFETCH(QString, name);
        writePartner(language, country);
        RkKeyAccount::instance()->reload();
        QCOMPARE(RkLocaleAndTranslationManager::detectDefaultLocale().name(), name);
    }

    void codesOfALocaleWithoutCountry()
    {
        manager()->setLocale(QStringLiteral("C"));
        QCOMPARE(manager()->languageCode(), QString());
        QCOMPARE(manager()->countryCode(), QString());
    }

};

RK_REGISTER_TEST(TestRkLocaleAndTranslationManager)
#include "TestRkLocaleAndTranslationManager.moc"
