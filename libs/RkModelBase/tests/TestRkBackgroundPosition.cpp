#include <QDomDocument>
#include <QTest>

#include "RkAreaBackgroundAlignment.h"
#include "RkBackgroundColorExtractPaletteResult.h"
#include "RkBackgroundColorSuggestionsAccess.h"
#include "RkBackgroundImageTarget.h"
#include "RkEnumTableRows.h"
#include "RkPageContext.h"
#include "RkTestRegistry.h"

// Background alignment and photo-background positions: project-file keys and
// the order code of the order text.
class TestRkBackgroundPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alignmentKeys_data()
    {
        addEnumTableRows({
            {"0", 0, true},
            {"1", 1, true},
            {"2", 2, true},
            {"3", 3, true},
            {"4", 4, true},
            {"links", 2, false},
        });
    }
    void alignmentKeys() { checkEnumTableRow<RkAreaBackgroundAlignment>(); }

    void positionKeys_data()
    {
        addEnumTableRows({
            {"LEFT_OR_TOP", 1, true},
            {"RIGHT_OR_BOTTOM", 4, true},
            {"CENTER_OR_SPINE", 2, true},
            {"BUNDLE", 8, true},
            {"", 8, false},
            {"somewhere", 8, false},
        });
    }
    void positionKeys() { checkEnumTableRow<RkImageBackgroundPosition>(); }

    void orderCode_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<char>("code");
        QTest::addColumn<QString>("written");
        QTest::newRow("not fixed") << 0 << 'C' << QStringLiteral("0");
        QTest::newRow("left") << 1 << 'L' << QStringLiteral("1");
        QTest::newRow("centered") << 2 << 'C' << QStringLiteral("2");
        QTest::newRow("right") << 3 << 'R' << QStringLiteral("3");
        QTest::newRow("full") << 4 << 'F' << QStringLiteral("4");
        QTest::newRow("unknown") << 7 << 'C' << QStringLiteral("2");
    }
    void orderCode()
    {
        QFETCH(int, value);
        QFETCH(char, code);
        QFETCH(QString, written);
        const RkAreaBackgroundAlignment alignment{RkAreaBackgroundAlignmentEnum(value)};
        QCOMPARE(alignment.toOrderTxtChar(), code);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("background"));
        alignment.toLqf(element);
        QCOMPARE(element.attribute(QStringLiteral("alignment")), written);
    }

    void readFromProjectFile_data()
    {
        QTest::addColumn<QString>("attribute"); // null: no attribute
        QTest::addColumn<int>("pageType");
        QTest::addColumn<int>("pageAlignment");
        QTest::addColumn<bool>("fullBackground");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing on a left page") << QString() << int(PageTypeNone) << int(PageAlignmentLeft) << false << 2;
        QTest::newRow("0 on a left page") << QStringLiteral("0") << int(PageTypeNone) << int(PageAlignmentLeft) << false << 1;
        QTest::newRow("0 on a right page") << QStringLiteral("0") << int(PageTypeNone) << int(PageAlignmentRight) << false << 3;
        QTest::newRow("0 on a cover") << QStringLiteral("0") << int(PageTypeFullCover) << int(PageAlignmentLeft) << false << 4;
        QTest::newRow("0 elsewhere") << QStringLiteral("0") << int(PageTypeNone) << int(PageAlignmentMiddle) << false << 2;
        QTest::newRow("3 kept") << QStringLiteral("3") << int(PageTypeNone) << int(PageAlignmentLeft) << false << 3;
        QTest::newRow("garbage") << QStringLiteral("x") << int(PageTypeNone) << int(PageAlignmentLeft) << false << 2;
        QTest::newRow("full background wins") << QStringLiteral("1") << int(PageTypeNone) << int(PageAlignmentLeft) << true << 4;
    }
    void readFromProjectFile()
    {
        QFETCH(QString, attribute);
        QFETCH(int, pageType);
        QFETCH(int, pageAlignment);
        QFETCH(bool, fullBackground);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("background"));
        if (!attribute.isNull())
            element.setAttribute(QStringLiteral("alignment"), attribute);
        const RkPageContext context{RkPageType(RkPageTypeEnum(pageType)), RkPageAlignment(RkPageAlignmentEnum(pageAlignment))};
        QTEST(int(RkAreaBackgroundAlignment::fromLqf(element, context, fullBackground).value()), "expected");
    }

    void detectPosition_data()
    {
        QTest::addColumn<int>("pageAlignment");
        QTest::addColumn<bool>("wholeSpread");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("zPosition");
        QTest::newRow("left") << int(PageAlignmentLeft) << false << 1 << 3;
        QTest::newRow("top") << int(PageAlignmentTop) << false << 1 << 3;
        QTest::newRow("right") << int(PageAlignmentRight) << false << 4 << 3;
        QTest::newRow("bottom") << int(PageAlignmentBottom) << false << 4 << 3;
        QTest::newRow("middle") << int(PageAlignmentMiddle) << false << 8 << 0;
        QTest::newRow("full page") << int(PageAlignmentFullPage) << false << 8 << 0;
        QTest::newRow("left, whole spread") << int(PageAlignmentLeft) << true << 8 << 0;
    }
    void detectPosition()
    {
        QFETCH(int, pageAlignment);
        QFETCH(bool, wholeSpread);
        const RkImageBackgroundPosition position(RkPageAlignment(RkPageAlignmentEnum(pageAlignment)), wholeSpread);
        QTEST(int(position.value()), "position");
        QTEST(position.sutableZPosition(), "zPosition");
        QCOMPARE(RkImageBackgroundPosition(CENTER_OR_SPINE).sutableZPosition(), 3);
    }

    void smallValues()
    {
        QVERIFY(RkBackgroundColorExtractPaletteResult().suggestions().isEmpty());
        const RkBackgroundColorSuggestion white(RkDesignElementID(201), Qt::white);
        QCOMPARE(RkBackgroundColorExtractPaletteResult({white}).suggestions(), QList<RkBackgroundColorSuggestion>{white});
        QVERIFY(!RkBackgroundColorSuggestionsAccess::instance()->isSuggestedBackgroundColor(RkDesignElementID(201)));
        const RkBackgroundImageTarget target(nullptr, RIGHT_OR_BOTTOM);
        QCOMPARE(int(target.position().value()), int(RIGHT_OR_BOTTOM));
        QVERIFY(!target.page());
    }
};

RK_REGISTER_TEST(TestRkBackgroundPosition)
#include "TestRkBackgroundPosition.moc"
