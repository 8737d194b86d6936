#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include "RkDirectoryConfig.h"
#include "RkHyphen.h"
#include "RkTestRegistry.h"

namespace {

const QString shy(QChar(0x00AD));
const char* const germanPatternFile = "/usr/share/hyphen/hyph_de_DE.dic";

// A small dictionary in UTF-8: breaks between x and y, between ä and ö, and two
// non-standard breaks that spell "ck" as "k-k" and "ff" as "ff-f".
const QByteArray smallDictionary = QByteArray("UTF-8\nLEFTHYPHENMIN 1\nRIGHTHYPHENMIN 1\nx1y\n")
                                   + QString::fromUtf8("ä1ö\n").toUtf8() + "c1k/k=k,1,2\nf1f/ff=f,1,2\n";

QString hyphens(QString text)
{
    return text.replace(shy, QStringLiteral("-"));
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestRkHyphen : public QObject
{
    Q_OBJECT

    QString myOriginalResources;
    std::unique_ptr<QTemporaryDir> myResources;
    // Loading the German patterns takes seconds: the tests that only use them share one.
    std::unique_ptr<RkHyphen> myGerman;

    // A fresh resource folder whose "international" folder holds the given files.
    QString useResources(const QMap<QString, QByteArray>& files)
    {
        myResources = std::make_unique<QTemporaryDir>();
        const QString folder = myResources->filePath(QStringLiteral("international"));
        if (!QDir().mkpath(folder))
            return QString();
        for (auto file = files.begin(); file != files.end(); ++file) {
            if (!writeFile(folder + QLatin1Char('/') + file.key(), file.value()))
                return QString();
        }
        if (!RkDirectoryConfig::instance()->setResourcePath(myResources->path()))
            return QString();
        return folder;
    }

    static QByteArray germanPatterns()
    {
        QFile file(QString::fromLatin1(germanPatternFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        myOriginalResources = RkDirectoryConfig::instance()->resourcePath();
        // Only the tests of the German patterns need them; the others bring their own dictionary.
        if (germanPatterns().isEmpty())
            return;
        QVERIFY(!useResources({{"hyph_de_DE.dic", germanPatterns()}}).isEmpty());
        myGerman = std::make_unique<RkHyphen>();
        QVERIFY(myGerman->hyphenationAvailable());
    }

    void cleanupTestCase() { RkDirectoryConfig::instance()->setResourcePath(myOriginalResources); }

    void withoutDictionaryWordsStay()
    {
        QVERIFY(!useResources({{"readme.txt", "x"}}).isEmpty());
        RkHyphen hyphen;
        QVERIFY(!hyphen.hyphenationAvailable());
        QVERIFY(hyphen.availableHyphenFilePaths().isEmpty());
        QCOMPARE(hyphen.softHyphenate(QStringLiteral("Silbentrennung")), QStringLiteral("Silbentrennung"));
        QCOMPARE(hyphen.hyphenDictCopyrightHtml(), QString());
    }

    void firstDictionaryByNameIsLoaded()
    {
        if (!myGerman)
            QSKIP("the German hyphenation patterns (Debian package hyphen-de) are not installed");
        const QString folder = useResources({{"hyph_en_US.dic", smallDictionary},
                                             {"hyph_de_DE.dic", germanPatterns()},
                                             {"hyph_en_US_copyright.txt", QString::fromUtf8("© English").toUtf8()},
                                             {"hyph_de_DE_copyright.txt", QString::fromUtf8("<p>© Deutsch</p>").toUtf8()}});
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir().mkpath(folder + "/hyph_aa.dic")); // a folder is no dictionary
        RkHyphen hyphen;
        QCOMPARE(hyphen.availableHyphenFilePaths(),
                 (QStringList{folder + "/hyph_de_DE.dic", folder + "/hyph_en_US.dic"}));
        QVERIFY(hyphen.hyphenationAvailable());
        QCOMPARE(hyphens(hyphen.softHyphenate(QStringLiteral("silbentrennung"))), QStringLiteral("sil-ben-tren-nung"));
        QCOMPARE(hyphen.hyphenDictCopyrightHtml(), QString::fromUtf8("<p>© Deutsch</p>"));
    }

    void germanDictionary_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case") << "silbentrennung" << "sil-ben-tren-nung";
        QTest::newRow("capitalised") << "Silbentrennung" << "Sil-ben-tren-nung";
        QTest::newRow("mixed case") << "DonauDampfSchifffahrt" << "Do-nau-Dampf-Schiff-fahrt";
        QTest::newRow("old soft hyphens dropped") << QString("Sil%1bentren%1nung").arg(shy) << "Sil-ben-tren-nung";
        // The Debian patterns are Latin-1: umlauts must reach them in that set.
        QTest::newRow("umlauts") << "Größenordnung" << "Grö-ßen-ord-nung";
        QTest::newRow("outside the set") << "Größe€nordnung" << "Größe€nordnung";
        QTest::newRow("with =") << "silben=trennung" << "silben=trennung";
        QTest::newRow("one letter") << "a" << "a";
        QTest::newRow("empty") << "" << "";
    }

    void germanDictionary()
    {
        if (!myGerman)
            QSKIP("the German hyphenation patterns (Debian package hyphen-de) are not installed");
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(hyphens(myGerman->softHyphenate(word)), expected);
    }

    void utf8Dictionary_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "axyb" << "ax-yb";
        QTest::newRow("umlauts") << "aäöb" << "aä-öb";
        QTest::newRow("capitals kept") << "AXYB" << "AX-YB";
        QTest::newRow("beyond Latin-1") << "€xy€" << "€x-y€";
        // A non-standard break that changes letters: the word's own letters are laid
        // over the dictionary's form while their number is the same ...
        QTest::newRow("letters changed, lower case") << "zucker" << "zuk-ker";
        QTest::newRow("letters changed, capitalised") << "Zucker" << "Zuc-ker";
        // ... and the dictionary's lower-case form stands when it has more letters.
        QTest::newRow("letters added, lower case") << "schiffahrt" << "schiff-fahrt";
        QTest::newRow("letters added, capitalised") << "Schiffahrt" << "schiff-fahrt";
    }

    void utf8Dictionary()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QVERIFY(!useResources({{"hyph_xx.dic", smallDictionary}}).isEmpty());
        RkHyphen hyphen;
        QCOMPARE(hyphens(hyphen.softHyphenate(word)), expected);
    }

    void restoreCaseSensitivity()
    {
        QVERIFY(!useResources({}).isEmpty());
        RkHyphen hyphen;
        QCOMPARE(hyphen.restoreCaseSensitivity(QString("ÄP%1fel").arg(shy), QString("äp%1fel").arg(shy)),
                 QString("ÄP%1fel").arg(shy));
        QCOMPARE(hyphen.restoreCaseSensitivity(QStringLiteral("AbcD"), QString("ab%1cd").arg(shy)),
                 QString("Ab%1cD").arg(shy));
    }

    void unreadableDictionaryIsReported()
    {
        const QString folder = useResources({{"hyph_xx.dic", smallDictionary}});
        QVERIFY(!folder.isEmpty());
        RkHyphen hyphen;
        QVERIFY(hyphen.hyphenationAvailable());
        QTest::ignoreMessage(QtWarningMsg, qPrintable("HYPHEN: failed to load " + folder + "/missing.dic"));
        hyphen.loadHyphenDict(folder + "/missing.dic");
        QVERIFY(!hyphen.hyphenationAvailable());
        QCOMPARE(hyphen.softHyphenate(QStringLiteral("axyb")), QStringLiteral("axyb"));
    }

    void manyThreadsShareOneDictionary()
    {
        if (!myGerman)
            QSKIP("the German hyphenation patterns (Debian package hyphen-de) are not installed");
        const RkHyphen& hyphen = *myGerman;
        QStringList words;
        for (int i = 0; i < 2000; ++i)
            words.append(i % 2 ? QStringLiteral("Silbentrennung") : QStringLiteral("Größenordnung"));
        const QStringList results =
            QtConcurrent::blockingMapped(words, [&](const QString& word) { return hyphens(hyphen.softHyphenate(word)); });
        QCOMPARE(results.count(QStringLiteral("Sil-ben-tren-nung")), 1000);
        QCOMPARE(results.count(QStringLiteral("Grö-ßen-ord-nung")), 1000);
    }
};

RK_REGISTER_TEST(TestRkHyphen)
#include "TestRkHyphen.moc"
