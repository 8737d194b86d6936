#include <QDir>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkFontConfig.h"
#include "RkFontCreator.h"
#include "RkFontTester.h"
#include "RkTestRegistry.h"

namespace {
const QString DEJAVU = QStringLiteral("DejaVu Sans");

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QString descriptor(const QString& name, const QString& capHeight)
{
    return QStringLiteral("<< /Type /FontDescriptor\n/FontName /%1\n/Flags 4\n/FontBBox [-1021 -463 1793 1232]\n"
                          "/ItalicAngle 0\n/Ascent 928\n/Descent -235\n/CapHeight %2\n>>\n")
        .arg(name, capHeight);
}
} // namespace

// One process, one tester: the steps build on each other in the order given.
class TestRkFontTester : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;
    QString myResources;
    QString myTemp;

    void configure(const QString& fonttester)
    {
        writeFile(myResources + QStringLiteral("/config/default.xml"),
                  QStringLiteral("<config><fonttester %1/></config>").arg(fonttester));
        RkFontConfig::instance()->reload();
    }

    QStringList pdfsLeft() const
    {
        return QDir(myTemp).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        myResources = myDir.filePath(QStringLiteral("resources"));
        myTemp = myDir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(myResources + QStringLiteral("/config")));
        QVERIFY(QDir().mkpath(myTemp));
        qputenv("TMPDIR", QFile::encodeName(myTemp));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources));
        configure(QStringLiteral("testNewFonts='1' spotColorFontsFromResourceFolder='0'"));
        QVERIFY(QFontDatabase::families().contains(DEJAVU));
    }

    void configuration()
    {
        configure(QStringLiteral("onlyPretestedFontsAllowed='YES' testNewFonts='no' defaultSpotColorFontFallback=''"));
        const RkFontConfig* config = RkFontConfig::instance();
        QVERIFY(config->onlyPretestedFontsAllowed());
        QVERIFY(!config->testNewFonts());
        QVERIFY(config->readSupportedSpotColorFontsFromVurerodeFolder());
        QCOMPARE(config->defaultSpotColorFontFallback(), QStringLiteral("Arezzo"));
        configure(QStringLiteral("testNewFonts='TRUE' spotColorFontsFromResourceFolder='0' "
                                 "defaultSpotColorFontFallback='Sans'"));
        QVERIFY(config->testNewFonts());
        QVERIFY(!config->readSupportedSpotColorFontsFromVurerodeFolder());
        QCOMPARE(RkFontTester::instance()->defaultSpotColorFontFallback(), QStringLiteral("Sans"));
    }

    void printTestPassesDejaVuSans()
    {
        RkFontTester* tester = RkFontTester::instance();
        QVERIFY(tester->examineFontInDocument(DEJAVU));
        const QFileInfo pdf(QDir(myTemp).filePath(QStringLiteral("probe.pdf")));
        QVERIFY(tester->printFontToPdf(DEJAVU, pdf));
        QVERIFY(tester->examineFontInPdf(pdf));
        QFile::remove(pdf.absoluteFilePath());
        QVERIFY(tester->checkFont(DEJAVU));
        QVERIFY(pdfsLeft().isEmpty());
        QVERIFY(!tester->printFontToPdf(QStringLiteral("NoSuchFamilyAnywhere"), pdf));
        QVERIFY(!pdf.exists());
    }

    void examiningPdfs_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("passes");
        const QString good = descriptor(QStringLiteral("ABCDEF+DejaVuSans"), QStringLiteral("729"));
        QTest::newRow("one good descriptor") << good << true;
        QTest::newRow("good, then broken") << good + descriptor(QStringLiteral("ABCDEF+X"), QStringLiteral("-1"))
                                           << true;
        QTest::newRow("broken first") << descriptor(QStringLiteral("ABCDEF+X"), QStringLiteral("-1")) + good << false;
        QTest::newRow("no subset tag") << descriptor(QStringLiteral("DejaVuSans"), QStringLiteral("729")) << false;
        QTest::newRow("negative cap height") << descriptor(QStringLiteral("ABCDEF+X"), QStringLiteral("-7")) << false;
        QTest::newRow("no descriptor") << QStringLiteral("%PDF-1.4\n") << false;
    }

    void examiningPdfs()
    {
        QFETCH(QString, content);
        const QString path = QDir(myTemp).filePath(QStringLiteral("sample.pdf"));
        writeFile(path, content);
        QTEST(RkFontTester::instance()->examineFontInPdf(QFileInfo(path)), "passes");
        QFile::remove(path);
        QVERIFY(!RkFontTester::instance()->examineFontInPdf(QFileInfo(path)));
    }

    // Downloaded fonts name themselves; the test file stays in the temporary folder.
    void testFileNameStaysInTemporaryFolder()
    {
        const QString name = RkFontTester::fileNameOfFamily(QStringLiteral("../../etc/Evil\\Font:*"));
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QLatin1Char('\\')));
        QVERIFY(!name.contains(QLatin1String("..")));
        QCOMPARE(RkFontTester::fileNameOfFamily(QStringLiteral("DejaVu Sans-Bold_2")),
                 QStringLiteral("DejaVu Sans-Bold_2"));
        QVERIFY(!RkFontTester::fileNameOfFamily(QString()).isEmpty());
    }

    void testRun()
    {
        RkFontTester* tester = RkFontTester::instance();
        QCOMPARE(tester->fontStatus(DEJAVU), 3);
        QSignalSpy changed(tester, &RkFontTester::goodFontsChanged);
        tester->testFonts({DEJAVU});
        QVERIFY(tester->updateWasRun());
        QCOMPARE(changed.size(), 1);
        QVERIFY(tester->goodFonts().contains(DEJAVU));
        QCOMPARE(tester->fontStatus(QStringLiteral("dejavu sans")), 0);
        QVERIFY(tester->isFontGood(QFont(DEJAVU)));
        QCOMPARE(tester->fontStatus(QStringLiteral("NoSuchFamilyAnywhere")), 3);
        QVERIFY(pdfsLeft().isEmpty());

        // The verdict is kept in the detected-fonts file.
        QDomDocument saved;
        QFile file(myResources + QStringLiteral("/fonts-x11.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(saved.setContent(&file));
        QCOMPARE(saved.documentElement().tagName(), QStringLiteral("fonts"));
        QCOMPARE(saved.documentElement().firstChildElement(QStringLiteral("good")).firstChildElement().text(), DEJAVU);

        // Nothing new to test and not the first run: no announcement.
        tester->testFonts({DEJAVU});
        QCOMPARE(changed.size(), 1);
    }

    void markingBadRemovesFromGoodList()
    {
        RkFontTester* tester = RkFontTester::instance();
        QSignalSpy changed(tester, &RkFontTester::goodFontsChanged);
        tester->markFontBad(DEJAVU);
        QVERIFY(!tester->goodFonts().contains(DEJAVU));
        QVERIFY(!tester->isFontGood(DEJAVU));
        QCOMPARE(tester->fontStatus(DEJAVU), 2);
        QCOMPARE(changed.size(), 1);
        // The next run reads the file: still bad, and not tested again.
        tester->testFonts({DEJAVU});
        QCOMPARE(tester->fontStatus(DEJAVU), 2);
    }

    void bothListsInFileCountAsGood()
    {
        writeFile(myResources + QStringLiteral("/fonts-x11.xml"),
                  QStringLiteral("<fonts><good><f>%1</f></good><bad><f>%1</f><f>A &amp; B</f></bad>"
                                 "<spotColor/><badSpotColor/></fonts>")
                      .arg(DEJAVU));
        RkFontTester* tester = RkFontTester::instance();
        tester->loadDetectedFonts();
        QCOMPARE(tester->fontStatus(DEJAVU), 0);
        QVERIFY(tester->isFontInList(QStringLiteral("a &amp; b"), tester->badFonts()));
        QVERIFY(tester->isFontInList(QStringLiteral("A &amp B"), tester->badFonts()));
        tester->checkIntegrity();
    }

    void dialogFont()
    {
        RkFontTester* tester = RkFontTester::instance();
        QCOMPARE(tester->fontStatus(QStringLiteral("ms shell dlg 2")), 1);
        QVERIFY(tester->isFontGood(QStringLiteral("MS SHELL DLG")));
        QString html = QStringLiteral("<span style=\"font-family : 'MS Shell Dlg 2'; font-size:9pt\">x</span>");
        tester->replaceMSShell(html);
        QCOMPARE(html, QStringLiteral("<span style=\"font-family:'%1'; font-size:9pt\">x</span>")
                           .arg(RkFontCreator::instance()->defaultFontFamily()));
    }

    void expressionsTakeNamesLiterally()
    {
        const QRegularExpression any = RkFontTester::instance()->stringListToRegExp({QStringLiteral(".*")});
        QVERIFY(!any.match(QStringLiteral("font-family:'Arial'")).hasMatch());
        QVERIFY(any.match(QStringLiteral("font-family:'.*'")).hasMatch());
        const QRegularExpression two =
            RkFontTester::instance()->stringListToRegExp({QStringLiteral("A+B"), QStringLiteral("Serif")});
        QVERIFY(two.match(QStringLiteral("<font name=\"'A+B\"'>")).hasMatch());
        QVERIFY(two.match(QStringLiteral("font-family:'Serif'")).hasMatch());
        QVERIFY(!two.match(QStringLiteral("font-family:'AAB'")).hasMatch());
    }

    void runsWithoutPrinting()
    {
        RkFontTester* tester = RkFontTester::instance();
        writeFile(myResources + QStringLiteral("/fonts-x11.xml"), QStringLiteral("<fonts/>"));
        configure(QStringLiteral("onlyPretestedFontsAllowed='1' spotColorFontsFromResourceFolder='0'"));
        tester->testFonts({DEJAVU});
        QCOMPARE(tester->fontStatus(DEJAVU), 3);

        configure(QStringLiteral("testNewFonts='0' spotColorFontsFromResourceFolder='0'"));
        QVERIFY(tester->checkFont(QStringLiteral("NoSuchFamilyAnywhere")));
        tester->testFonts({DEJAVU});
        QCOMPARE(tester->fontStatus(DEJAVU), 0);
        QVERIFY(pdfsLeft().isEmpty());

        QSignalSpy changed(tester, &RkFontTester::goodFontsChanged);
        tester->notifyThatThisFilesHaveChanged({});
        QCOMPARE(changed.size(), 0);
    }

    void registersProgramFonts()
    {
        const QString fonts = RkDirectoryConfig::instance()->vurerOdeFontsDirectory(false).absolutePath();
        const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
        if (!QFileInfo::exists(source))
            QSKIP("the DejaVu Serif file is not installed");
        QVERIFY(QFile::copy(source, fonts + QStringLiteral("/a.ttf")));
        QVERIFY(QFile::copy(source, fonts + QStringLiteral("/b.ttf")));
        writeFile(fonts + QStringLiteral("/broken.ttf"), QStringLiteral("no font"));
        RkFontTester* tester = RkFontTester::instance();
        tester->updateFonts();
        QVERIFY(tester->installedFonts().contains(QStringLiteral("DejaVu Serif")));
        QVERIFY(tester->spotColorFonts().contains(QStringLiteral("DejaVu Serif")));
        QCOMPARE(tester->fontStatus(QStringLiteral("DejaVu Serif")), 0);
        QCOMPARE(tester->readFontInfo(QFileInfo(fonts + QStringLiteral("/a.ttf"))).key,
                 tester->readFontInfo(QFileInfo(fonts + QStringLiteral("/b.ttf"))).key);
        QVERIFY(tester->readFontInfo(QFileInfo(fonts + QStringLiteral("/a.ttf"))).modified.isValid());
    }
};

RK_REGISTER_TEST(TestRkFontTester)
#include "TestRkFontTester.moc"
