#include <QImage>
#include <QPainter>
#include <QTest>

#include "RkBasisSettings.h"
#include "RkGeneralSettings.h"
#include "RkJigFeatureBoxList.h"
#include "RkJigStatusRepository.h"
#include "RkJigTestDoubles.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkThematicCategorySet)

namespace {

RkThematicCategory cat(const char* name)
{
    return RkThematicCategory(QString::fromLatin1(name));
}

void setStatus(const RkJig& jig, RkJigStatusEnum status)
{
    RkJigStatusRepository::instance()->setStatus(jig.createKey(), RkJigStatus(status));
}

} // namespace

// What lists, filters and tool tips see of a design element, by its status.
class TestRkJig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        for (const RkJigKey& key : RkJigStatusRepository::instance()->keys())
            RkJigStatusRepository::instance()->setStatus(key, RkJigStatus(JIG_STATUS_NONE));
        RkGeneralSettings::instance()->setUseExtendedTooltips(false);
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL);
    }

    void categoriesByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<RkThematicCategorySet>("thematic");
        QTest::addColumn<bool>("keepsGroup");
        QTest::newRow("none") << 1 << RkThematicCategorySet{cat("Sea")} << true;
        QTest::newRow("favourite") << 2 << RkThematicCategorySet{cat("Sea"), RkThematicCategory::favourites()}
                                   << true;
        QTest::newRow("favourite and bin") << 6 << RkThematicCategorySet{cat("Sea")} << true;
        QTest::newRow("recycle bin") << 4 << RkThematicCategorySet::createRecycleBinCategory() << true;
        QTest::newRow("hidden") << 32 << RkThematicCategorySet() << false;
        QTest::newRow("deleted") << 8 << RkThematicCategorySet() << false;
        QTest::newRow("to be deleted") << 16 << RkThematicCategorySet() << false;
    }
    void categoriesByStatus()
    {
        QFETCH(int, status);
        QFETCH(RkThematicCategorySet, thematic);
        QFETCH(bool, keepsGroup);
        RkTestJig jig(JigTypeClipart, 300);
        jig.setThematicCategories(RkThematicCategorySet{cat("Sea")}, CATEGORY_TYPE_SUBCATEGORY);
        jig.setThematicCategories(RkThematicCategorySet{cat("Group")}, CATEGORY_TYPE_GROUP);
        setStatus(jig, RkJigStatusEnum(status));
        const RkCategorization effective = jig.effectiveCategorization();
        QCOMPARE(effective.categories(CATEGORY_TYPE_SUBCATEGORY), thematic);
        QCOMPARE(effective.QHash::contains(CATEGORY_TYPE_GROUP), keepsGroup);
        QCOMPARE(jig.thematicCategories(CATEGORY_TYPE_SUBCATEGORY), thematic);
        // The element's own categories stay as they were.
        QCOMPARE(jig.categorization().categories(CATEGORY_TYPE_SUBCATEGORY), RkThematicCategorySet{cat("Sea")});
    }

    void recycleBinGetsNoOtherSpecialCategory()
    {
        RkTestJig layout(JigTypeLayout, 301);
        layout.myUserLayout = true;
        RkJigStatusRepository::instance()->markNewInstalled(layout.createKey());
        QCOMPARE(layout.effectiveCategorization().categories(CATEGORY_TYPE_SUBCATEGORY),
                 (RkThematicCategorySet{RkThematicCategory::userLayouts(), RkThematicCategory::newInstalledCategory()}));
        setStatus(layout, JIG_STATUS_RECYCLE_BIN);
        QCOMPARE(layout.effectiveCategorization().categories(CATEGORY_TYPE_SUBCATEGORY),
                 RkThematicCategorySet::createRecycleBinCategory());
    }

    void statusQuestions()
    {
        RkTestJig jig(JigTypeBackground, 302);
        QVERIFY(jig.isActive());
        QVERIFY(!jig.isUnusableInEditor());
        setStatus(jig, JIG_STATUS_FAVOURITE);
        QVERIFY(jig.isFavorite());
        setStatus(jig, JIG_STATUS_HIDDEN);
        QVERIFY(!jig.isActive());
        QVERIFY(jig.isUnusableInEditor());
        // The status follows the key: another ID is another element.
        jig.setDesignElementID(RkDesignElementID(303));
        QVERIFY(jig.isActive());
    }

    void search_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("match");
        QTest::newRow("favourite, part of the number") << 2 << "123" << true;
        QTest::newRow("bin, whole number") << 4 << "91234" << true;
        QTest::newRow("ordinary, other digits") << 1 << "5" << false;
        QTest::newRow("hidden") << 32 << "123" << false;
        QTest::newRow("deleted") << 8 << "9" << false;
    }
    void search()
    {
        QFETCH(int, status);
        QFETCH(QString, keyword);
        QFETCH(bool, match);
        RkTestJig jig(JigTypeClipart, 91234);
        setStatus(jig, RkJigStatusEnum(status));
        QCOMPARE(jig.matchSearchKeyword(keyword), match);
    }

    void kinds()
    {
        const RkTestJig frame(JigTypeFrame, 1);
        QVERIFY(frame.isJigType(RkJigType(RkJigTypeEnum(JigTypeFrame | JigTypeBackground))));
        QVERIFY(!frame.isJigType(RkJigType(JigTypeBackground)));
        QVERIFY(!RkTestJig(JigTypeClipart, 0).hasValidDesignElementID());
        const RkTestJig copy(frame);
        QCOMPARE(copy.designElementID(), RkDesignElementID(1));
        QVERIFY(!copy.parent());
    }

    void toolTip_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("master");
        QTest::addColumn<QString>("text");
        const QString hint = QStringLiteral("Ziehen Sie das Element auf die Seite");
        QTest::newRow("plain") << false << false << hint;
        QTest::newRow("extended") << true << false << hint + "\n(Objektnummer: 42)";
        QTest::newRow("master") << false << true << hint + "\nmaster: element";
        QTest::newRow("both") << true << true << hint + "\n(Objektnummer: 42)\nmaster: element";
    }
    void toolTip()
    {
        QFETCH(bool, extended);
        QFETCH(bool, master);
        QFETCH(QString, text);
        RkGeneralSettings::instance()->setUseExtendedTooltips(extended);
        RkBasisSettings::instance()->setRunOption(master ? PROGRAM_OPTION_MASTER_MODE : PROGRAM_OPTION_NORMAL);
        QCOMPARE(RkTestJig(JigTypeBackground, 42).toolTip(), text);
    }

    void featureTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("description");
        QTest::newRow("spotcolor") << 1 << "ico_refinement" << "Optional mit Veredelung";
        QTest::newRow("premium") << 2 << "ico_premium_design" << "Premium Design";
        QTest::newRow("multicolor") << 4 << "ico_multicolor" << "Farbe einstellbar";
        QTest::newRow("mapready") << 8 << "ico_map_ready" << "Optional mit Landkarten";
        QTest::newRow("spotcolor and multicolor") << 5 << "" << "Farbe einstellbar, Optional mit Veredelung";
        QTest::newRow("all") << 15 << ""
                             << "Farbe einstellbar, Optional mit Veredelung, Premium Design, Optional mit Landkarten";
        QTest::newRow("none") << 0 << "" << "";
    }
    void featureTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, symbol);
        QFETCH(QString, description);
        const RkJigFeature feature{RkJigFeatureEnum(value)};
        QCOMPARE(feature.symbolName(), symbol);
        QCOMPARE(feature.describe(), description);
        QCOMPARE(feature.isValid(), value != 0);
    }

    void featureKeywords()
    {
        QCOMPARE(int(RkJigFeature(QStringLiteral("premium, MapReady")).value()), 10);
        QCOMPARE(RkJigFeature(RkJigFeatureEnum(5)).encodeCSV(), QStringLiteral("spotcolor, multicolor"));
    }

    void symbolsAreCached()
    {
        const QIcon first = RkJigFeature(JIG_FEATURE_PREMIUM).symbol();
        const QIcon second = RkJigFeature(JIG_FEATURE_PREMIUM).symbol();
        QCOMPARE(first.cacheKey(), second.cacheKey());
        QVERIFY(RkJigFeature(JIG_FEATURE_NONE).symbol().isNull());
        QVERIFY(RkJigFeature::mySymbolCache.contains(JIG_FEATURE_PREMIUM));
    }

    void boxRow_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("features");
        QTest::newRow("5") << 5 << QList<int>{10, 38} << QList<int>{1, 4};
        QTest::newRow("15") << 15 << QList<int>{10, 38, 66, 94} << QList<int>{1, 2, 4, 8};
        QTest::newRow("0") << 0 << QList<int>{} << QList<int>{};
    }
    void boxRow()
    {
        QFETCH(int, value);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, features);
        const RkJigFeatureBoxList list = RkJigFeatureBoxList::build(QRect(10, 20, 500, 3), RkJigFeature(RkJigFeatureEnum(value)));
        QCOMPARE(list.size(), lefts.size());
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i].rect(), QRect(lefts[i], 20, 24, 24));
            QCOMPARE(int(list[i].feature().value()), features[i]);
        }
    }

    void occupiedRectangle()
    {
        QCOMPARE(RkJigFeatureBoxList().occupiedRectByIcons(), QRect());
        const RkJigFeatureBoxList list = RkJigFeatureBoxList::build(QRect(10, 20, 1, 1), RkJigFeature(RkJigFeatureEnum(15)));
        const QRect occupied = list.occupiedRectByIcons();
        QCOMPARE(occupied.left(), 10);
        QCOMPARE(occupied.right(), 10 + 107);
        QCOMPARE(occupied.top(), 20);
        QCOMPARE(occupied.bottom(), 20 + 23);
        QCOMPARE(list.rect(), occupied);
    }

    void hitTest_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("feature");
        QTest::newRow("left edge") << 10 << 1;
        QTest::newRow("right edge pixel") << 33 << 1;
        QTest::newRow("gap start") << 34 << 0;
        QTest::newRow("gap end") << 37 << 0;
        QTest::newRow("second box") << 38 << 4;
        QTest::newRow("after the row") << 62 << 0;
    }
    void hitTest()
    {
        QFETCH(int, x);
        QFETCH(int, feature);
        const RkJigFeatureBoxList list = RkJigFeatureBoxList::build(QRect(10, 20, 1, 1), RkJigFeature(RkJigFeatureEnum(5)));
        QCOMPARE(int(list.findFeatureHere(QPoint(x, 30)).value()), feature);
        QCOMPARE(int(list.findFeatureHere(QPoint(x, 44)).value()), 0);
    }

    // The text stands to the right of the icon row, never over it.
    void textBesideTheIcons()
    {
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const RkJigFeatureBoxList list = RkJigFeatureBoxList::build(QRect(0, 10, 1, 1), RkJigFeature(RkJigFeatureEnum(3)));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        const QPen before = painter.pen();
        QFont font;
        font.setPixelSize(14);
        list.paintTextLeftOfTheIcons(&painter, QStringLiteral("Premium"), font);
        QCOMPARE(painter.pen(), before);
        painter.end();
        int leftmost = image.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    leftmost = std::min(leftmost, x);
        QVERIFY(leftmost < image.width());
        QVERIFY(leftmost >= 51 + 4);
    }
};


RK_REGISTER_TEST(TestRkJig)
#include "TestRkJig.moc"
