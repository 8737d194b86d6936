#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "RkExclusiveChoiceDialog.h"
#include "RkTestRegistry.h"

// The question with mutually exclusive answers.
class TestRkExclusiveChoiceDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickChoosesAndAccepts()
    {
        RkExclusiveChoiceDialog dialog(QStringLiteral("Titel"), QStringLiteral("Frage"), QString(), 0, QString(),
                                       QImage(), nullptr);
        dialog.addPossibility(QStringLiteral("Eins"), QStringLiteral("erste"), 11, QStringLiteral("one"));
        QCommandLinkButton* two = dialog.addPossibility(QStringLiteral("Zwei"), QStringLiteral("zweite"), 22, QString());
        QVERIFY(dialog.findChild<QCommandLinkButton*>(QStringLiteral("one")));
        QVERIFY(!dialog.result().isChoosen() && !dialog.result().isCanceled());
        two->click();
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        QVERIFY(dialog.result().isChoosen());
        QVERIFY(!dialog.result().shouldRemember());
        QCOMPARE(dialog.result().value(), 22);
        QVERIFY(!dialog.findChild<QDialogButtonBox*>());
    }

    void rememberDecision_data()
    {
        QTest::addColumn<QString>("rememberText");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("remember");
        QTest::newRow("ticked") << QStringLiteral("Merken") << true << true << true;
        QTest::newRow("not ticked") << QString() << false << true << false;
        QTest::newRow("always") << QStringLiteral("-") << false << false << true;
    }
    void rememberDecision()
    {
        QFETCH(QString, rememberText);
        QFETCH(bool, tick);
        QFETCH(bool, visible);
        RkExclusiveChoiceDialog dialog(QStringLiteral("Titel"), QStringLiteral("Frage"), QString(), RememberDecision,
                                       rememberText, QImage(), nullptr);
        QCommandLinkButton* link = dialog.addPossibility(QStringLiteral("Eins"), QString(), 1, QString());
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("rememberChoiceCheckBox"));
        QVERIFY(box);
        QCOMPARE(box->isVisible(), visible);
        if (tick)
            box->setChecked(true);
        link->click();
        QTEST(dialog.result().shouldRemember(), "remember");
        QVERIFY(dialog.result().isChoosen());
    }

    void cancelAndClose()
    {
        RkExclusiveChoiceDialog cancelable(QStringLiteral("Titel"), QString(), QString(), Cancelable, QString(), QImage(),
                                           nullptr);
        auto* buttons = cancelable.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(cancelable.result().isCanceled());
        QCOMPARE(cancelable.result().value(), 0);

        RkExclusiveChoiceDialog closed(QStringLiteral("Titel"), QString(), QString(), 0, QString(), QImage(), nullptr);
        closed.show();
        closed.close();
        QVERIFY(closed.result().isCanceled());
        QVERIFY(!closed.result().isChoosen());
    }
};

RK_REGISTER_TEST(TestRkExclusiveChoiceDialog)
#include "TestRkExclusiveChoiceDialog.moc"
