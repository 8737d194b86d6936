#include <QTest>

#include "RkCalendarHoleConfig.h"
#include "RkContentDropRedirectList.h"
#include "RkDefaultTemplateMap.h"
#include "RkHumanReadable.h"
#include "RkPageConstraint.h"
#include "RkPageTiltRedirectList.h"
#include "RkProductXml.h"
#include "RkTestRegistry.h"

namespace {
RkPageContext context(RkPageTypeEnum type, RkPageAlignmentEnum alignment)
{
    return RkPageContext(RkPageType(type), RkPageAlignment(alignment));
}

QString find(const RkDefaultTemplateMap& map, RkDefaultTemplateType type, int page, int count,
             RkPageAlignmentEnum alignment = PageAlignmentLeft)
{
    return map.findTemplate(RkDefaultTemplateKey(context(PageTypeNormalPage, alignment), type, page, count));
}

RkDefaultTemplateMap defaults(const QString& children)
{
    return RkDefaultTemplateMap(RkProductXml("<defaults>" + children + "</defaults>").root());
}
} // namespace

class TestRkTemplatesAndRedirects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void templatesAttribute_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("layout");
        QTest::newRow("two names") << "<default pageType='normal' templates='bg,lay'/>" << "bg" << "lay";
        QTest::newRow("three names") << "<default pageType='normal' templates='bg,a,b'/>" << "bg" << "";
        QTest::newRow("one name") << "<default pageType='normal' templates='bg'/>" << "bg" << "";
        QTest::newRow("nothing") << "<default pageType='normal'/>" << "201" << "";
        QTest::newRow("trimmed") << "<default pageType='normal' background=' x '/>" << "x" << "";
        QTest::newRow("umlauts") << "<default pageType='normal' background='Weiß' layout='Äpfel Grün'/>"
                                 << "Weiss" << "aepfel Gruen";
    }
    void templatesAttribute()
    {
        QFETCH(QString, element);
        QFETCH(QString, background);
        QFETCH(QString, layout);
        const RkDefaultTemplateMap map = defaults(element);
        QCOMPARE(find(map, DefaultBackground, -1, -1), background);
        QCOMPARE(find(map, DefaultLayout, -1, -1), layout);
    }

    void designKeepsBlanks()
    {
        QCOMPARE(find(defaults("<default pageType='normal' design=' d '/>"), DefaultDesign, -1, -1),
                 QStringLiteral(" d "));
    }

    void alignmentsOfAnEntry()
    {
        const RkDefaultTemplateMap map = defaults("<default pageType='normal' templates='bg,lay'/>");
        for (RkPageAlignmentEnum alignment : {PageAlignmentLeft, PageAlignmentRight, PageAlignmentMiddle,
                                               PageAlignmentTop, PageAlignmentBottom, PageAlignmentCenter})
            QCOMPARE(find(map, DefaultLayout, -1, -1, alignment), QStringLiteral("lay"));
        QCOMPARE(find(map, DefaultLayout, -1, -1, PageAlignmentFullPage), QString());
        const RkDefaultTemplateMap empty = defaults("<default pageType='normal' alignment='' templates='bg,lay'/>");
        QCOMPARE(find(empty, DefaultLayout, -1, -1, PageAlignmentLeft), QStringLiteral("lay"));
        QCOMPARE(find(empty, DefaultLayout, -1, -1, PageAlignmentRight), QString());
    }

    void fallbacks()
    {
        const RkDefaultTemplateMap map = defaults(
            "<default pageType='normal' pageNr='3' scenePageCount='2' layout='A'/>"
            "<default pageType='normal' layout='B' background='C'/>");
        QCOMPARE(find(map, DefaultLayout, 3, 2), QStringLiteral("A"));
        QCOMPARE(find(map, DefaultLayout, 4, 2), QStringLiteral("B"));
        QCOMPARE(find(map, DefaultLayout, 3, 1), QStringLiteral("B"));
        QCOMPARE(find(map, DefaultBackground, 3, 2), QStringLiteral("201"));
        QCOMPARE(find(map, DefaultBackground, 4, 2), QStringLiteral("C"));

        const RkDefaultTemplateMap pageOnly = defaults(
            "<default pageType='normal' pageNr='3' layout='P'/><default pageType='normal' layout='G'/>");
        QCOMPARE(find(pageOnly, DefaultLayout, 3, 2), QStringLiteral("G"));
        QCOMPARE(find(pageOnly, DefaultLayout, 3, -1), QStringLiteral("P"));

        const RkDefaultTemplateMap cleared = defaults(
            "<default pageType='normal' pageNr='1' layout='X' design='D'/>"
            "<default pageType='normal' pageNr='1' background='Y'/><default pageType='normal' layout='G'/>");
        QCOMPARE(find(cleared, DefaultLayout, 1, -1), QStringLiteral("G"));
        QCOMPARE(map.findTemplate(RkDefaultTemplateKey(context(PageTypeSpine, PageAlignmentLeft), DefaultLayout)),
                 QString());
    }

    void pageConstraints()
    {
        const RkPageConstraint all;
        QVERIFY(all.matches(RkPageConstraint(RkPageType(PageTypeSpine), RkPageAlignment(PageAlignmentLeft))));
        QVERIFY(all.isPageType(RkPageType(PageTypeSpine)));
        QVERIFY(!all.sharesPageType(RkPageType(PageTypeSpine)));
        QVERIFY(!all.isPageType(RkPageType()));
        QCOMPARE(all.describe(), QStringLiteral("SeitenTypen: {} Alignment {}"));

        RkPageConstraint normalAndSpine(RkPageType(QStringLiteral("normal,spine")));
        QCOMPARE(normalAndSpine.pageTypes().size(), 2);
        QVERIFY(normalAndSpine.matches(RkPageConstraint(RkPageType(PageTypeSpine), RkPageAlignment(PageAlignmentRight))));
        QVERIFY(!normalAndSpine.matches(RkPageConstraint(RkPageType(PageTypeFullCover))));
        QVERIFY(normalAndSpine.sharesPageType(RkPageType(PageTypeNormalCardFront)));

        const RkPageConstraint other{RkPageType(PageTypeFullCover), RkPageAlignment(PageAlignmentLeft)};
        const RkPageConstraint left{RkPageType(PageTypeSpine), RkPageAlignment(PageAlignmentLeft)};
        QCOMPARE(other.describeDifference(left), QStringLiteral("Page Constraints differ: PageType: 0, Alignment 1"));
        QCOMPARE(left.describeDifference(left), QStringLiteral("Page Constraints Okay"));

        RkPageConstraint copy = normalAndSpine;
        copy.setPageTypes(RkPageType());
        QVERIFY(copy.pageTypes().isEmpty());
        QCOMPARE(normalAndSpine.pageTypes().size(), 2);
        copy.addPageType(RkPageType(PageTypeNormalCardBack));
        QVERIFY(copy.pageTypes().contains(RkPageType(PageTypeCardBack)));
        QVERIFY(!copy.pageTypes().contains(RkPageType(PageTypeNormalCardBack)));

        QDomDocument document;
        QDomElement element = document.createElement("filter");
        all.toXml(element);
        QVERIFY(element.firstChildElement().isNull());
        normalAndSpine.toXml(element);
        QCOMPARE(element.elementsByTagName("pagetype").size(), 2);
        QVERIFY(normalAndSpine == RkPageConstraint(RkPageType(QStringLiteral("spine,normal"))));
    }

    void emptyMeansAllSets()
    {
        const auto flags = RkEmptyMeansAllSet<RkPageType>::decompose(RkPageType(PageTypeNormalCardFront));
        QCOMPARE(flags.size(), 2);
        QVERIFY(RkEmptyMeansAllSet<RkPageType>::decompose(RkPageType()).isEmpty());
        QVERIFY(!RkEmptyMeansAllSet<RkPageType>().sharesRealKeysWith(flags));
        QVERIFY(flags.sharesRealKeysWith(RkEmptyMeansAllSet<RkPageType>{RkPageType(PageTypeCardFront)}));
    }

    void contentRedirects()
    {
        const RkContentDropRedirectList list(RkProductXml(
            "<contentredirects><contentredirect from='2-4' to='7'/><contentredirect from='1-2-3' to='9'/>"
            "<contentredirect from='4-2' to='5'/><contentredirect from='8' to='x'/></contentredirects>")
                                                 .root());
        QCOMPARE(list.targetPage(1), 9);
        QCOMPARE(list.targetPage(3), 9);
        QCOMPARE(list.targetPage(4), 7);
        QCOMPARE(list.targetPage(5), 5);
        QCOMPARE(list.targetPage(8), 0);
    }

    void contentRedirectErrors_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("no to") << "<contentredirect from='1'/>";
        QTest::newRow("negative from") << "<contentredirect from='-1' to='2'/>";
        QTest::newRow("word") << "<contentredirect from='abc' to='2'/>";
        QTest::newRow("too large") << "<contentredirect from='1-99999999999' to='2'/>";
    }
    void contentRedirectErrors()
    {
        QFETCH(QString, element);
        QTest::ignoreMessage(QtWarningMsg, "parse error");
        const RkContentDropRedirectList list(RkProductXml("<c>" + element + "</c>").root());
        QCOMPARE(list.targetPage(1), 1);
    }

    // A range over every page number is kept as a range: reading it does not
    // walk two billion pages.
    void hugeRangeIsCheap()
    {
        const RkContentDropRedirectList list(
            RkProductXml("<c><contentredirect from='0-2147483647' to='3'/></c>").root());
        QCOMPARE(list.targetPage(0), 3);
        QCOMPARE(list.targetPage(2147483647), 3);
        QCOMPARE(list.targetPage(-1), -1);
    }

    void tiltRedirects()
    {
        const RkPageTiltRedirectList list(RkProductXml(
            "<r><rotationredirect from='0' to='1'/><rotationredirect from='0' to='2' angleinvert='-1'/>"
            "<rotationredirect from='-1' to='0'/><rotationredirect to='3'/><rotationredirect from='-2' to='3'/></r>")
                                              .root());
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0), RkPageTiltRedirect(0, 1, 1));
        QCOMPARE(list.filterBySourcePage(0).size(), 2);
        QCOMPARE(list.filterBySourcePage(0).at(1).angleInvert(), -1);
        QVERIFY(list.filterBySourcePage(7).isEmpty());
        QCOMPARE(list.filterByTargetPage(0).at(0).sourcePageNr(), -1);
        QCOMPARE(RkPageTiltRedirect().angleInvert(), 0);
    }

    void holes()
    {
        const RkCalendarHoleConfig half(RkProductXml("<hole diameter='6'/>").root());
        QCOMPARE(half.diameter(), 6);
        QVERIFY(!half.hasHole());
        QVERIFY(RkCalendarHoleConfig(RkProductXml("<hole diameter='6' distanceY='2'/>").root()).hasHole());
        QVERIFY(RkCalendarHoleConfig(RkProductXml("<hole diameter='3' distanceY='2'/>").root())
                < RkCalendarHoleConfig(RkProductXml("<hole diameter='5' distanceY='1'/>").root()));
    }

    void humanReadableNames()
    {
        RkHumanReadable* names = RkHumanReadable::instance();
        QCOMPARE(names->templateName("passepartout_gray"), QStringLiteral("Grau"));
        QCOMPARE(names->templateName("Passepartout_gray"), QStringLiteral("Passepartout_gray"));
        QCOMPARE(names->templateName("canvas_without_frame"), QStringLiteral("Leinwand Ohne Rahmen"));
        QCOMPARE(names->templateName("canvas"), QStringLiteral("canvas"));
        QCOMPARE(names->templateName(QString()), QString());
    }
};

RK_REGISTER_TEST(TestRkTemplatesAndRedirects)
#include "TestRkTemplatesAndRedirects.moc"
