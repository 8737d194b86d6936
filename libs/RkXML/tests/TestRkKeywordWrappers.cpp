#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendarWeekHeadlineOption.h"
#include "RkCalendarWeekTextOption.h"
#include "RkKeywordWrapperTable.h"
#include "RkSVGImageType.h"
#include "RkSVGLayerType.h"
#include "RkTemplateSVGMetaDataElement.h"
#include "RkTestRegistry.h"

using namespace RkKeywordWrapperTable;

// How the XML library's keyword wrappers read their keywords and write their values.
class TestRkKeywordWrappers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void keywords_data()
    {
        addColumns();
        row("RkSVGLayerType", "render", SVG_LAYER_RENDER, "render");
        row("RkSVGLayerType", "  RENDER \t", SVG_LAYER_RENDER);
        row("RkSVGLayerType", "transfer,reference", 5);
        row("RkSVGLayerType", "transfer, reference", 5, "transfer, reference", List);
        row("RkSVGLayerType", "Transfer,render", 3);
        row("RkSVGLayerType", "render,render", 2);
        row("RkSVGLayerType", "", 0);
        row("RkSVGLayerType", "background", 0);
        row("RkSVGLayerType", "render,background", 2);
        row("RkSVGLayerType", "reference,", SVG_LAYER_REFERENCE, "reference");
        row("RkSVGLayerType", "nothing", 0);
        row("RkSVGLayerType", QString(), SVG_LAYER_TRANSFER, "transfer");

        row("RkSVGImageType", "svg_image_calendar", 2, "SVG_IMAGE_CALENDAR");
        row("RkSVGImageType", "SVG_IMAGE", 1, "SVG_IMAGE");
        row("RkSVGImageType", "SVG_IMAGE_UNKNOWN", 0, "SVG_IMAGE_UNKNOWN");
        row("RkSVGImageType", "PNG_IMAGE", 0, "SVG_IMAGE_UNKNOWN");

        row("RkTemplateSVGMetaDataElement", "vebo:subcategory", 1);
        row("RkTemplateSVGMetaDataElement", "vebo:category", 17);
        row("RkTemplateSVGMetaDataElement", "VEBO:LOGO", 20);
        row("RkTemplateSVGMetaDataElement", "zep-holidays", 16);
        row("RkTemplateSVGMetaDataElement", "zep:holidays", 0, "");
        row("RkTemplateSVGMetaDataElement", " vebo:designelementid ", SVG_META_DESIGN_ELEMENT_ID, "vebo:designElementId");
        row("RkTemplateSVGMetaDataElement", "vebo:duplicate-of", 14);
        row("RkTemplateSVGMetaDataElement", "vebo:pagetype", 19);
        row("RkTemplateSVGMetaDataElement", "vebo:product_variant", 18);
        row("RkTemplateSVGMetaDataElement", "vebo:something", 0);
        row("RkTemplateSVGMetaDataElement", "vebo:product,vebo:rotation", 10);

        row("RkCalendarWeekTextOption", "Kw_FoRe", CALENDAR_WEEK_TEXT_KW_FORE, "kw_fore", List);
        row("RkCalendarWeekTextOption", "kw_fore, dot", 9, "dot, kw_fore", List);
        row("RkCalendarWeekTextOption", "sometimes", CALENDAR_WEEK_TEXT_VOID);
        row("RkCalendarWeekTextOption", "w_aft", CALENDAR_WEEK_TEXT_W_AFT, "w_aft", List);

        row("RkCalendarWeekHeadlineOption", "KW", CALENDAR_WEEK_HEADLINE_KW);
        row("RkCalendarWeekHeadlineOption", "w", CALENDAR_WEEK_HEADLINE_W);
        row("RkCalendarWeekHeadlineOption", "nope", CALENDAR_WEEK_HEADLINE_VOID, "void");
    }

    void keywords()
    {
        static const QHash<QString, Codec> codecs{
            {"RkSVGLayerType", codecOf<RkSVGLayerType>()},
            {"RkSVGImageType", codecOf<RkSVGImageType>()},
            {"RkTemplateSVGMetaDataElement", codecOf<RkTemplateSVGMetaDataElement>()},
            {"RkCalendarWeekTextOption", codecOf<RkCalendarWeekTextOption>()},
            {"RkCalendarWeekHeadlineOption", codecOf<RkCalendarWeekHeadlineOption>()},
        };
        check(codecs);
    }

    // Every value 1..20 has exactly its one keyword, which reads back as the value.
    void everyMetaDataElementHasOneKeyword()
    {
        for (int value = 1; value <= 20; ++value) {
            const RkTemplateSVGMetaDataElement element{RkTemplateSVGMetaDataElementEnum(value)};
            const QString keyword = element.encode();
            QVERIFY2(!keyword.isEmpty(), qPrintable(QString::number(value)));
            QCOMPARE(int(RkTemplateSVGMetaDataElement(keyword).value()), value);
        }
    }
};

RK_REGISTER_TEST(TestRkKeywordWrappers)
#include "TestRkKeywordWrappers.moc"
