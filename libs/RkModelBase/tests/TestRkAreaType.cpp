#include <QTest>

#include "RkAreaTextType.h"
#include "RkAreaType.h"
#include "RkBasisSettings.h"
#include "RkEnumTableRows.h"
#include "RkTestRegistry.h"

// Project files, design styles and templates carry these keys; every row is binding.
class TestRkAreaType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL); }

    void keys_data()
    {
        addEnumTableRows({
            {"nullarea", 0x1, true},
            {"imagearea", 0x2, true},
            {"imagebackgroundarea", 0x4, true},
            {"locrmaparea", 0x8, true},
            {"locrmapbackgroundarea", 0x10, true},
            {"textarea", 0x20, true},
            {"freetextarea", 0x20, false},
            {"calendariumarea", 0x40, true},
            {"calendararea", 0x40, false},
            {"clipartarea", 0x100, true},
            {"spinelogoarea", 0x200, true},
            {"svgarea", 0x400, true},
            {"backgroundarea", 0x800, true},
            {"qrcodearea", 0x1000, true},
            {"spinetextarea", 0x2000, true},
            {"osm", 0x4000, true},
            {"smartlayoutarea", 0x8000, true},
            {"vebobackgroundarea", 0x10000, true},
            {"usablearea", 0xD566, true},
            {"unusablearea", 0xD566, false},
            {"allareatypes", 0x1FF67, true},
            {"abstracttextarea", 0x2460, true},
            {"contentareas", 0x4022, true},
            {"abstractimagearea", 0x6, true},
            {"nothing known", 0, false},
            {"", 0, false},
        });
    }
    void keys() { checkEnumTableRow<RkAreaType>(); }

    void textRoles_data()
    {
        addEnumTableRows({
            {"normal", 0x1, true},         {"headline", 0x2, true},  {"back_cover", 0x4, true},
            {"front_cover", 0x8, true},    {"spine", 0x10, true},    {"title", 0x20, true},
            {"content", 0x40, true},       {"caption", 0x80, true},  {"preview", 0x100, true},
            {"normal1", 0x200, true},      {"normal2", 0x400, true}, {"normal3", 0x800, true},
            {"normal4", 0x1000, true},     {"normal5", 0x2000, true}, {"normal6", 0x4000, true},
            {"normal7", 0x8000, true},     {"normal8", 0x10000, true}, {"normal9", 0x20000, true},
            {"normal10", 0x40000, true},   {"advent_number", 0x80000, true},
            {"no such role", 0, false},
        });
    }
    void textRoles() { checkEnumTableRow<RkAreaTextType>(); }

    void setsAreWrittenAsMembers()
    {
        const RkAreaType pair(QStringLiteral(" ImageArea ,  TEXTAREA "));
        QCOMPARE(int(pair.value()), 0x22);
        QCOMPARE(pair.encodeCSV(), QStringLiteral("imagearea, textarea"));
        QCOMPARE(pair.encode(), QString());
        QCOMPARE(RkAreaType(AreaTypeAbstractImage).encodeCSV(), QStringLiteral("imagearea, imagebackgroundarea"));
        QVERIFY(!RkAreaType(QStringLiteral("allareatypes")).matches(RkAreaTypeEnum(0x18)));
        QVERIFY(!RkAreaType(QString()).isValid());
    }

    void zPositionMinimum_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("sampleEdit");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("warning");
        QTest::newRow("photo") << 0x2 << false << 0x4502 << 100 << QString();
        QTest::newRow("null area") << 0x1 << false << 0x4502 << 100 << QString();
        QTest::newRow("text") << 0x20 << false << 0x20 << 7000 << QString();
        QTest::newRow("spine text") << 0x2000 << false << 0x2000 << 7000 << QString();
        QTest::newRow("spine logo") << 0x200 << false << 0x200 << 6999 << QString();
        QTest::newRow("calendar") << 0x40 << false << 0x40 << 800 << QString();
        QTest::newRow("qr code") << 0x1000 << false << 0x1000 << 10000 << QString();
        QTest::newRow("photo background") << 0x4 << false << 0x4 << 0 << QString();
        QTest::newRow("smart layout") << 0x8000 << false << 0x8000 << 95 << QString();
        QTest::newRow("vebo background") << 0x10000 << false << 0x10000 << 5 << QString();
        QTest::newRow("background") << 0x800 << false << 0x800 << 1 << QStringLiteral("requested for backgroundarea");
        QTest::newRow("nothing") << 0 << false << 0 << 1 << QStringLiteral("requested for ");
        QTest::newRow("photo, sample edit") << 0x2 << true << 0x4522 << 1 << QStringLiteral("requested for imagearea");
        QTest::newRow("text, sample edit") << 0x20 << true << 0x4522 << 1 << QStringLiteral("requested for textarea");
        QTest::newRow("qr code, sample edit") << 0x1000 << true << 0x1000 << 10000 << QString();
    }
    void zPositionMinimum()
    {
        QFETCH(int, type);
        QFETCH(bool, sampleEdit);
        QFETCH(int, group);
        QFETCH(int, minimum);
        QFETCH(QString, warning);
        RkBasisSettings::instance()->setRunOption(sampleEdit ? PROGRAM_OPTION_SAMPLE_EDIT : PROGRAM_OPTION_NORMAL);
        const RkAreaType kind{RkAreaTypeEnum(type)};
        QCOMPARE(int(kind.expandedToZPositionGroup().value()), group);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(kind.zPositionMinimum(), minimum);
    }

    void edgeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("intro");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("remembering");
        const QString blitzer = QStringLiteral("Produktionsbedingt können sonst ungewollte Ränder  (\"Blitzer\") entstehen.");
        QTest::newRow("photo") << 0x2
                               << QStringLiteral("Geringer Abstand zum Rand kann ein darunter liegendes Objekt ungewollt an diesen <br>Stellen \"aufblitzen\" lassen.")
                               << QStringLiteral("Das Foto sollte einige Millimeter über den Rand der Seite hinaus verschoben werden.")
                               << QStringLiteral("Alle weiteren Fotos und Cliparts genauso behandeln.");
        QTest::newRow("spine text") << 0x2000
                                    << QStringLiteral("Der Text könnte durch die Produktion angeschnitten werden, weil er zu nah am Rand liegt.")
                                    << QStringLiteral("Text etwas weiter nach innen legen, so dass auf jeden Fall nichts abgeschnitten wird.")
                                    << QStringLiteral("Alle weiteren Texte genauso behandeln.");
        QTest::newRow("calendar") << 0x40
                                  << QStringLiteral("Das Kalendarium könnte durch die Produktion angeschnitten werden, weil es zu nah am Rand liegt  ('Blitzer').")
                                  << QStringLiteral("Das Kalendarium etwas weiter nach innen legen, so dass auf jeden Fall nichts abgeschnitten wird.")
                                  << QStringLiteral("Alle weiteren Kalendarien genauso behandeln.");
        QTest::newRow("clipart") << 0x100 << QStringLiteral("Bitte schieben Sie das Clipart nicht so nah an den Rand. ") + blitzer
                                 << QStringLiteral("Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.")
                                 << QStringLiteral("Alle weiteren Fotos und Cliparts genauso behandeln.");
        QTest::newRow("map") << 0x4000
                             << QStringLiteral("Die Landkarte könnte durch die Produktion angeschnitten werden, weil sie zu nah am Rand liegt. ") + blitzer
                             << QStringLiteral("Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.")
                             << QStringLiteral("Alle weiteren Landkarten genauso behandeln.");
        QTest::newRow("photo and text") << 0x22 << QStringLiteral("Bitte schieben Sie den Bereich nicht so nah an den Rand. ") + blitzer
                                        << QStringLiteral("Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.")
                                        << QStringLiteral("Alle weiteren Bereiche genauso behandeln.");
    }
    void edgeTexts()
    {
        QFETCH(int, type);
        const RkAreaType kind{RkAreaTypeEnum(type)};
        QTEST(kind.blitzerIntro(), "intro");
        QTEST(kind.blitzerHint(), "hint");
        QTEST(kind.blitzerRemembering(), "remembering");
    }
};

RK_REGISTER_TEST(TestRkAreaType)
#include "TestRkAreaType.moc"
