#include <QTest>

#include "RkJigEditorAbilities.h"
#include "RkJigTypeList.h"
#include "RkProductEditorAbilities.h"
#include "RkProductXml.h"
#include "RkTestRegistry.h"
#include "RkUserPageTiltConfig.h"

namespace {
RkProductEditorAbilities abilities(const QString& xml)
{
    return RkProductEditorAbilities(RkProductXml(xml).root());
}
} // namespace

class TestRkEditorAbilities : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("other case") << "<editorabilities><assistant enabled='true'/></editorabilities>";
        QTest::newRow("no jigs") << "<editorAbilities/>";
    }
    void defaults()
    {
        QFETCH(QString, xml);
        const RkProductEditorAbilities read = abilities(xml);
        QVERIFY(!read.hasAssistant());
        QVERIFY(read.isConvertable());
        QCOMPARE(int(read.pageNamingStyle().value()), 0);
        QCOMPARE(read.editorStartPage(), 0);
        QVERIFY(!read.showChangeBaseDesignButton());
        QVERIFY(!read.dateRangeConstraint().enforce());
        for (const RkJigType& kind : RkJigTypeList::allElementTypes())
            QVERIFY(read.isJigEnabled(kind));
        QVERIFY(read.canAlignBackgrounds());
        QVERIFY(!read.canRotateBackgrounds());
        QVERIFY(read.fullBackgroundOnEachPage());
        QVERIFY(!read.requiresExactArticle(RkJigType(JigTypeBackground)));
        QVERIFY(read.allowedCategories(RkJigType(JigTypeBackground), RkPageType(PageTypeNormalPage)).isEmpty());
        QVERIFY(read == RkProductEditorAbilities());
    }

    void readElement()
    {
        const RkProductEditorAbilities read = abilities(
            "<editorAbilities convertable='No' showChangeBaseDesignButton='true'><assistant enabled='yes'/>"
            "<pageNamingStyle>Calendar</pageNamingStyle><startPage>3</startPage>"
            "<jigs showChangeBaseDesignButton='on'><!-- comment --><unknownThing/>"
            "<background alignable='false'/><backgrounds rotatable='true'/><clipart enabled='disabled'/></jigs>"
            "</editorAbilities>");
        QVERIFY(read.hasAssistant());
        QVERIFY(!read.isConvertable());
        QCOMPARE(int(read.pageNamingStyle().value()), 2);
        QCOMPARE(read.editorStartPage(), 3);
        QVERIFY(read.showChangeBaseDesignButton());
        // The later child of the same kind wins as a whole.
        QVERIFY(read.canAlignBackgrounds());
        QVERIFY(read.canRotateBackgrounds());
        QVERIFY(!read.isJigEnabled(RkJigType(JigTypeClipart)));
        QVERIFY(read.isJigEnabled(RkJigType(JigTypeBackground)));
        // A combination of kinds has no entry of its own.
        QVERIFY(read.isJigEnabled(RkJigType(RkJigTypeEnum(JigTypeClipart | JigTypeBackground))));
    }

    void flagOnTheWrongElementIsNotRead()
    {
        QVERIFY(!abilities("<editorAbilities showChangeBaseDesignButton='true'/>").showChangeBaseDesignButton());
        QVERIFY(abilities("<editorAbilities convertable='maybe'/>").isConvertable());
        QCOMPARE(abilities("<editorAbilities><startPage>x</startPage></editorAbilities>").editorStartPage(), 0);
    }

    void dateRange()
    {
        const int year = QDate::currentDate().year();
        const RkProductEditorAbilities enforced = abilities(
            "<editorAbilities><dateRangeConstraint isEnforced='true' minimumFromCurrentYear='-1' "
            "maximumFromCurrentYear='2'/></editorAbilities>");
        const RkDateRangeConstraint constraint = enforced.dateRangeConstraint();
        QCOMPARE(constraint.minimumAllowedDateSince(QDate(2000, 5, 5)), QDate(year - 1, 1, 1));
        QCOMPARE(constraint.maximumAllowedDate(QDate(2000, 5, 5)), QDate(year + 2, 1, 1));
        const RkDateRangeConstraint loose =
            abilities("<editorAbilities><dateRangeConstraint maximumFromCurrentYear='x'/></editorAbilities>")
                .dateRangeConstraint();
        QCOMPARE(loose.minimumAllowedDateSince(QDate(2000, 5, 5)), QDate(2000, 5, 5));
        QCOMPARE(loose.allowedDateRange().maximum(), QDate(year, 1, 1));
    }

    void equalityIgnoresTiltAndDates()
    {
        QVERIFY(abilities("<editorAbilities><pageTilt disabled='true'/></editorAbilities>")
                == abilities("<editorAbilities><dateRangeConstraint isEnforced='1'/></editorAbilities>"));
        QVERIFY(abilities("<editorAbilities><startPage>1</startPage></editorAbilities>")
                != abilities("<editorAbilities/>"));
    }

    void jigCategories()
    {
        const RkJigEditorAbilities jig(RkProductXml("<background><categories pageType='normal,spine'>a,,b</categories>"
                                                    "<other/><categories pageType='spine'>c, d</categories>"
                                                    "<categories>x</categories><categories pageType='nonsense'>y"
                                                    "</categories></background>")
                                           .root());
        QCOMPARE(jig.allowedCategories(RkPageType(PageTypeNormalPage)), QStringList({"a", "b"}));
        QCOMPARE(jig.allowedCategories(RkPageType(PageTypeSpine)), QStringList({"c", " d"}));
        QVERIFY(jig.allowedCategories(RkPageType(RkPageTypeEnum(9))).isEmpty());
        QVERIFY(jig == RkJigEditorAbilities(RkProductXml("<x><categories pageType='normal,spine'>a,b</categories>"
                                                         "<categories pageType='spine'>c, d</categories></x>")
                                                .root()));
        QVERIFY(jig != RkJigEditorAbilities(RkProductXml("<x><categories pageType='normal,spine'>b,a</categories>"
                                                         "<categories pageType='spine'>c, d</categories></x>")
                                                .root()));
    }

    void jigFlags_data()
    {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("NO") << "NO" << false;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("Disabled") << "Disabled" << false;
        QTest::newRow("anything") << "sometimes" << true;
    }
    void jigFlags()
    {
        QFETCH(QString, enabled);
        QFETCH(bool, expected);
        QCOMPARE(RkJigEditorAbilities(RkProductXml("<clipart enabled='" + enabled + "'/>").root()).isEnabled(),
                 expected);
    }

    void categoriesOfAbilities()
    {
        const RkProductEditorAbilities read = abilities(
            "<editorAbilities><jigs><background><categories pageType='normal'>Sommer</categories></background>"
            "</jigs></editorAbilities>");
        const RkThematicCategorySet allowed =
            read.allowedCategories(RkJigType(JigTypeBackground), RkPageType(PageTypeNormalPage));
        QCOMPARE(allowed.size(), 1);
        QCOMPARE(allowed.constBegin()->internalName(), QStringLiteral("Sommer"));
    }

    void pageTilt_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QList<int>>("allowed");
        QTest::newRow("all pages") << "<pageTilt disabled='true'/>" << QList<int>{0, 7} << QList<int>{};
        QTest::newRow("listed") << "<pageTilt disabled='true' pages='0,5,x,3-5'/>" << QList<int>{0, 5}
                                << QList<int>{1, 3, 4};
        QTest::newRow("not disabled") << "<pageTilt pages='1'/>" << QList<int>{} << QList<int>{1, 2};
    }
    void pageTilt()
    {
        QFETCH(QString, xml);
        QFETCH(QList<int>, refused);
        QFETCH(QList<int>, allowed);
        const RkUserPageTiltConfig config(RkProductXml(xml).root());
        for (int page : refused)
            QVERIFY(config.isPageRotationDisabled(page));
        for (int page : allowed)
            QVERIFY(!config.isPageRotationDisabled(page));
    }

    void jigKinds()
    {
        QCOMPARE(RkJigType(JigTypePassepartout).describe(), QStringLiteral("Maske"));
        QVERIFY(RkJigType(JigTypeUnknown).describe().isNull());
        QCOMPARE(RkJigType(JigTypeContent).dlpType().value(), DlpTypeTemplate);
        QCOMPARE(int(RkJigType(RkJigTypeEnum(6144)).dlpType().value()), 66);
        QCOMPARE(int(RkJigType(JigTypeFrame).dlpType().value()), 0);
        QCOMPARE(RkJigType::createFromDlpType(RkDlpType(DlpTypeLayoutCollection)).value(), JigTypeLayout);
        QCOMPARE(int(RkJigType::createFromDlpType(RkDlpType(RkDlpTypeEnum(513))).value()), 0);
        QVERIFY(RkJigType(JigTypeLayout).isDownloadable());
        QVERIFY(!RkJigType(JigTypeFrame).isDownloadable());
        QVERIFY(!RkJigType(RkJigTypeEnum(6144)).isDownloadable());
        QCOMPARE(RkJigTypeList::allDownloadableElementTypes().last().value(), JigTypeLayout);
    }
};

RK_REGISTER_TEST(TestRkEditorAbilities)
#include "TestRkEditorAbilities.moc"
