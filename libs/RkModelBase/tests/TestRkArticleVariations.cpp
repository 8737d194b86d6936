#include <QSignalSpy>
#include <QTest>

#include "RkArticleTestCatalogue.h"
#include "RkArticleVariationComboBox.h"
#include "RkArticleVariationListModel.h"
#include "RkArticleVariationListModelFactory.h"
#include "RkCommandLineParserAbstract.h"
#include "RkConfiguredArticleVariantRegistry.h"
#include "RkModelBaseInitializer.h"
#include "RkModelBaseSettings.h"
#include "RkTestRegistry.h"

namespace {
// A variation list whose property is the shipping group and whose rows come
// in the order the test gives, so that the row rules can be watched.
class ShippingGroupModel : public RkArticleVariationListModel
{
public:
    ShippingGroupModel() : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationArticleClass)) {}

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override
    {
        return a.shippingGroupId() == b.shippingGroupId();
    }
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override
    {
        return rows.isEmpty() ? articles : rows;
    }
    QString text(int row) const override { return texts.value(row, QStringLiteral("Zeile")); }

    RkArticleList build(const RkArticleList& candidates) const { return buildList(candidates); }
    void rebuild() { updateContent(); }

    RkArticleList rows;
    QStringList texts;
};
} // namespace

// Variation lists of an article: which candidates become rows, their texts,
// the factory, the combo box, the configured-variant registry and the
// library's "rar" option.
class TestRkArticleVariations : public QObject
{
    Q_OBJECT

    RkArticleTestCatalogue* myCatalogue = nullptr;

    static RkArticle book() { return article(1001); }
    static RkArticle print() { return article(1002); }
    static RkArticle frame() { return article(1003); }
    static RkArticle slipcase() { return article(1004); }
    static RkArticleList list(std::initializer_list<RkArticle> articles) { return RkArticleList(QList<RkArticle>(articles)); }

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(book().isValid() && print().isValid() && frame().isValid() && slipcase().isValid());
        QCOMPARE(book().shippingGroupId(), slipcase().shippingGroupId());
        QVERIFY(book().shippingGroupId() != print().shippingGroupId());
    }
    void cleanupTestCase() { delete myCatalogue; }

    // One row per value of the property, the first candidate in order; the
    // current article always first.
    void rowsWithoutConstraint()
    {
        ShippingGroupModel model;
        model.setArticle(book());
        QCOMPARE(model.build(list({slipcase(), print(), book(), frame()})), list({book(), print()}));
    }

    // A constraint names the rows; two of one value are both kept, and the
    // current article stays although the constraint does not hold it.
    void rowsWithConstraint()
    {
        ShippingGroupModel model;
        model.setArticle(book());
        model.addConstraint(RkEmptyMeansAllSet<RkArticle>{slipcase(), frame()});
        QCOMPARE(model.build(list({print(), slipcase(), frame()})), list({book(), slipcase(), frame()}));
    }

    void rowTexts()
    {
        ShippingGroupModel model;
        model.rows = list({book(), print(), slipcase()});
        model.texts = QStringList{QStringLiteral("A4"), QStringLiteral("A4"), QStringLiteral("A3")};
        model.setArticle(book());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("A4 (%1)").arg(book().name()));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("A4 (%1)").arg(print().name()));
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("A3"));
        QVERIFY(!model.data(model.index(2, 0), Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
        QVERIFY(!model.data(model.index(3, 0)).isValid());
        QCOMPARE(model.indexOf(slipcase()).row(), 2);
        QCOMPARE(model.indexOf(frame()).row(), -1);
        QCOMPARE(model.indexOfCurrentProduct().row(), 0);
        QCOMPARE(model.columnCount(), 1);
    }

    void settingTheSameArticleKeepsTheRows()
    {
        ShippingGroupModel model;
        model.setArticle(book());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setArticle(book());
        QCOMPARE(reset.count(), 0);
        model.addConstraint(RkEmptyMeansAllSet<RkArticle>());
        QCOMPARE(reset.count(), 1);
    }

    void factory_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("made");
        QTest::newRow("size") << 11 << true;
        QTest::newRow("paper") << 13 << true;
        QTest::newRow("cover") << 14 << true;
        QTest::newRow("pieces") << 64 << true;
        QTest::newRow("article") << 128 << true;
        QTest::newRow("cover bit alone") << 1 << false;
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("size and pieces") << 75 << false;
    }
    void factory()
    {
        QFETCH(int, criterion);
        QFETCH(bool, made);
        std::unique_ptr<RkArticleVariationListModel> model(
            RkArticleVariationListModelFactory().createModel(book(), RkProductComparationCriterion(criterion)));
        QCOMPARE(bool(model), made);
        if (!model)
            return;
        QCOMPARE(model->comparationCriterion().value(), criterion);
        QCOMPARE(model->article(), book());
        // The book has no compatible article here: it is the only row.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->articleAt(0), book());
    }

    void nullArticleHasOneRow()
    {
        std::unique_ptr<RkArticleVariationListModel> model(
            RkArticleVariationListModelFactory().buildModel(RkProductComparationCriterion(ProductComparationVarySize)));
        QCOMPARE(model->rowCount(), 0);
        model->addConstraint(RkEmptyMeansAllSet<RkArticle>());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->articleAt(0), RkArticle::null());
    }

    // The box owns its model, so nothing is left behind when it goes.
    void comboBoxOwnsItsModel()
    {
        QPointer<RkArticleVariationListModel> model;
        {
            RkArticleVariationComboBox box{RkProductComparationCriterion(ProductComparationArticleClass)};
            model = box.variationModel();
            QVERIFY(model);
            QCOMPARE(box.model(), model.data());
        }
        QVERIFY(model.isNull());
    }

    void comboBoxWithOneRowIsDisabled()
    {
        RkArticleVariationComboBox box{RkProductComparationCriterion(ProductComparationArticleClass)};
        QSignalSpy changed(&box, &RkArticleVariationComboBox::articleChanged);
        box.setArticle(book());
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentIndex(), 0);
        QVERIFY(!box.isEnabled());
        QCOMPARE(changed.count(), 0);
        box.changeIndex(0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<RkArticle>(), book());
        box.changeIndex(5);
        QCOMPARE(changed.count(), 1);
    }

    void configuredVariantRegistry()
    {
        RkConfiguredArticleVariantRegistry* registry = RkSingleton<RkConfiguredArticleVariantRegistry>::instance();
        QCOMPARE(registry->type(), 16);
        QVERIFY(registry->isValid(RkProductType()));
        QVERIFY(registry->variants(RkArticleId(999999), RkProductType(), RkPriceClass()).isEmpty());
        QVERIFY(!registry->isValidBoxStyle(RkProductType(), RkArticleVariants()));
    }

    void releaseArtworkRestrictionsOption()
    {
        RkModelBaseSettings* settings = RkSingleton<RkModelBaseSettings>::instance();
        settings->setReleaseArtworkRestrictions(false);
        RkCommandLineParserAbstract parser;
        RkModelBaseInitializer::me.addCommandLineOptionHandlers(&parser);
        parser.processCommandLine({QStringLiteral("program")});
        parser.evaluateCommandLine();
        QVERIFY(!settings->releaseArtworkRestrictions());
        RkCommandLineParserAbstract withOption;
        RkModelBaseInitializer::me.addCommandLineOptionHandlers(&withOption);
        withOption.processCommandLine({QStringLiteral("program"), QStringLiteral("--rar")});
        withOption.evaluateCommandLine();
        QVERIFY(settings->releaseArtworkRestrictions());
        settings->setReleaseArtworkRestrictions(false);
    }
};

RK_REGISTER_TEST(TestRkArticleVariations)
#include "TestRkArticleVariations.moc"
