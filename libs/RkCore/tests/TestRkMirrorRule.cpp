#include <QDomDocument>
#include <QTest>

#include "RkMirrorRule.h"
#include "RkTestRegistry.h"

using RuleSet = QSet<RkMirrorRule>;

class TestRkMirrorRule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void combine_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("x and both") << 1 << 3 << 2;
        QTest::newRow("x twice") << 1 << 1 << 0;
        QTest::newRow("x and y") << 1 << 2 << 3;
        QTest::newRow("all and tilt") << 35 << 32 << 3;
        QTest::newRow("none and y+tilt") << 0 << 34 << 34;
    }
    void combine()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, result);
        QCOMPARE(int(RkMirrorRule(RkMirrorRuleEnum(a)).combine(RkMirrorRuleEnum(b)).value()), result);
    }

    void willMirrorAngle_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("mirrors");
        QTest::newRow("x") << "x" << true;
        QTest::newRow("y+tilt") << "y+tilt" << true;
        QTest::newRow("both") << "both" << false;
        QTest::newRow("all") << "all" << false;
        QTest::newRow("x-axis-no-rotate") << "x-axis-no-rotate" << false;
        QTest::newRow("none") << "none" << false;
    }
    void willMirrorAngle()
    {
        QFETCH(QString, rule);
        QFETCH(bool, mirrors);
        QCOMPARE(RkMirrorRule(rule).willMirrorAngle(), mirrors);
    }

    void mirrorPoint_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("expected");
        const QRectF page(0, 0, 100, 50);
        QTest::newRow("x") << "x" << page << QPointF(10, 30);
        QTest::newRow("y") << "y" << page << QPointF(90, 20);
        QTest::newRow("both") << "both" << page << QPointF(90, 30);
        QTest::newRow("no-rotate moves nothing") << "both-no-rotate" << page << QPointF(10, 20);
        QTest::newRow("offset rectangle") << "both" << QRectF(5, 10, 100, 50) << QPointF(100, 50);
    }
    void mirrorPoint()
    {
        QFETCH(QString, rule);
        QFETCH(QRectF, rect);
        QFETCH(QPointF, expected);
        QCOMPARE(RkMirrorRule(rule).mirrorPoint(QPointF(10, 20), rect), expected);
    }

    void xml()
    {
        QDomDocument document;
        QDomElement element = document.createElement("area");
        RkMirrorRule(MIRROR_NONE).toXml(element);
        QVERIFY(!element.hasAttribute("mirrored"));
        QCOMPARE(RkMirrorRule::fromXml(element).value(), MIRROR_NONE);

        RkMirrorRule(MIRROR_Y_TILT).toXml(element);
        QCOMPARE(element.attribute("mirrored"), QString("y+tilt"));
        QCOMPARE(RkMirrorRule::fromXml(element).value(), MIRROR_Y_TILT);

        // A combination without a keyword of its own writes the empty text.
        RkMirrorRule(RkMirrorRuleEnum(9)).toXml(element, "axis");
        QVERIFY(element.hasAttribute("axis"));
        QCOMPARE(element.attribute("axis"), QString());

        element.setAttribute("axis", "x-axis, y-axis");
        QCOMPARE(RkMirrorRule::fromXml(element, "axis").value(), MIRROR_BOTH);
    }

    void spreadOut_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<RuleSet>("expected");
        QTest::newRow("none") << 0 << RuleSet();
        QTest::newRow("x") << 1 << RuleSet{MIRROR_X};
        QTest::newRow("both") << 3 << RuleSet{MIRROR_X, MIRROR_Y, MIRROR_BOTH};
        QTest::newRow("both-no-rotate")
            << 24 << RuleSet{MIRROR_X_NO_ROTATE, MIRROR_Y_NO_ROTATE, MIRROR_BOTH_NO_ROTATE};
        QTest::newRow("y+tilt") << 34 << RuleSet{MIRROR_Y, MIRROR_Y_TILT, MIRROR_TILT};
        QTest::newRow("all") << 35
                             << RuleSet{MIRROR_X, MIRROR_Y, MIRROR_BOTH, MIRROR_TILT, MIRROR_X_TILT, MIRROR_Y_TILT,
                                        MIRROR_ALL};
        QTest::newRow("no keyword") << 9 << RuleSet();
    }
    void spreadOut()
    {
        QFETCH(int, rule);
        QFETCH(RuleSet, expected);
        QCOMPARE(RkMirrorRule(RkMirrorRuleEnum(rule)).spreadOut(), expected);
    }

    void isMirroredTemplate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("tilt") << "TEMPLATE_tilt" << true;
        QTest::newRow("lower-case x anywhere") << "BOX" << false;
        QTest::newRow("lower-case y anywhere") << "Layout 4" << true;
        QTest::newRow("capitals only") << "SIMPLE_PAGE_X" << false;
        QTest::newRow("both is not a single bit") << "BOTH" << false;
    }
    void isMirroredTemplate()
    {
        QFETCH(QString, name);
        QFETCH(bool, mirrored);
        QCOMPARE(RkMirrorRule::isMirroredTemplate(name), mirrored);
    }
};

RK_REGISTER_TEST(TestRkMirrorRule)
#include "TestRkMirrorRule.moc"
