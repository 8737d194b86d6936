#include <QApplication>
#include <QCommandLinkButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "RkAutoDecorationConfig.h"
#include "RkEnumTableRows.h"
#include "RkExclusiveChoiceDialog.h"
#include "RkMapFittingSituation.h"
#include "RkTestRegistry.h"

// The prompt for fitting a map and the choice of automatic decoration.
class TestRkMapFittingAndAutoDecoration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void autoDecorationKeys_data()
    {
        addEnumTableRows({
            {"off", 1, true},
            {"user", 2, true},
            {"style", 4, true},
            {"none", 4, false},
            {"", 0, false},
        });
    }
    void autoDecorationKeys() { checkEnumTableRow<RkAutoDecorationConfig>(); }

    void autoDecorationTexts()
    {
        QCOMPARE(RkAutoDecorationConfig(AutoDecorationUser).description(), QStringLiteral("Gespeicherten Standard\nverwenden"));
        QVERIFY(RkAutoDecorationConfig(AutoDecorationNone).description().isEmpty());
        QVERIFY(RkAutoDecorationConfig(AutoDecorationNone).tooltip().isEmpty());
        QWidget parent;
        QRadioButton* button = RkAutoDecorationConfig(AutoDecorationOff).createRadioButton(&parent);
        QCOMPARE(button->text(), QStringLiteral("Nur Objekt übernehmen"));
        QCOMPARE(button->toolTip(), QStringLiteral("Neue Objekte (Fotos, Textfelder, etc.) ohne Dekoration einfügen."));
        QCOMPARE(button->parent(), &parent);
    }

    void choiceKeys_data()
    {
        addEnumTableRows({
            {"NoChange", 0, true},
            {"Expand", 1, true},
            {"Relocate", 2, true},
            {"ActionCancelled", 3, true},
            {"somewhere", 3, false},
            {"", 0, false},
        });
    }
    void choiceKeys() { checkEnumTableRow<RkMapFittingChoice>(); }

    void situationTexts()
    {
        const RkMapFittingSituation markers(MapFittingSituationMarkersOutside);
        QVERIFY(markers.createHeadlineSub().isEmpty());
        QCOMPARE(markers.createWindowTitle(), QStringLiteral("Nicht alle der gewünschten Markierungen liegen auf der Karte"));
        const RkMapFittingSituation route(MapFittingSituationRouteOutside);
        QVERIFY(route.createWindowTitle().endsWith(QLatin1Char(' ')));
        QCOMPARE(route.createHeadline(), route.createWindowTitle());
        QCOMPARE(RkMapFittingSituation().createHeadline(), QStringLiteral("???"));
        QVERIFY(RkMapFittingSituation(RkMapFittingSituationEnum(5)).createWindowTitle().isEmpty());
        QVERIFY(!RkMapFittingChoice(MapFittingNoChange).isValid());
        QVERIFY(RkMapFittingChoice(MapFittingActionCancelled).isValid());
    }

    void dialogLinks_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<QString>("noChange");
        QTest::newRow("markers") << int(MapFittingSituationMarkersOutside) << QStringLiteral("Nur passende Markierungen anlegen");
        QTest::newRow("route") << int(MapFittingSituationRouteOutside) << QStringLiteral("Karte beibehalten");
    }
    void dialogLinks()
    {
        QFETCH(int, situation);
        QFETCH(QString, noChange);
        RkExclusiveChoiceDialog* dialog = RkMapFittingSituation(RkMapFittingSituationEnum(situation)).createDialog();
        const QList<QCommandLinkButton*> links = dialog->findChildren<QCommandLinkButton*>();
        QCOMPARE(links.size(), 3);
        QCOMPARE(links.at(0)->text(), QStringLiteral("Karte anpassen"));
        QCOMPARE(links.at(0)->objectName(), QStringLiteral("Relocate"));
        QCOMPARE(links.at(1)->text(), QStringLiteral("Karte erweitern"));
        QCOMPARE(links.at(2)->text(), noChange);
        links.at(1)->click();
        QVERIFY(dialog->result().isChoosen());
        QCOMPARE(dialog->result().value(), int(MapFittingExpand));
        QCOMPARE(dialog->QDialog::result(), int(QDialog::Accepted));
        delete dialog;
    }

    void askingAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("choice");
        QTest::newRow("window closed") << QStringLiteral("close") << int(MapFittingActionCancelled);
        QTest::newRow("relocate clicked") << QStringLiteral("Relocate") << int(MapFittingRelocate);
        QTest::newRow("no change clicked") << QStringLiteral("NoChange") << int(MapFittingNoChange);
    }
    void askingAnswers()
    {
        QFETCH(QString, action);
        QTimer::singleShot(0, this, [action] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (action == QLatin1String("close"))
                modal->close();
            else if (auto* link = modal->findChild<QCommandLinkButton*>(action))
                link->click();
        });
        QTEST(int(RkMapFittingSituation(MapFittingSituationMarkersOutside).askTheUser().value()), "choice");
    }
};

RK_REGISTER_TEST(TestRkMapFittingAndAutoDecoration)
#include "TestRkMapFittingAndAutoDecoration.moc"
