#include <QSignalSpy>
#include <QTest>
#include <limits>

#include "RkActionRegistry.h"
#include "RkColorSelectionAction.h"
#include "RkDistanceChooserAction.h"
#include "RkFontFamilyAction.h"
#include "RkFontSizeAction.h"
#include "RkScalarAction.h"
#include "RkTestRegistry.h"
#include "RkTextFormatConfig.h"

namespace {
RkDistance units(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

// The tool-bar actions as the common action factory makes them.
QAction* makeAction(const RkActionType& type)
{
    switch (type.type()) {
    case 106:
        return new RkFontFamilyAction;
    case 107:
    case 132:
    case 513:
        return new RkColorSelectionAction;
    case 162:
        return new RkFontSizeAction;
    case 514:
    case 515:
    case 524:
        return new RkDistanceChooserAction;
    case 522:
        return new RkScalarAction;
    case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 373: case 374: case 375: {
        auto* action = new QAction;
        action->setCheckable(true);
        return action;
    }
    default:
        return nullptr;
    }
}
} // namespace

// The first steps run before any action exists; then the factory is added.
class TestRkTextFormatConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutActions()
    {
        RkTextFormatConfig* config = RkTextFormatConfig::instance();
        const RkTextFormat first = config->currentTextFormat();
        QVERIFY(first.isValid());
        QCOMPARE(first.fgColor(), QColor(Qt::black));
        QCOMPARE(first.bgColor(), QColor(Qt::transparent));
        QCOMPARE(first.alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(first.indentMargin(), units(0));
        QCOMPARE(first.verticalIndentMargin(), units(50));
        QCOMPARE(config->currentTextColor(), QColor(Qt::black));
        QCOMPARE(config->currentTextboxColor(), QColor(Qt::transparent));
        QCOMPARE(config->currentHorizontalAlignment(), Qt::Alignment(Qt::AlignLeft));
        config->silentUpdateForegroundColor(Qt::red); // no box: only the format
        QCOMPARE(config->currentTextFormat().fgColor(), QColor(Qt::red));
        config->setFGColor(Qt::black);
    }

    void changeSignals()
    {
        RkTextFormatConfig* config = RkTextFormatConfig::instance();
        QSignalSpy changed(config, &RkTextFormatConfig::currentTextFormatChanged);
        config->setCurrentTextFormat(config->currentTextFormat());
        QCOMPARE(changed.size(), 1);
        config->setFGColor(config->currentTextFormat().fgColor());
        QCOMPARE(changed.size(), 1);
        config->setFGColor(Qt::blue);
        QCOMPARE(changed.size(), 2);
        QFont font = config->currentFont();
        font.setPointSize(font.pointSize() + 7);
        config->setFont(font);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(config->currentFont().pointSize(), font.pointSize());
        config->silentUpdatePadding(units(30));
        QCOMPARE(config->currentTextFormat().indentMargin(), units(30));
        QCOMPARE(config->currentTextFormat().verticalIndentMargin(), units(30));
    }

    void withActions()
    {
        RkActionRegistry::instance()->addActionFactory(makeAction);
        RkTextFormatConfig* config = RkTextFormatConfig::instance();
        auto* lineHeight = qobject_cast<RkScalarAction*>(config->action(522));
        QVERIFY(lineHeight);
        lineHeight->setMinimumPercent(80);
        config->silentUpdateTextLineHeight(120, -1);
        QCOMPARE(lineHeight->value(), 1.2);
        QCOMPARE(lineHeight->minimum(), 0.8);

        config->setActionChecked(14, true);
        config->setActionChecked(16, true);
        QCOMPARE(config->currentHorizontalAlignment(), Qt::Alignment(Qt::AlignRight));
        config->setActionChecked(14, false);
        QCOMPARE(config->currentHorizontalAlignment(), Qt::Alignment(Qt::AlignHCenter));
        config->setActionChecked(16, false);
        QVERIFY(!config->colorAction(522));
        QVERIFY(!config->action(99999));
    }

    void configuring()
    {
        RkTextFormatConfig* config = RkTextFormatConfig::instance();
        RkTextFormat format;
        format.setFontPointSize(17);
        format.setFontBold(true);
        format.setFGColor(Qt::green);
        format.setBGColor(Qt::yellow);
        format.setAlignment(Qt::AlignRight | Qt::AlignBottom);
        format.setOutlineConfig(RkOutlineConfig(Qt::red, units(4)));
        format.setIndentMargin(units(12));
        format.setLineHeight(130);
        format.setLetterSpacing(units(6));
        format.setFontSizeDefined(false);

        config->configure(format, RkIntRange(6, 72), 90);
        QCOMPARE(qobject_cast<RkFontSizeAction*>(config->action(162))->fontSize(), std::numeric_limits<int>::max());
        QCOMPARE(qobject_cast<RkFontSizeAction*>(config->action(162))->fontSizeRange().maximum(), 72);
        QCOMPARE(qobject_cast<RkFontFamilyAction*>(config->action(106))->fontFamily(), format.font().family());
        QCOMPARE(config->currentTextColor(), QColor(Qt::green));
        QCOMPARE(config->currentTextboxColor(), QColor(Qt::yellow));
        QCOMPARE(config->colorAction(513)->currentColor(), QColor(Qt::red));
        QCOMPARE(config->distanceChooserAction(514)->distance(), units(4));
        QCOMPARE(config->distanceChooserAction(515)->distance(), units(12));
        QCOMPARE(config->distanceChooserAction(524)->distance(), units(6));
        QCOMPARE(qobject_cast<RkScalarAction*>(config->action(522))->minimum(), 0.9);
        QVERIFY(config->isActionChecked(14));
        QVERIFY(config->isActionChecked(375));
        QVERIFY(!config->isActionChecked(13));
        QVERIFY(config->isActionChecked(17));
        QVERIFY(!config->isActionChecked(18));
        QCOMPARE(config->currentTextFormat().verticalIndentMargin(), units(12));
        QCOMPARE(config->currentTextFormat().font().pointSize(), 17);
        QCOMPARE(config->currentTextboxFormat().alignment(), Qt::AlignRight | Qt::AlignBottom);

        RkTextFormat mixed = format;
        mixed.setFontFamilyDefined(false);
        config->configure(mixed, RkIntRange(6, 72), -1);
        QCOMPARE(qobject_cast<RkFontFamilyAction*>(config->action(106))->fontFamily(), QString());
    }
};

RK_REGISTER_TEST(TestRkTextFormatConfig)
#include "TestRkTextFormatConfig.moc"
