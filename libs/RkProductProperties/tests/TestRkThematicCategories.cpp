#include <QTest>

#include "RkThematicCategoryList.h"
#include "RkThematicCategoryRegistry.h"
#include "RkThematicCategorySet.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkThematicCategoryTranslationRegistry.h"
#include "RkProductXml.h"
#include "RkTestRegistry.h"

namespace {
const QLocale german(QLocale::German, QLocale::Germany);
} // namespace

class TestRkThematicCategories : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysIgnoreCase()
    {
        QVERIFY(RkThematicCategory().isEmpty());
        QCOMPARE(RkThematicCategory().hashValue(), 0);
        const RkThematicCategory registered = RkThematicCategory::gold();
        const RkThematicCategory gold(QStringLiteral("GOLD"));
        QCOMPARE(gold, registered);
        QCOMPARE(gold.internalName(), QStringLiteral("Gold"));
        QCOMPARE(RkThematicCategory(QStringLiteral("gOlD")), gold);
        QVERIFY(gold.isSpotColorCategory());
        QVERIFY(RkThematicCategory(QStringLiteral("Meine Cliparts")).isUserCategory());
        QVERIFY(RkThematicCategory::frames().isPrimaryCategory());
        QVERIFY(RkThematicCategory::layoutTop().isSmartLayoutCategory());
        QVERIFY(RkThematicCategory::layoutTop() == RkThematicCategory::layoutTop());
    }

    void translations()
    {
        RkThematicCategoryTranslationRegistry* translations = RkThematicCategoryTranslationRegistry::instance();
        QVERIFY(translations->parseXML(
            RkProductXml("<TS language='de_DE'><context><message><source>Sea   side</source>"
                         "<translation>Meer</translation></message><message><source>Rose</source>"
                         "<translation>Rosa</translation></message><message><source>Empty</source>"
                         "<translation></translation></message></context><context><message><source>Later</source>"
                         "<translation>Spaeter</translation></message></context></TS>")
                .root()));
        QCOMPARE(translations->translate(QStringLiteral(" Sea side "), german), QStringLiteral("Meer"));
        QCOMPARE(translations->translate(QStringLiteral("Rose_metallic"), german), QStringLiteral("Rosa"));
        QCOMPARE(translations->translate(QStringLiteral("Sea side"), QLocale(QLocale::German, QLocale::Austria)),
                 QStringLiteral("Meer"));
        QCOMPARE(translations->translate(QStringLiteral("  Empty  x"), german), QStringLiteral("  Empty  x"));
        QCOMPARE(translations->translate(QStringLiteral("Later"), german), QStringLiteral("Later"));
    }

    void malformedTranslationFiles_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("warning");
        QTest::newRow("root") << "<XX language='de_DE'><context/></XX>" << "No TS element at beginning.";
        QTest::newRow("language") << "<TS><context/></TS>" << "No language attribute.";
        QTest::newRow("context") << "<TS language='de_DE'/>" << "No contextElement element after TS.";
    }
    void malformedTranslationFiles()
    {
        QFETCH(QString, xml);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        QVERIFY(!RkThematicCategoryTranslationRegistry::instance()->parseXML(RkProductXml(xml).root()));
    }

    void sharedVisibleNames()
    {
        RkThematicCategoryTranslationRegistry::instance()->addTranslations(
            german.name(), {{QStringLiteral("Winterzeit"), QStringLiteral("Winter")},
                            {QStringLiteral("Kalte Zeit"), QStringLiteral("winter")},
                            {QStringLiteral("RahmenIntern2"), QStringLiteral("InterneRahmen")}});
        // Translations only take effect for the current locale.
        if (RkLocaleAndTranslationManager::instance()->locale().name() != german.name())
            QSKIP("the tests run in another locale");
        const RkThematicCategory winter(QStringLiteral("Winterzeit"));
        QCOMPARE(RkThematicCategory(QStringLiteral("Kalte Zeit")), winter);
        QCOMPARE(winter.internalName(), QStringLiteral("Kalte Zeit"));
        const RkThematicCategory frames = RkThematicCategory::frames();
        QVERIFY(RkThematicCategory(QStringLiteral("RahmenIntern2")) != frames);
    }

    void setsFromText()
    {
        QVERIFY(RkThematicCategorySet::buildFromCSV(QString()).isEmpty());
        QVERIFY(RkThematicCategorySet::buildFromCSV(QStringLiteral(",,,")).isEmpty());
        QCOMPARE(RkThematicCategorySet::buildFromCSV(QStringLiteral("Herbst,herbst,")).size(), 1);
        QCOMPARE(RkThematicCategorySet::buildFromCSV(QStringLiteral("Herbst, Herbst")).size(), 2);
        RkThematicCategorySet set;
        QVERIFY(!set.insertOnlyOnce(RkThematicCategory::gold()));
        QVERIFY(set.insertOnlyOnce(RkThematicCategory::gold()));
        QDomDocument document;
        QDomElement parent = document.createElement("t");
        set.toXml(parent);
        QCOMPARE(parent.firstChildElement("subcategory").text(), QStringLiteral("Gold"));
        QCOMPARE(set.toDataStringList(), QStringList({"Gold"}));
    }

    void setQueries()
    {
        const RkThematicCategorySet goldSilver{RkThematicCategory::gold(), RkThematicCategory::silver()};
        QVERIFY(goldSilver.contains(RkThematicCategorySet()));
        QVERIFY(!goldSilver.containsAtLeastOne(RkThematicCategorySet()));
        QVERIFY(goldSilver.containsOnlySpotColorCategories());
        QCOMPARE(goldSilver.spotColor().value(), SpotColorNone);
        QCOMPARE(RkThematicCategorySet(RkThematicCategory::gold()).spotColor().value(), SpotColorGoldFoil);
        const RkThematicCategorySet favourites{RkThematicCategory::favourites(), RkThematicCategory::suggestedByAI()};
        QVERIFY(favourites.containsOnlyFavouritesAnd(RkThematicCategorySet()));
        QVERIFY(!RkThematicCategorySet().isOnlyMultiColor());
        RkThematicCategorySet various{RkThematicCategory::favourites()};
        various.insertCategoryVarious();
        QCOMPARE(various.size(), 1);
        RkThematicCategorySet empty;
        empty.insertCategoryVarious();
        QCOMPARE(empty.toDataStringList(), QStringList({"Sonstige"}));
        QCOMPARE(RkThematicCategory::fromSpotColor(RkSpotColor(SpotColorGoldFoil)), RkThematicCategory::gold());
        QCOMPARE(RkThematicCategory(QStringLiteral("Sonstige")).toSpotColor().value(), SpotColorNone);
        QCOMPARE(RkThematicCategory().toSpotColor().value(), SpotColorNone);
    }

    void preferredCategory()
    {
        const RkThematicCategorySet user{RkThematicCategory::userBookStyles(), RkThematicCategory::userCliparts()};
        QCOMPARE(user.preferredCategory(false), RkThematicCategory::userCliparts());
        const RkThematicCategorySet multi{RkThematicCategory::multiColor(), RkThematicCategory::gold()};
        QCOMPARE(multi.preferredCategory(true), RkThematicCategory::multiColor());
        QCOMPARE(multi.preferredCategory(false), RkThematicCategory::gold());
        const RkThematicCategorySet special{RkThematicCategory::favourites(), RkThematicCategory::recycleBin()};
        QVERIFY(special.contains(special.preferredCategory(false)));
        QCOMPARE(RkThematicCategorySet().preferredCategory(true), RkThematicCategory());
    }

    void subtractAndLists()
    {
        RkThematicCategorySet set{RkThematicCategory::gold(), RkThematicCategory::silver()};
        set.subtract(RkThematicCategorySet{RkThematicCategory::gold()});
        QCOMPARE(set, RkThematicCategorySet{RkThematicCategory::silver()});
        RkThematicCategoryList list{RkThematicCategory::frames(), RkThematicCategory::gold(),
                                    RkThematicCategory::passpartouts(), RkThematicCategory::silver()};
        list.removePrimaryCategories();
        QCOMPARE(list, RkThematicCategoryList({RkThematicCategory::gold(), RkThematicCategory::silver()}));
    }

    void userCategoriesSortFirst()
    {
        const RkThematicCategory other(QStringLiteral("Aaa"));
        QVERIFY(RkThematicCategory::compareAlphabetically(RkThematicCategory::userCliparts(), other));
        QVERIFY(!RkThematicCategory::compareAlphabetically(other, RkThematicCategory::userCliparts()));
        QVERIFY(!RkThematicCategory::compareAlphabetically(other, other));
    }

    void colourSortKeys()
    {
        QCOMPARE(RkThematicCategory().colorSortKey(), QStringLiteral("2 0 0 0"));
        QVERIFY(!RkThematicCategory::color(QStringLiteral("xy")).isValid());
    }
};

RK_REGISTER_TEST(TestRkThematicCategories)
#include "TestRkThematicCategories.moc"
