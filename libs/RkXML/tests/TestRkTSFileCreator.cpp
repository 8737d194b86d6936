#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkLocaleAndTranslationManager.h"
#include "RkTSFileCreator.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
using RkXMLTestHelpers::readAll;
using RkXMLTestHelpers::writeFile;

} // namespace

class TestRkTSFileCreator : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;
    QString path(const QString& name) const { return QDir(myDir.path()).absoluteFilePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(myDir.isValid()); }

    void savedLayout()
    {
        const QString file = path("layout.ts");
        QVERIFY(RkTSFileCreator().save(QFileInfo(file), {{"Reisen & Urlaub", "Travel <&> \"holidays\""}}));
        const QString language = RkLocaleAndTranslationManager::instance()->languageCode();
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    "<!DOCTYPE TS>\n"
                                    "<TS version=\"2.1\" language=\"" +
                                    language.toUtf8() +
                                    "\">\n"
                                    "<context>\n"
                                    "    <name>Translations</name>\n"
                                    "    <message>\n"
                                    "        <source>Reisen &amp; Urlaub</source>\n"
                                    "        <translation>Travel &lt;&amp;&gt; &quot;holidays&quot;</translation>\n"
                                    "    </message>\n"
                                    "</context>\n"
                                    "</TS>\n";
        QCOMPARE(readAll(file), expected);
        const RkTSFileCreator::Translations read = RkTSFileCreator().readTranslations(QFileInfo(file));
        QCOMPARE(read.value("Reisen & Urlaub"), QString("Travel <&> \"holidays\""));
    }

    void umlautsRoundTrip()
    {
        const QString file = path("umlaut.ts");
        const RkTSFileCreator::Translations table{{"Grüße", "greetings"}, {"Hochzeit", "Wedding"}};
        QVERIFY(RkTSFileCreator().save(QFileInfo(file), table));
        QCOMPARE(RkTSFileCreator().readTranslations(QFileInfo(file)), table);
        QVERIFY(readAll(file).contains("Grüße"));
    }

    void reading()
    {
        const QString file = path("read.ts");
        QVERIFY(writeFile(file, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                               "<context><name>Translations</name>\n"
                               "<message><source>  Sommer\n  Urlaub </source><translation> summer   holiday</translation></message>\n"
                               "<message><source>Leer</source><translation>   </translation></message>\n"
                               "<message><source>Ohne</source></message>\n"
                               "<message><source></source><translation>nothing</translation></message>\n"
                               "<message><source>Doppelt</source><translation>first</translation></message>\n"
                               "<message><source>Doppelt</source><translation>second</translation></message>\n"
                               "</context>\n"
                               "<context><name>Other</name><message><source>Zweiter</source><translation>second context"
                               "</translation></message></context>\n</TS>\n"));
        const RkTSFileCreator::Translations read = RkTSFileCreator().readTranslations(QFileInfo(file));
        const RkTSFileCreator::Translations expected{{"Sommer Urlaub", "summer holiday"}, {"Doppelt", "second"}};
        QCOMPARE(read, expected);
    }

    void unreadableFilesAreEmpty()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(RkTSFileCreator().readTranslations(QFileInfo(path("missing.ts"))).isEmpty());
        QVERIFY(writeFile(path("broken.ts"), "<TS><context><message>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(RkTSFileCreator().readTranslations(QFileInfo(path("broken.ts"))).isEmpty());
    }

    void mergeReportsChanges()
    {
        const QString file = path("merge.ts");
        const RkTSFileCreator creator;
        // A file that does not exist yet is created.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(creator.merge(QFileInfo(file), {{"Hochzeit", "Wedding"}, {"Geburtstag", "Birthday"}}));
        QCOMPARE(creator.readTranslations(QFileInfo(file)).size(), 2);

        // The same content again: no change, the file rewritten with the same entries.
        QVERIFY(!creator.merge(QFileInfo(file), {{"Hochzeit", "Wedding"}}));
        QCOMPARE(creator.readTranslations(QFileInfo(file)),
                 RkTSFileCreator::Translations({{"Hochzeit", "Wedding"}, {"Geburtstag", "Birthday"}}));

        // A different translation and a new entry are changes; the rest stays.
        QVERIFY(creator.merge(QFileInfo(file), {{"Hochzeit", "Marriage"}}));
        QVERIFY(creator.merge(QFileInfo(file), {{"Taufe", "Baptism"}}));
        QCOMPARE(creator.readTranslations(QFileInfo(file)),
                 RkTSFileCreator::Translations(
                     {{"Hochzeit", "Marriage"}, {"Geburtstag", "Birthday"}, {"Taufe", "Baptism"}}));
    }

    void mergeOfNothingIntoNewFile()
    {
        const QString file = path("empty.ts");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(!RkTSFileCreator().merge(QFileInfo(file), {}));
        QVERIFY(QFile::exists(file));
    }

    void shorterContentLeavesNoTrace()
    {
        const QString file = path("shrink.ts");
        RkTSFileCreator::Translations many;
        for (int i = 0; i < 50; ++i)
            many.insert(QString("Eintrag %1").arg(i), QString("Entry number %1 with a long text").arg(i));
        QVERIFY(RkTSFileCreator().save(QFileInfo(file), many));
        const qint64 longSize = QFileInfo(file).size();
        QVERIFY(RkTSFileCreator().save(QFileInfo(file), {{"Kurz", "Short"}}));
        QVERIFY(QFileInfo(file).size() < longSize);
        QVERIFY(readAll(file).endsWith("</TS>\n"));
        QVERIFY(!readAll(file).contains("Eintrag"));
    }

    void unwritableTargetIsNoChange_data()
    {
        QTest::addColumn<QString>("target");
        // A plain file where the folder must be, and a folder where the file must be.
        QTest::newRow("folder is a file") << "plainfile/t.ts";
        QTest::newRow("file is a folder") << "afolder.ts";
    }
    void unwritableTargetIsNoChange()
    {
        QFETCH(QString, target);
        QVERIFY(writeFile(path("plainfile"), "I am a file"));
        QVERIFY(QDir().mkpath(path("afolder.ts")));
        QVERIFY(!RkTSFileCreator().save(QFileInfo(path(target)), {{"Neu", "New"}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(!RkTSFileCreator().merge(QFileInfo(path(target)), {{"Neu", "New"}}));
        QCOMPARE(readAll(path("plainfile")), QByteArray("I am a file"));
        QVERIFY(QFileInfo(path("afolder.ts")).isDir());
    }
};

RK_REGISTER_TEST(TestRkTSFileCreator)
#include "TestRkTSFileCreator.moc"
