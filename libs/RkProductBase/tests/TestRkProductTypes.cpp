#include <QDomDocument>
#include <QJsonObject>
#include <QTest>

#include "RkArticleClass.h"
#include "RkArticleClassList.h"
#include "RkContentStatistic.h"
#include "RkDlpType.h"
#include "RkModelAddOnStatistic.h"
#include "RkOrderIdList.h"
#include "RkOrderProjectInfo.h"
#include "RkPriceClassSet.h"
#include "RkProductTypeList.h"
#include "RkShippingGroupIdList.h"
#include "RkTestRegistry.h"

class TestRkProductTypes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productTypeNormalisation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("suffix") << "ALB12_30" << "ALB12";
        QTest::newRow("ALBS") << "ALBS35_12" << "ALBS35";
        QTest::newRow("A4") << "A4" << "A4";
        QTest::newRow("lower case") << "alb12_30" << "alb12_30";
        QTest::newRow("later match") << "AXALB5" << "ALB5";
        QTest::newRow("empty") << "" << "";
    }
    void productTypeNormalisation()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(RkProductType(text).toString(), name);
    }

    void productTypeIdentity()
    {
        QCOMPARE(RkProductType("ALB12_30"), RkProductType("ALB12"));
        QCOMPARE(RkProductType("ALB12_30").calcHashValue(), RkProductType("ALB12").calcHashValue());
        QCOMPARE(RkProductType("").calcHashValue(), quint64(0));
        QCOMPARE(RkProductType("").orderTxtName(), QStringLiteral("UNKNOWN"));
        QCOMPARE(RkProductType(""), RkProductType());
        QVERIFY(RkProductType("CAL29").isCalendar());
        QVERIFY(RkProductType("CAL29").isAgenda());
        QVERIFY(RkProductType("CALX").isCalendar());
        QVERIFY(!RkProductType("CALX").isAgenda());
        QVERIFY(!RkProductType("cal29").isCalendar());
        QDomDocument document;
        document.setContent(QStringLiteral("<project/>"));
        QCOMPARE(RkProductType::fromLqf(document.documentElement()).toString(), QStringLiteral("ALB9"));
        QCOMPARE(RkProductType::fromPriceClass(RkPriceClass("CAL3")).toString(), QStringLiteral("CAL3"));
    }

    void productTypeLists()
    {
        QCOMPARE(RkProductTypeList::buildFromCSV("ALB12_30,,CAL29").toStringList(), QStringList({"ALB12", "CAL29"}));
        RkProductTypeList list = RkProductTypeList::buildFromCSV("ALB12,CAL29");
        list.addWithoutDoubles(RkProductType("ALB12_30"));
        QCOMPARE(list.size(), 2);
        QTest::ignoreMessage(QtWarningMsg, "there is no \"UNKNOWN\"");
        list.addWithoutDoubles(RkProductType());
        QCOMPARE(list.size(), 2);
        QVERIFY(list.containsAgenda());
        QVERIFY(list.containsNotOnlyCalendars());
        QVERIFY(!RkProductTypeList().containsNotOnlyCalendars());
    }

    void priceClasses()
    {
        QVERIFY(RkPriceClass().isFree());
        QVERIFY(RkPriceClass("0").isFree());
        QVERIFY(RkPriceClass("0ABC").isFree());
        QVERIFY(!RkPriceClass("A0").isFree());
        QVERIFY(!RkPriceClass("O1").isFree());
        QVERIFY(RkPriceClass("FOP1") != RkPriceClass("fop1"));
        QVERIFY(RkPriceClass("FOP1") < RkPriceClass("fop1"));
        QVERIFY(!RkPriceClassSet(QStringList{"FOP1"}).containsOneOf(RkPriceClassSet::spotColorSilverInk()));
        const RkPriceClassSet all = RkPriceClassSet::spotColorAll();
        QCOMPARE(all.size(), 49);
        QVERIFY(all.contains(RkPriceClass("FOP1")) && all.contains(RkPriceClass("FOP2")));
        QVERIFY(!all.contains(RkPriceClass("FOP29")) && !all.contains(RkPriceClass("FOP506")));
        QCOMPARE(RkPriceClassSet::spotColorPriceClasses(RkSpotColor(SpotColorGoldFoil)),
                 RkPriceClassSet::spotColorGoldSilver());
        QVERIFY(RkPriceClassSet::spotColorPriceClasses(RkSpotColor(SpotColorNone)).isEmpty());
        QVERIFY(RkPriceClassSet::spotColorPriceClasses(RkSpotColor(RkSpotColorEnum(6))).isEmpty());
        QVERIFY(RkPriceClassSet::calendarFrameClasses().contains(RkPriceClass("WH20")));
        QCOMPARE(RkPriceClassSet::wallholderPriceClasses().size(), 18);
        QCOMPARE(RkPriceClassSet::designPriceClasses().size(), 9);
        QCOMPARE(RkPriceClassSet(RkPriceClass("X1")).toString(), QStringLiteral("X1"));
        QCOMPARE(RkPriceClassSet(QStringList{"A", "A"}).size(), 1);
    }

    void articleClassGroups_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("humanReadable");
        QTest::addColumn<QString>("helpTopic");
        QTest::newRow("book and card") << "book,card" << "book" << "VEBO VODIDEVO" << "photobook";
        QTest::newRow("canvas") << "canvas" << "walldecor" << "Poster & Wandbilder" << "";
        QTest::newRow("art print") << "art_print" << "other" << "Fotogeschenke" << "gift";
        QTest::newRow("none") << "nonsense" << "other" << "Fotogeschenke" << "";
        QTest::newRow("premium foto") << "premiumfoto" << "prints" << "Fotos & mehr" << "foto";
    }
    void articleClassGroups()
    {
        QFETCH(QString, keys);
        QFETCH(QString, category);
        QFETCH(QString, humanReadable);
        QFETCH(QString, helpTopic);
        const RkArticleClass articleClass(keys);
        QCOMPARE(articleClass.toPHProjectCategory(), category);
        QCOMPARE(articleClass.toHumanReadable(), humanReadable);
        QCOMPARE(articleClass.toHelpTopic(), helpTopic);
    }

    void articleClassRules()
    {
        QCOMPARE(RkArticleClass(ArticleClassCanvas).toStartPageId(), QVariant(1));
        QCOMPARE(RkArticleClass(ArticleClassNormalCalendar).toStartPageId(), QVariant(1));
        QCOMPARE(RkArticleClass(ArticleClassCalendar).toStartPageId(), QVariant(QStringLiteral("calendar")));
        QVERIFY(RkArticleClass::lessThanShopCart(ArticleClassFoto, ArticleClassSlipcase));
        QVERIFY(!RkArticleClass::lessThanShopCart(ArticleClassSlipcase, ArticleClassPagePackageAddOn));
        QVERIFY(RkArticleClass::lessThanShopCart(ArticleClassPagePackageAddOn, ArticleClassSlipcase));
        QVERIFY(!RkArticleClass::lessThanShopCart(ArticleClassBook, ArticleClassCard));
        QVERIFY(!RkArticleClass::lessThanShopCart(ArticleClassCard, ArticleClassBook));
        QCOMPARE(RkArticleClass(ArticleClassGiftBoxAddOn).maxAmount(), 1);
        QCOMPARE(RkArticleClass(ArticleClassBook).maxAmount(), 2147483647);
        QCOMPARE(RkArticleClass(RkArticleClassEnum(ArticleClassBook | ArticleClassSlipcase)).maxAmount(), 1);
        QCOMPARE(RkArticleClass(ArticleClassPhoto).shippingGroup(), -1);
        QCOMPARE(RkArticleClass::createFromShippingGroupId(RkShippingGroupId(18)).value(), ArticleClassPremiumFoto);
        QVERIFY(RkArticleClass(ArticleClassPosterFoto).canModifyABK());
        QVERIFY(RkArticleClass(ArticleClassCard).morePagesText(3).isNull());
        QCOMPARE(RkArticleClass(ArticleClassBook).morePagesText(3), QStringLiteral("3 Seiten"));
        QCOMPARE(RkArticleClass(QStringLiteral("FotoBook")).encode(), QStringLiteral("book"));
        QCOMPARE(RkArticleClassList::parseArticleClasses("book,,nonsense,card").size(), 2);
        RkArticleClassList list = RkArticleClassList::parseArticleClasses("book,card,foto");
        QCOMPARE(list.filter(RkArticleClass(ArticleClassPhoto)).size(), 1);
    }

    void articleClassTemplates()
    {
        const auto written = [](RkArticleClassEnum value) {
            QDomDocument document;
            QDomElement parent = document.createElement("t");
            RkArticleClass(value).toTemplates2Format(parent);
            QStringList texts;
            for (QDomElement e = parent.firstChildElement("type"); !e.isNull(); e = e.nextSiblingElement("type"))
                texts << e.text();
            texts.sort();
            return texts;
        };
        QVERIFY(written(ArticleClassPrintFun).isEmpty());
        QVERIFY(written(ArticleClassNone).isEmpty());
        QCOMPARE(written(ArticleClassCalendar), QStringList({"agenda", "normal_calendar"}));
    }

    void shippingGroupsAndOrders()
    {
        QCOMPARE(RkShippingGroupId::createFrom("18").id(), 18);
        QCOMPARE(RkShippingGroupId::createFrom("x").id(), -1);
        QCOMPARE(RkShippingGroupId::createFrom("").id(), -1);
        QCOMPARE(RkShippingGroupId::createFrom("99999999999").id(), -1);
        QVERIFY(!RkShippingGroupId::createFrom("-1").isValid());
        QDomDocument document;
        document.setContent(QStringLiteral("<g id='word'/>"));
        const RkShippingGroupId fromWord(document.documentElement());
        QCOMPARE(fromWord.id(), 0);
        QVERIFY(fromWord.isCombinedTransfer());
        QVERIFY(!RkShippingGroupId(QJsonObject()).isValid());
        QJsonObject object;
        RkShippingGroupId(3).toJSON(object);
        QCOMPARE(object.value("id").toInt(), 3);
        const RkShippingGroupIdList list(QList<int>{1, 3, 1});
        QCOMPARE(list.filter(1, true).size(), 2);
        QCOMPARE(list.filter(1, false), RkShippingGroupIdList(QList<int>{3}));

        QCOMPARE(RkOrderId("12-34-5").toString(true), QStringLiteral("12_34_5"));
        QCOMPARE(RkOrderId("12-34-5").toString(), QStringLiteral("12-34-5"));
        QCOMPARE(RkOrderIdList({RkOrderId("A-1"), RkOrderId(), RkOrderId("B-2")}).toString(),
                 QStringLiteral("A-1,B-2"));
        QVERIFY(RkOrderProjectInfo(QStringLiteral(""), RkOrderId("1"), 0).isValid());
        QVERIFY(!RkOrderProjectInfo(QString(), RkOrderId("1"), 0).isValid());
        QVERIFY(!RkOrderProjectInfo(QStringLiteral("s"), RkOrderId("1"), -1).isValid());
        QVERIFY(RkOrderProjectInfo::createDeletingProjetInfo().deleteProjectInfo());
        QVERIFY(!RkOrderProjectInfo::createDeletingProjetInfo().isValid());
    }

    void contentStatistics()
    {
        RkContentStatistic statistic(1, 2, {{RkPriceClass("MAP1"), 0}, {RkPriceClass("VDO1"), 3}});
        QVERIFY(statistic.isPriceClassAddOnApplied(RkPriceClassSet::maps()));
        QVERIFY(!RkContentStatistic().isPriceClassAddOnApplied(RkPriceClassSet::maps()));
        QCOMPARE(statistic.count(RkPriceClass("absent")), 0);
        statistic.replaceAddOn(RkPriceClass("MAP1"), RkPriceClass("MAP51"));
        QCOMPARE(statistic.boughtAdditionalContent().contains(RkPriceClass("MAP51")), false);
        QCOMPARE(statistic.boughtAdditionalContent().contains(RkPriceClass("MAP1")), false);
        statistic.replaceAddOn(RkPriceClass("VDO1"), RkPriceClass("VDO2"));
        QCOMPARE(statistic.count(RkPriceClass("VDO2")), 3);
        statistic.adaptFromOrToVario(true, true);
        QCOMPARE(statistic.count(RkPriceClass("VDO2")), 3);
        statistic.adaptFromOrToVario(false, true);
        QCOMPARE(statistic.count(RkPriceClass("VDO2")), 10);
        statistic.adaptFromOrToVario(true, false);
        QCOMPARE(statistic.count(RkPriceClass("VDO2")), 1);
        const RkModelAddOnStatistic addOns(statistic);
        QCOMPARE(addOns.videoAddOn(), RkPriceClass("VDO1"));
        QVERIFY(addOns.spotColorAddOn().isEmpty());
    }

    void downloadableKinds()
    {
        QCOMPARE(int(RkDlpType(QStringLiteral("background, mask")).value()), 17);
        QCOMPARE(RkDlpType(RkDlpTypeEnum(513)).visibleName(-1), QStringLiteral("Hintergründe"));
        QCOMPARE(RkDlpType(RkDlpTypeEnum(66)).visibleName(-1), QStringLiteral("Vorlagen"));
        QVERIFY(RkDlpType(RkDlpTypeEnum(3)).visibleName(-1).isNull());
        QVERIFY(RkDlpType(DlpTypeLayoutCollection).visibleName(2).isNull());
        QCOMPARE(RkDlpType(DlpTypeStyleV2CoverPage).queryValue(), QStringLiteral("style_v2"));
        QCOMPARE(RkDlpType(RkDlpTypeEnum(513)).queryValue(), QStringLiteral("background"));
        QCOMPARE(RkDlpType(RkDlpTypeEnum(5)).queryValue(), QString());
        QCOMPARE(RkDlpType(DlpTypeTemplate).dlpPath(true), QStringLiteral("SVGCalendars"));
        QCOMPARE(RkDlpType(DlpTypeTemplate).dlpPath(false), QStringLiteral("SVGTemplates"));
        QVERIFY(RkDlpType(DlpTypeStorybook).dlpPath(false).isNull());
        QVERIFY(RkDlpType(DlpTypeLayoutCollection).dlpButtonForbidden());
        QVERIFY(!RkDlpType(RkDlpTypeEnum(33)).dlpButtonForbidden());
        QCOMPARE(RkDlpType(RkDlpTypeEnum(2049)).describe(), QStringLiteral("2049 | background, style_v2_innerpage"));
        QCOMPARE(RkDlpType(RkDlpTypeEnum(6)).describe(), QStringLiteral("6 | style_v2, template"));
    }
};

RK_REGISTER_TEST(TestRkProductTypes)
#include "TestRkProductTypes.moc"
