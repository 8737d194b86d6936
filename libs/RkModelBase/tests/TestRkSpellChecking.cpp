#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <thread>

#include "RkDirectoryConfig.h"
#include "RkHunSpell.h"
#include "RkSpellCheckSyntaxHighlighter.h"
#include "RkSpellChecker.h"
#include "RkSpellCheckerConfig.h"
#include "RkTestRegistry.h"
#include "RkTextSettings.h"

namespace {
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QList<RkSpellCheckerPosition> wrong(const QString& text)
{
    return RkSpellChecker::instance()->wrongWords(text, nullptr);
}
} // namespace

// One process, one spell checker: the steps build on each other in order.
class TestRkSpellChecking : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;
    QString myInternational;

    QString dictionary() const { return myInternational + QStringLiteral("/test.dic"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myDir.path()));
        myInternational = myDir.filePath(QStringLiteral("international"));
        QVERIFY(QDir().mkpath(myInternational));
        writeFile(myInternational + QStringLiteral("/test.aff"), "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n");
        writeFile(dictionary(), "5\nHallo\nWelt\nSonne\nMeer\nStrand\n");
        writeFile(myInternational + QStringLiteral("/hyph_de.dic"), "ISO8859-1\n");
        QVERIFY(QDir().mkpath(myDir.filePath(QStringLiteral("config"))));
        writeFile(myDir.filePath(QStringLiteral("config/default.xml")),
                  "<config><hunspell enabled='true' dict='test'/></config>");
    }

    // Checks run off the main thread too, also the very first one.
    void firstUseFromManyThreads()
    {
        std::vector<RkTextSettings*> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = RkTextSettings::instance(); });
        for (std::thread& thread : threads)
            thread.join();
        for (RkTextSettings* settings : seen)
            QCOMPARE(settings, seen.front());
    }

    void firstStart()
    {
        RkTextSettings* settings = RkTextSettings::instance();
        QVERIFY(settings->spellChecking());
        QCOMPARE(QFileInfo(settings->spellCheckingDictionary()).canonicalFilePath(),
                 QFileInfo(dictionary()).canonicalFilePath());
        QVERIFY(settings->doesEntryExist(QStringLiteral("spellChecker")));
        QVERIFY(settings->readBoolEntry(QStringLiteral("spellChecker"), false));

        const RkSpellCheckerConfig* config = RkSpellCheckerConfig::instance();
        QVERIFY(config->useHunSpell());
        QCOMPARE(config->hunSpellDict(), QStringLiteral("test"));
        QVERIFY(!config->availableHunSpellFiles().contains(QStringLiteral("hyph_de")));
        QVERIFY(config->availableHunSpellFiles().contains(QStringLiteral("test")));
        QCOMPARE(RkSpellChecker::instance()->version(), QStringLiteral("Hunspell Version 1.7.0"));
    }

    void findsMisspeltWords()
    {
        const QList<RkSpellCheckerPosition> found = wrong(QStringLiteral("Hallo Wetl, x 3abc Sonne -Mere"));
        QCOMPARE(found, QList<RkSpellCheckerPosition>({RkSpellCheckerPosition(6, 4), RkSpellCheckerPosition(26, 4)}));
        QVERIFY(wrong(QStringLiteral("Hallo Welt")).isEmpty());

        // A soft hyphen is no part of the word checked, but of the span marked.
        QVERIFY(wrong(QStringLiteral("Hal\u00ADlo")).isEmpty());
        QCOMPARE(wrong(QStringLiteral("Wet\u00ADl")), QList<RkSpellCheckerPosition>({RkSpellCheckerPosition(0, 5)}));
    }

    void positions()
    {
        const RkSpellCheckerPosition span(6, 4);
        QVERIFY(span.isValid());
        QVERIFY(span.contains(6));
        QVERIFY(span.contains(10));
        QVERIFY(!span.contains(11));
        QVERIFY(!span.contains(5));
        QVERIFY(!RkSpellCheckerPosition(3, 0).isValid());

        QTextDocument document(QStringLiteral("Hallo Wetl"));
        QVERIFY(RkSpellChecker::instance()->isWrong(10, &document));
        QVERIFY(!RkSpellChecker::instance()->isWrong(2, &document));
    }

    void suggestions()
    {
        QVERIFY(RkSpellChecker::instance()->suggest(QStringLiteral("Wetl"), nullptr).contains(QStringLiteral("Welt")));
    }

    void userWords()
    {
        RkSpellChecker* checker = RkSpellChecker::instance();
        QVERIFY(!checker->spell(QStringLiteral("Zepworks"), nullptr));
        checker->addWord(QStringLiteral("Zepworks"));
        checker->addWord(QStringLiteral("Zepworks"));
        QVERIFY(checker->spell(QStringLiteral("Zepworks"), nullptr));
        QFile words(static_cast<RkHunSpell*>(checker)->localWordsFile().absoluteFilePath());
        QVERIFY(words.open(QIODevice::ReadOnly));
        QCOMPARE(words.readAll(), QByteArray("Zepworks\nZepworks\n"));
        checker->updateDictionary();
        QVERIFY(checker->spell(QStringLiteral("Zepworks"), nullptr));
    }

    void ignoredWords()
    {
        RkSpellChecker* checker = RkSpellChecker::instance();
        checker->ignoreWord(QStringLiteral("Blub"), nullptr);
        QVERIFY(checker->spell(QStringLiteral("Blub"), nullptr));
        QVERIFY(!checker->spell(QStringLiteral("blub"), nullptr));
        checker->updateDictionary();
        QVERIFY(checker->spell(QStringLiteral("Blub"), nullptr));
    }

    void highlighting()
    {
        QTextDocument document(QStringLiteral("Hallo Wetl"));
        RkSpellCheckSyntaxHighlighter highlighter(&document);
        highlighter.rehighlight(); // the first pass would wait for the event loop
        auto marks = [&document] { return document.firstBlock().layout()->formats(); };
        QCOMPARE(marks().size(), 1);
        QCOMPARE(marks().first().start, 6);
        QCOMPARE(marks().first().length, 4);
        QCOMPARE(marks().first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
        QCOMPARE(marks().first().format.underlineColor(), QColor(Qt::red));
        highlighter.setEnabled(false);
        QVERIFY(marks().isEmpty());
        highlighter.setEnabled(true);
        QCOMPARE(marks().size(), 1);

        RkTextSettings::instance()->setForceSuppressSpellChecking(true);
        highlighter.rehighlight();
        QVERIFY(marks().isEmpty());
        RkTextSettings::instance()->setForceSuppressSpellChecking(false);
    }

    void switchedOff()
    {
        RkTextSettings* settings = RkTextSettings::instance();
        QVERIFY(settings->setSpellChecking(false));
        QVERIFY(wrong(QStringLiteral("Wetl")).isEmpty());
        QVERIFY(RkSpellChecker::instance()->spell(QStringLiteral("Wetl"), nullptr));
        QVERIFY(!RkSpellChecker::instance()->suggest(QStringLiteral("Wetl"), nullptr).isEmpty());
        QVERIFY(settings->setSpellChecking(true));
        QVERIFY(!wrong(QStringLiteral("Wetl")).isEmpty());
    }

    void savingSettings()
    {
        RkTextSettings* settings = RkTextSettings::instance();
        settings->setForceSuppressSpellChecking(true);
        QVERIFY(!settings->spellChecking());
        settings->saveSettings();
        QVERIFY(settings->readBoolEntry(QStringLiteral("spellChecker"), false));
        QVERIFY(!settings->doesEntryExist(QStringLiteral("spellCheckingDictionaryUTF8")));
        settings->setForceSuppressSpellChecking(false);

        const QString other = myInternational + QStringLiteral("/other.dic");
        writeFile(other, "1\nWort\n");
        settings->setSpellCheckingDictionary(other);
        settings->saveSettings();
        QCOMPARE(settings->value(QStringLiteral("spellCheckingDictionaryUTF8")), other);

        // A stored path whose file went away falls back to the default dictionary.
        QVERIFY(QFile::remove(other));
        settings->loadSettings();
        QCOMPARE(QFileInfo(settings->spellCheckingDictionary()).canonicalFilePath(),
                 QFileInfo(dictionary()).canonicalFilePath());
        QVERIFY(settings->spellChecking());
    }

    void missingDictionary()
    {
        QVERIFY(!RkHunSpell::dictonariesAvailable(myInternational + QStringLiteral("/missing.dic"),
                                                   myInternational + QStringLiteral("/missing.aff")));
        QVERIFY(!RkTextSettings::instance()->spellChecking());
        QVERIFY(RkTextSettings::instance()->setSpellChecking(true));
        QVERIFY(RkTextSettings::instance()->spellChecking());
    }

    // Broken dictionaries switch checking off; every word counts as correct.
    void brokenDictionary()
    {
        RkTextSettings* settings = RkTextSettings::instance();
        writeFile(myInternational + QStringLiteral("/broken.dic"), "Hallo\nWelt\n");
        writeFile(myInternational + QStringLiteral("/broken.aff"), "SET UTF-8\n");
        QVERIFY(!RkHunSpell::dictonariesAvailable(myInternational + QStringLiteral("/broken.dic"),
                                                   myInternational + QStringLiteral("/broken.aff")));
        QVERIFY(!settings->spellChecking());
        QVERIFY(RkSpellChecker::instance()->spell(QStringLiteral("Wetl"), nullptr));
        QVERIFY(settings->setSpellChecking(true));
    }
};

RK_REGISTER_TEST(TestRkSpellChecking)
#include "TestRkSpellChecking.moc"
