#include <QDialog>
#include <QTest>
#include <QTextBrowser>

#include "RkEnumTableRows.h"
#include "RkModelLoadMode.h"
#include "RkModelLoaderError.h"
#include "RkTestRegistry.h"

// The collector of problems met while a project is loaded and its report.
class TestRkModelLoaderError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symptomKeys_data()
    {
        addEnumTableRows({
            {"missingfont", 1, true},        {"badfont", 2, true},          {"missingclipart", 4, true},
            {"missingmask", 8, true},        {"missingcss", 16, true},      {"missingsvg", 32, true},
            {"removedgeomap", 64, true},     {"removedqr", 128, true},      {"missingfotos", 256, true},
            {"recoveredFotos", 512, true},   {"missingbackground", 1024, true}, {"missingtemplate", 2048, true},
            {"missingcovercolor", 4096, true}, {"removedTemplate", 8192, true},
        });
    }
    void symptomKeys() { checkEnumTableRow<RkModelLoaderErrorSymptomType>(); }

    void loadModeKeys_data()
    {
        addEnumTableRows({
            {"normal", 1, true},
            {"auto_restore", 2, true},
            {"as_new", 4, true},
            {"as_template", 8, true},
            {"generatepreview", 16, true},
            {"sideways", 1, false},
            {"", 0, false},
        });
    }
    void loadModeKeys() { checkEnumTableRow<RkModelLoadMode>(); }

    void createStyle()
    {
        QVERIFY(RkModelLoadMode(QStringLiteral("as_template")).createStyle());
        QVERIFY(!RkModelLoadMode(QStringLiteral("normal")).createStyle());
        QVERIFY(RkModelLoadMode(QStringLiteral("as_new, as_template")).createStyle());
    }

    void repeatedFontsGroupIntoOneSymptom()
    {
        RkModelLoaderError errors;
        for (int i = 0; i < 2; ++i) {
            errors.recordMissingFont(QStringLiteral("Comic"), QStringLiteral("Seite 3"));
            errors.recordMissingFont(QStringLiteral("Comic"), QStringLiteral("Seite 10"));
        }
        const QList<RkModelLoaderErrorSymptom> symptoms = errors.allSymptoms();
        QCOMPARE(symptoms.size(), 1);
        QCOMPARE(symptoms.first().affectedPages().size(), 2);
        QCOMPARE(symptoms.first().detail(), QSet<QString>{QStringLiteral("Comic")});
        QVERIFY(errors.hasMissingFonts());
        QVERIFY(errors.warningsOccurred());
        QVERIFY(!errors.errorsOccurred());

        RkModelLoaderError bad;
        bad.recordBadFont(QStringLiteral("Comic"), QStringLiteral("Seite 1"));
        QVERIFY(!bad.hasMissingFonts());
    }

    void warningsAndOrphanedDirectories()
    {
        RkModelLoaderError errors;
        errors.recordWarning(QStringLiteral("eins"));
        errors.recordWarning(QStringLiteral("eins"));
        errors.recordWarning(QStringLiteral("Eins"));
        errors.recordOrphanedDirectory(QStringLiteral("/alt"));
        errors.recordOrphanedDirectory(QStringLiteral("/neu"));
        const QString report = errors.describeWarnings(100);
        const QStringList parts = report.split(QStringLiteral("<hr>"));
        QCOMPARE(parts.size(), 4);
        QVERIFY(parts.at(0).contains(QStringLiteral("/neu")));
        QVERIFY(parts.at(1).contains(QStringLiteral("/alt")));
        QCOMPARE(parts.at(2), QStringLiteral("<p>eins</p>"));
        QCOMPARE(parts.at(3), QStringLiteral("<p>Eins</p>"));
    }

    void missingProduct()
    {
        RkModelLoaderError failing;
        failing.recordMissingProduct(false, false);
        QVERIFY(failing.errorsOccurred());
        RkModelLoaderError scaled;
        scaled.recordMissingProduct(true, false);
        QVERIFY(!scaled.errorsOccurred());
        QCOMPARE(scaled.describeWarnings(1), QStringLiteral("<p>Dieses Produkt ist aktuell nicht bestellbar. Ihr Projekt "
                                                            "wird daher auf die nächst passende Größe skaliert.</p>"));
        RkModelLoaderError two;
        two.recordError(QStringLiteral("a"));
        two.recordError(QStringLiteral("b"));
        QCOMPARE(two.describeErrors(), QStringLiteral("<p>a</p><p>b</p>"));
    }

    void symptomsOrderedByType()
    {
        RkModelLoaderError errors;
        errors.recordRemovedQrCode(QStringLiteral("Seite 2"));
        errors.recordMissingFont(QStringLiteral("Comic"), QStringLiteral("Seite 1"));
        const QList<RkModelLoaderErrorSymptom> symptoms = errors.allSymptoms();
        QCOMPARE(int(symptoms.at(0).type().value()), 1);
        QCOMPARE(int(symptoms.at(1).type().value()), 128);
    }

    void warningReportLayout()
    {
        RkModelLoaderError errors;
        errors.recordWarning(QStringLiteral("erste"));
        errors.recordWarning(QStringLiteral("zweite"));
        errors.recordRemovedGeoMap(QStringLiteral("Seite 4"));
        const QString symptom = RkModelLoaderErrorSymptom(SymptomRemovedGeoMap, QStringLiteral("Seite 4"), QString()).describe(100);
        QCOMPARE(errors.describeWarnings(100), QStringLiteral("<p>erste</p><hr><p>zweite</p><hr>") + symptom);
        QCOMPARE(symptom, QStringLiteral("Alle Kartenbereiche wurden aus Ihrem Produkt entfernt.<ul><li>Betroffene Seiten: "
                                         "Seite 4</li><li>Effekt: Entfernte Kartenbereiche werden nicht angezeigt.</li></ul>"));
        QCOMPARE(errors.dumpErrorsAndWarnings(100), QStringLiteral("\n") + errors.describeWarnings(100));
    }

    void symptomDescriptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("maximumPages");
        QTest::addColumn<QString>("items");
        QTest::newRow("nothing recorded") << 1 << QString() << QString() << 100
                                          << QStringLiteral("<li>Effekt: Die fehlenden Schriftarten wurden durch eine Standard-Schriftart ersetzt.</li>");
        QTest::newRow("single page product") << 4 << QStringLiteral("Seite 1") << QStringLiteral("Herz") << 1
                                             << QStringLiteral("<li>Effekt: Fehlende Cliparts können nicht im Buch angezeigt werden.</li><li>Betroffene Cliparts: Herz</li>");
        QTest::newRow("details without introduction") << 64 << QString() << QStringLiteral("Karte") << 100
                                                      << QStringLiteral("<li>Effekt: Entfernte Kartenbereiche werden nicht angezeigt.</li><li>Karte</li>");
        QTest::newRow("removed template") << 8192 << QString() << QStringLiteral("Urlaub") << 100
                                          << QStringLiteral("<li>Effekt: Betroffene Vorlagen:</li><li>Betroffene Vorlagen: Urlaub</li>");
        QTest::newRow("unknown type") << 3 << QString() << QString() << 100 << QStringLiteral("<li>Effekt: </li>");
    }
    void symptomDescriptions()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QString, detail);
        QFETCH(int, maximumPages);
        QFETCH(QString, items);
        const RkModelLoaderErrorSymptom symptom(RkModelLoaderErrorSymptomTypeEnum(type), page, detail);
        const QString html = symptom.describe(maximumPages);
        QVERIFY2(html.endsWith(QStringLiteral("<ul>") + items + QStringLiteral("</ul>")), qPrintable(html));
        if (type == 3)
            QVERIFY(html.startsWith(QStringLiteral("Unbekannter Fehler.")));
    }

    void mergingTakesTheNewType()
    {
        RkModelLoaderErrorSymptom fonts(SymptomMissingFont, QStringLiteral("Seite 1"), QStringLiteral("Comic"));
        fonts += RkModelLoaderErrorSymptom(SymptomMissingClipart, QStringLiteral("Seite 2"), QStringLiteral("Herz"));
        QCOMPARE(int(fonts.type().value()), 4);
        QCOMPARE(fonts.affectedPages().size(), 2);
        QCOMPARE(fonts.detail().size(), 2);
        QVERIFY(!RkModelLoaderErrorSymptom().isValid());
    }

    void naturalOrder()
    {
        QCOMPARE(RkModelLoaderErrorSymptom::toCsv(QSet<QString>{QStringLiteral("Seite 10"), QStringLiteral("Seite 2"),
                                                                 QStringLiteral("Seite 1")}),
                 QStringLiteral("Seite 1, Seite 2, Seite 10"));
        QCOMPARE(RkModelLoaderErrorSymptom::toCsv(QStringList{QStringLiteral("a"), QStringLiteral("B")}),
                 QStringLiteral("B, a"));
        QCOMPARE(expandNumbers(QStringLiteral("x12345678901")), expandNumbers(QStringLiteral("x92345678901")));
        QVERIFY(!naturalSortCallback(QStringLiteral("x12345678901"), QStringLiteral("x92345678901")));
        QCOMPARE(RkModelLoaderError::toHtmlList(QList<QString>{QStringLiteral("v10"), QStringLiteral("v9")}),
                 QStringLiteral("<ul><li>v9</li><li>v10</li></ul>"));
        QCOMPARE(RkModelLoaderError::toHtmlList(QList<QString>{}), QStringLiteral("<ul><li></li></ul>"));
    }

    // Names and folders come from the project file and must not become markup
    // in the report's text view.
    void insertedItemsAreEscaped()
    {
        RkModelLoaderError errors;
        errors.recordMissingFont(QStringLiteral("<img src=x>"), QStringLiteral("<b>Seite</b>"));
        errors.recordOrphanedDirectory(QStringLiteral("/home/<script>"));
        errors.recordMissingBundledProject(QStringLiteral("a&b.lqf"), true);
        errors.recordWarning(QStringLiteral("<i>Warnung</i>"));
        errors.recordError(QStringLiteral("<a href='x'>Fehler</a>"));
        const QString warnings = errors.describeWarnings(100);
        QVERIFY(!warnings.contains(QStringLiteral("<img")));
        QVERIFY(!warnings.contains(QStringLiteral("<b>")));
        QVERIFY(!warnings.contains(QStringLiteral("<script>")));
        QVERIFY(!warnings.contains(QStringLiteral("<i>")));
        QVERIFY(warnings.contains(QStringLiteral("&lt;img src=x&gt;")));
        QVERIFY(warnings.contains(QStringLiteral("a&amp;b.lqf")));
        QVERIFY(warnings.contains(QStringLiteral(".<br>Das Umbenennen")));
        QVERIFY(!errors.describeErrors().contains(QStringLiteral("<a ")));

        QDialog* dialog = errors.createErrorDialog(QStringLiteral("Achtung"), warnings, QStringLiteral("Fuß"),
                                                   QStringLiteral("Kopf"));
        const QTextBrowser* browser = dialog->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("<img src=x>")));
        QCOMPARE(browser->property("cssstyle").toString(), QStringLiteral("dialogBackground"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Achtung"));
        QCOMPARE(dialog->minimumSize(), QSize(700, 350));
        delete dialog;
    }

    void dialogsAreSkippedInUnitTests()
    {
        RkModelLoaderError errors;
        errors.recordError(QStringLiteral("kaputt"));
        QVERIFY(errors.showErrorMessages());
        QVERIFY(errors.showWarningMessages(1));
    }

    void clearKeepsNothing()
    {
        RkModelLoaderError errors;
        errors.recordError(QStringLiteral("a"));
        errors.recordWarning(QStringLiteral("b"));
        errors.reportMissingFoto(QStringLiteral("Seite 1"));
        errors.setUserAlreadyCanceledSoNoDialogNeedsToBeShown(true);
        errors.clear();
        QVERIFY(!errors.errorsOccurred());
        QVERIFY(!errors.warningsOccurred());
        QVERIFY(!errors.userAlreadyCanceledSoNoDialogNeedsToBeShown());
    }
};

RK_REGISTER_TEST(TestRkModelLoaderError)
#include "TestRkModelLoaderError.moc"
