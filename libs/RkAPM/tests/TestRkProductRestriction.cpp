#include <QDomDocument>
#include <QTest>

#include "RkProductRestriction.h"
#include "RkTestRegistry.h"

namespace {
RkEmptyMeansAllSet<RkOrientation> orientations(std::initializer_list<int> values)
{
    RkEmptyMeansAllSet<RkOrientation> set;
    for (int value : values)
        set.insert(RkOrientation(RkOrientationEnum(value)));
    return set;
}

RkProductRestriction withOrientations(std::initializer_list<int> values)
{
    return RkProductRestriction(orientations(values), {}, {}, {}, RkSpaceMagnitude());
}

QStringList childTexts(const RkProductRestriction& restriction)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("filter"));
    document.appendChild(root);
    restriction.toTemplates2Format(root);
    QStringList texts;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts << child.tagName() + QLatin1Char('=') + child.text();
    texts.sort();
    return texts;
}
} // namespace

class TestRkProductRestriction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultRestriction()
    {
        const RkProductRestriction restriction;
        QVERIFY(restriction.isEmpty());
        QVERIFY(!restriction.isValid());
        QVERIFY(restriction.restrictsNothing());
        QCOMPARE(int(restriction.effectiveOrientation().value()), 31);
        QCOMPARE(restriction.defaultWidthHeightRatio(), 1.0);
        QVERIFY(childTexts(restriction).isEmpty());
        QCOMPARE(restriction.hashValue(), quint64(0));
        const QString text = restriction.describe();
        QVERIFY2(text.startsWith(QStringLiteral(
                     "o {portrait, landscape, square, portrait_slim, landscape_slim}, t {")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("}, c {}, b {}, s {any}")), qPrintable(text));
    }

    void bindingOrSizeAloneRestrictButStayEmpty()
    {
        RkProductRestriction bindings;
        bindings.setAllowedPageBinding(RkPageBinding(PageBindingSpiral));
        QVERIFY(bindings.isEmpty());
        QVERIFY(!bindings.restrictsNothing());
        QVERIFY(childTexts(bindings).isEmpty());
        RkProductRestriction size;
        QVERIFY(size.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(64)), false));
        QVERIFY(size.isEmpty());
        QVERIFY(size.restrictsAnything());
    }

    void portraitOnly()
    {
        RkProductRestriction restriction;
        restriction.addOrientations(RkOrientation(OrientationPortrait));
        QVERIFY(restriction.restrictsNothing());
        QCOMPARE(restriction.defaultWidthHeightRatio(), 0.666666);
        QCOMPARE(childTexts(restriction), QStringList{QStringLiteral("orientation=portrait")});
        restriction.setAllowedPageBinding(RkPageBinding(PageBindingSpiral));
        QCOMPARE(childTexts(restriction),
                 (QStringList{QStringLiteral("orientation=portrait"), QStringLiteral("pageBinding=spiral")}));
        restriction.setAllowedPageBinding(RkPageBinding(RkPageBindingEnum(PageBindingGlue | PageBindingSpiral)));
        QCOMPARE(restriction.pageBinding().size(), 2);
        QCOMPARE(childTexts(restriction), QStringList{QStringLiteral("orientation=portrait")});
    }

    void orientationNoneRestricts()
    {
        const RkProductRestriction restriction = withOrientations({0});
        QVERIFY(!restriction.restrictsNothing());
        QCOMPARE(int(restriction.effectiveOrientation().value()), 0);
    }

    void matches_data()
    {
        QTest::addColumn<QList<int>>("leftOrientations");
        QTest::addColumn<QList<qint64>>("leftClasses");
        QTest::addColumn<QList<int>>("rightOrientations");
        QTest::addColumn<QList<qint64>>("rightClasses");
        QTest::addColumn<bool>("expected");
        QTest::newRow("portrait vs landscape") << QList<int>{1} << QList<qint64>{} << QList<int>{2}
                                               << QList<qint64>{} << false;
        QTest::newRow("portrait vs all") << QList<int>{1} << QList<qint64>{} << QList<int>{} << QList<qint64>{}
                                         << true;
        QTest::newRow("shared orientation, other classes")
            << QList<int>{1, 2} << QList<qint64>{1} << QList<int>{2} << QList<qint64>{8} << false;
        QTest::newRow("shared class") << QList<int>{} << QList<qint64>{1, 8} << QList<int>{} << QList<qint64>{8}
                                      << true;
        QTest::newRow("classes against all") << QList<int>{} << QList<qint64>{1} << QList<int>{}
                                             << QList<qint64>{} << true;
    }
    void matches()
    {
        QFETCH(QList<int>, leftOrientations);
        QFETCH(QList<qint64>, leftClasses);
        QFETCH(QList<int>, rightOrientations);
        QFETCH(QList<qint64>, rightClasses);
        QFETCH(bool, expected);
        auto build = [](const QList<int>& o, const QList<qint64>& c, int size) {
            RkEmptyMeansAllSet<RkOrientation> os;
            for (int v : o)
                os.insert(RkOrientation(RkOrientationEnum(v)));
            RkEmptyMeansAllSet<RkArticleClass> cs;
            for (qint64 v : c)
                cs.insert(RkArticleClass(RkArticleClassEnum(v)));
            RkEmptyMeansAllSet<RkCoverType> covers{RkCoverType(RkCoverTypeEnum(size))};
            return RkProductRestriction(os, cs, covers, {}, RkSpaceMagnitude(RkSpaceMagnitudeEnum(size)));
        };
        // Cover types and sizes differ on purpose: they take no part.
        QCOMPARE(build(leftOrientations, leftClasses, 1).matches(build(rightOrientations, rightClasses, 2)), expected);
        QCOMPARE(build(rightOrientations, rightClasses, 2).matches(build(leftOrientations, leftClasses, 1)), expected);
    }

    void widening_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("result");
        QTest::newRow("no minimum wins") << 128 << 0 << 0;
        QTest::newRow("smaller wins") << 128 << 32 << 32;
    }
    void widening()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, result);
        RkProductRestriction a;
        a.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(left)), true);
        RkProductRestriction b = withOrientations({1});
        b.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(right)), true);
        const RkProductRestriction before = a;
        a += b;
        QCOMPARE(int(a.minimumSize().value()), result);
        // Raw union: empty orientations plus {portrait} is {portrait}.
        QCOMPARE(a.orientations(), orientations({1}));
        QCOMPARE(int(before.minimumSize().value()), left);
        QVERIFY(before.orientations().isEmpty());
    }

    void minimumSizeRules()
    {
        RkProductRestriction restriction;
        QVERIFY(restriction.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(64)), false));
        QVERIFY(!restriction.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(128)), false));
        QCOMPARE(int(restriction.minimumSize().value()), 64);
        QVERIFY(restriction.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(128)), true));
        QVERIFY(!restriction.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(128)), true));
        QCOMPARE(int(restriction.minimumSize().value()), 128);
    }

    void addingFlags()
    {
        RkProductRestriction restriction;
        QVERIFY(restriction.addArticleClass(RkArticleClass(RkArticleClassEnum(ArticleClassBook | ArticleClassCard))));
        QCOMPARE(restriction.articleClasses().size(), 2);
        QVERIFY(!restriction.addArticleClass(RkArticleClass(ArticleClassCard)));
        RkProductRestriction bindings;
        bindings.addAllowedPageBinding(RkPageBinding(RkPageBindingEnum(PageBindingGlue | PageBindingSpiral)));
        QCOMPARE(bindings.pageBinding().size(), 1);
        QVERIFY(bindings.pageBinding().contains(RkPageBinding(RkPageBindingEnum(9))));
        RkProductRestriction covers;
        covers.setAllowedCoverTypes(RkCoverType(RkCoverTypeEnum(3)));
        QCOMPARE(covers.allowedCoverTypes().size(), 2);
        covers.setAllowedCoverTypes(RkCoverType(RkCoverTypeEnum(0)));
        QVERIFY(covers.allowedCoverTypes().isEmpty());
    }

    void equalityAndHash()
    {
        const RkProductRestriction split = withOrientations({1, 2});
        const RkProductRestriction combined = withOrientations({3});
        QVERIFY(split != combined);
        QCOMPARE(split.effectiveOrientation(), combined.effectiveOrientation());
        QCOMPARE(split.hashValue(), combined.hashValue());
        QVERIFY(withOrientations({2, 1}) == split);
        QCOMPARE(withOrientations({2, 1}).hashValue(), split.hashValue());
        QSet<RkProductRestriction> cache{split, combined, withOrientations({1, 2})};
        QCOMPARE(cache.size(), 2);
    }

    void hashFormula()
    {
        RkEmptyMeansAllSet<RkArticleClass> classes{RkArticleClass(ArticleClassCard)};
        RkEmptyMeansAllSet<RkCoverType> covers{RkCoverType(RkCoverTypeEnum(2))};
        RkEmptyMeansAllSet<RkPageBinding> bindings{RkPageBinding(PageBindingSpiral)};
        const RkProductRestriction restriction(orientations({1, 4}), classes, covers, bindings,
                                               RkSpaceMagnitude(RkSpaceMagnitudeEnum(16)));
        const quint64 expected = (17ull * 5) ^ (23ull * 16) ^ (29ull * 2) ^ (51ull * 8) ^ 8ull;
        QCOMPARE(restriction.hashValue(), expected);
    }

    void copiesDoNotShareChanges()
    {
        RkProductRestriction a = withOrientations({1});
        const RkProductRestriction b = a;
        a.addOrientations(RkOrientation(OrientationLandscape));
        QCOMPARE(b.orientations().size(), 1);
        QCOMPARE(a.orientations().size(), 2);
    }
};

RK_REGISTER_TEST(TestRkProductRestriction)
#include "TestRkProductRestriction.moc"
