#include <QMimeData>
#include <QTest>

#include "RkSpotColor.h"
#include "RkTestRegistry.h"

namespace {
QList<RkSpotColor> list(std::initializer_list<RkSpotColorEnum> values)
{
    QList<RkSpotColor> result;
    for (RkSpotColorEnum value : values)
        result.append(RkSpotColor(value));
    return result;
}

QList<int> raw(const QList<RkSpotColor>& colors)
{
    QList<int> result;
    for (const RkSpotColor& color : colors)
        result.append(int(color.value()));
    return result;
}
} // namespace

class TestRkSpotColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("written") << "gold_foil" << 2;
        QTest::newRow("dashed alias, mixed case") << "Gold-Foil" << 2;
        QTest::newRow("refined alias") << "color-refined-gold" << 2;
        QTest::newRow("prefixed alias upper case") << "SPOTCOLOR:GOLD_FOIL" << 2;
        QTest::newRow("rose") << " color-refined-rose " << 8;
        QTest::newRow("embossing prefixed") << "spotColor:digital_embossing" << 1;
        QTest::newRow("ink") << "color-refined-silver-ink" << 16;
        QTest::newRow("ink has no prefixed alias") << "spotColor:silver_ink" << 0;
        QTest::newRow("combination") << "gold_foil, silver_foil" << 6;
        QTest::newRow("unknown part adds nothing") << "gold_foil,glitter" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("none") << "none" << 0;
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkSpotColor(text).value()), value);
    }

    void writtenKeywordAndMimeRoundTrip()
    {
        QCOMPARE(RkSpotColor(QStringLiteral("Gold-Foil")).encode(), QStringLiteral("gold_foil"));
        for (RkSpotColorEnum value : {SpotColorNone, SpotColorDigitalEmbossing, SpotColorGoldFoil, SpotColorSilverFoil,
                                      SpotColorRoseFoil, SpotColorSilverInk}) {
            QMimeData mime;
            RkSpotColor(value).writeTo(&mime);
            QVERIFY(mime.hasFormat(QStringLiteral("application/zep.spotColor")));
            QCOMPARE(RkSpotColor::readFrom(&mime).value(), value);
        }
        QMimeData combined;
        RkSpotColor(RkSpotColorEnum(6)).writeTo(&combined);
        QCOMPARE(RkSpotColor::readFrom(&combined).value(), SpotColorNone);
        QMimeData empty;
        QCOMPARE(RkSpotColor::readFrom(&empty).value(), SpotColorNone);
    }

    void kinds()
    {
        QVERIFY(RkSpotColor(SpotColorGoldFoil).isOpaque());
        QVERIFY(RkSpotColor(SpotColorRoseFoil).isOpaque());
        QVERIFY(!RkSpotColor(SpotColorDigitalEmbossing).isOpaque());
        QVERIFY(!RkSpotColor(SpotColorSilverInk).isOpaque());
        QVERIFY(RkSpotColor(SpotColorSilverInk).isInk());
        QVERIFY(!RkSpotColor(SpotColorSilverFoil).isInk());
        QVERIFY(RkSpotColor::containsInk(list({SpotColorGoldFoil, SpotColorSilverInk})));
        QVERIFY(!RkSpotColor::containsInk(list({SpotColorGoldFoil})));
        QVERIFY(RkSpotColor::containsSpotColor(list({SpotColorNone, SpotColorRoseFoil})));
        QVERIFY(!RkSpotColor::containsSpotColor(list({SpotColorNone})));
    }

    void convertibleAndAdapted()
    {
        QVERIFY(RkSpotColor(SpotColorGoldFoil).isConvertibleTo(list({SpotColorSilverFoil})));
        QVERIFY(!RkSpotColor(SpotColorDigitalEmbossing).isConvertibleTo(list({SpotColorGoldFoil})));
        QVERIFY(RkSpotColor(SpotColorDigitalEmbossing).isConvertibleTo(list({SpotColorNone})));
        QVERIFY(!RkSpotColor(SpotColorGoldFoil).isConvertibleTo({}));

        const RkSpotColor gold(SpotColorGoldFoil);
        QCOMPARE(gold.adaptedToSelection(list({SpotColorDigitalEmbossing, SpotColorSilverInk})).value(),
                 SpotColorDigitalEmbossing);
        QCOMPARE(gold.adaptedToSelection(list({SpotColorNone, SpotColorSilverFoil})).value(), SpotColorGoldFoil);
        QCOMPARE(RkSpotColor(SpotColorNone).adaptedToSelection(list({SpotColorSilverFoil})).value(),
                 SpotColorSilverFoil);
        QCOMPARE(gold.adaptedToSelection({}).value(), SpotColorNone);
    }

    void expandToConvertibles()
    {
        const QList<int> expanded = raw(RkSpotColor::expandToConvertibles(list({SpotColorSilverFoil,
                                                                               SpotColorDigitalEmbossing})));
        QCOMPARE(expanded.size(), 4);
        QCOMPARE(expanded.first(), int(SpotColorSilverFoil));
        QCOMPARE(QSet<int>(expanded.begin(), expanded.end()), (QSet<int>{4, 1, 2, 8}));

        const QList<RkSpotColor> unopaque = list({SpotColorDigitalEmbossing, SpotColorSilverInk});
        QCOMPARE(raw(RkSpotColor::expandToConvertibles(unopaque)), raw(unopaque));
        QVERIFY(RkSpotColor::expandToConvertibles({}).isEmpty());
        // A repeated foil appears once, and the first element is not repeated.
        QCOMPARE(raw(RkSpotColor::expandToConvertibles(list({SpotColorGoldFoil, SpotColorGoldFoil}))).size(), 3);
    }

    void sortOrder()
    {
        QVERIFY(RkSpotColor(SpotColorGoldFoil).isAheadOf(RkSpotColor(SpotColorDigitalEmbossing)));
        QVERIFY(!RkSpotColor(SpotColorDigitalEmbossing).isAheadOf(RkSpotColor(SpotColorRoseFoil)));
        QVERIFY(RkSpotColor(SpotColorSilverFoil).isAheadOf(RkSpotColor(SpotColorRoseFoil)));
        QVERIFY(RkSpotColor(SpotColorSilverInk).isAheadOf(RkSpotColor(RkSpotColorEnum(14))));
        for (RkSpotColorEnum value : {SpotColorDigitalEmbossing, SpotColorGoldFoil, SpotColorSilverFoil,
                                      SpotColorRoseFoil, SpotColorSilverInk})
            QVERIFY(RkSpotColor(SpotColorNone).isAheadOf(RkSpotColor(value)));
        // Values outside the list come first, and are not ordered among themselves.
        QVERIFY(RkSpotColor(RkSpotColorEnum(3)).isAheadOf(RkSpotColor(SpotColorNone)));
        QVERIFY(!RkSpotColor(RkSpotColorEnum(3)).isAheadOf(RkSpotColor(RkSpotColorEnum(5))));
    }

    void texts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("refinement");
        QTest::addColumn<QString>("icon");
        QTest::newRow("none") << 0 << "" << "" << "ico_effect_none";
        QTest::newRow("embossing") << 1 << "Effektlack" << "digital_embossing" << "ico_effect_paint";
        QTest::newRow("gold") << 2 << "Gold" << "gold_foil" << "ico_effect_gold";
        QTest::newRow("silver") << 4 << "Silber" << "silver_foil" << "ico_effect_silver";
        QTest::newRow("rose") << 8 << QString::fromUtf8("Roségold") << "rose_foil" << "ico_effect_rosegold";
        QTest::newRow("ink") << 16 << "Metallic Effekt" << "silver_ink" << "ico_metallic_effect";
        QTest::newRow("combination") << 6 << "" << "" << "ico_effect_none";
        QTest::newRow("above 16") << 32 << "" << "" << "ico_effect_none";
    }
    void texts()
    {
        QFETCH(int, value);
        QFETCH(QString, filter);
        QFETCH(QString, refinement);
        QFETCH(QString, icon);
        const RkSpotColor color{RkSpotColorEnum(value)};
        QCOMPARE(color.colorFilterName(), filter);
        QCOMPARE(color.refinementType(), refinement);
        QCOMPARE(color.iconName(), icon);
    }

    void humanReadableName()
    {
        const RkSpotColor none(SpotColorNone);
        QCOMPARE(none.humanReadableName(list({SpotColorGoldFoil, SpotColorSilverInk})),
                 QStringLiteral("Kein Metallic Effekt"));
        QCOMPARE(none.humanReadableName(list({SpotColorGoldFoil})), QStringLiteral("Keine Veredelung"));
        QCOMPARE(RkSpotColor(SpotColorRoseFoil).humanReadableName({}), QString::fromUtf8("Roségold-Veredelung"));
        QCOMPARE(RkSpotColor(SpotColorDigitalEmbossing).humanReadableName({}), QStringLiteral("Effektlack"));
        QVERIFY(RkSpotColor(RkSpotColorEnum(6)).humanReadableName({}).isEmpty());
    }

    void reflectionGradient()
    {
        const QLinearGradient gold = RkSpotColor(SpotColorGoldFoil).createReflectionGradient(1.0, 100);
        QCOMPARE(gold.spread(), QGradient::PadSpread);
        const QGradientStops stops = gold.stops();
        QCOMPARE(stops.size(), 6);
        QCOMPARE(stops.at(0).second, QColor(201, 177, 112));
        // 0.75 * 100 and 1.5 * 100
        QCOMPARE(stops.at(1).second, QColor(201, 177, 112).lighter(75));
        QCOMPARE(stops.at(2).second, QColor(238, 215, 114).lighter(150));
        QCOMPARE(stops.at(5).first, 0.9);

        const QLinearGradient silver = RkSpotColor(SpotColorSilverFoil).createReflectionGradient(0.0, 107);
        // 0.9 * 107 = 96.3, truncated to 96; 1.1 * 96.3 = 105.93, truncated to 105
        QCOMPARE(silver.stops().at(0).second, QColor(190, 190, 197).lighter(96));
        QCOMPARE(silver.stops().at(2).second, QColor(217, 217, 223).lighter(105));

        const QLinearGradient embossing =
            RkSpotColor(SpotColorDigitalEmbossing).createReflectionGradient(0.5, 50);
        QCOMPARE(embossing.spread(), QGradient::ReflectSpread);
        QCOMPARE(embossing.stops().size(), 5);
        QCOMPARE(embossing.stops().at(1).second, QColor(235, 245, 255));

        const QLinearGradient none = RkSpotColor(SpotColorNone).createReflectionGradient(0.5, 100);
        QCOMPARE(none.stops().size(), 1);
        QCOMPARE(none.stops().at(0).second, QColor(0, 255, 0));
    }
};

RK_REGISTER_TEST(TestRkSpotColor)
#include "TestRkSpotColor.moc"
