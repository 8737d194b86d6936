#include <QSignalSpy>
#include <QTest>

#include "RkLogger.h"
#include "RkTestRegistry.h"
#include "RkUndoCommand.h"

namespace {
// Writes every call into a shared journal.
class Journaled : public RkUndoCommand
{
public:
    Journaled(const QString& name, QStringList* journal, int* alive = nullptr)
        : RkUndoCommand(name, nullptr, false), myName(name), myJournal(journal), myAlive(alive)
    {
        if (myAlive)
            ++*myAlive;
    }
    ~Journaled() override
    {
        if (myAlive)
            --*myAlive;
    }

    bool isEmpty() const override
    {
        myJournal->append("isEmpty " + myName);
        return myEmpty;
    }
    void undoCore() override { myJournal->append("undo " + myName); }
    void doCoreAction() override { myJournal->append("do " + myName); }
    bool fastRedoPossible() const override { return myFast; }
    void recordStartState() override { myJournal->append("start " + myName); }
    void recordEndState() override { myJournal->append("end " + myName); }

    bool myEmpty = false;
    bool myFast = false;

private:
    QString myName;
    QStringList* myJournal;
    int* myAlive;
};
} // namespace

class TestRkUndoCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stowawaysFollowTheCarrier()
    {
        QStringList journal;
        Journaled carrier("C", &journal);
        carrier.addStowawayCommand(new Journaled("A", &journal));
        carrier.addStowawayCommand(new Journaled("B", &journal));
        QVERIFY(journal.isEmpty()); // not run when added
        carrier.redo();
        QCOMPARE(journal, QStringList({"isEmpty C", "start C", "do C", "end C", "isEmpty A", "start A", "do A",
                                       "end A", "isEmpty B", "start B", "do B", "end B"}));
        journal.clear();
        carrier.undo();
        QCOMPARE(journal, QStringList({"undo B", "undo A", "undo C"}));
    }

    void emptyCommandRunsOnlyItsStowaways()
    {
        QStringList journal;
        Journaled carrier("C", &journal);
        carrier.myEmpty = true;
        carrier.addStowawayCommand(new Journaled("A", &journal));
        carrier.redo();
        QCOMPARE(journal, QStringList({"isEmpty C", "isEmpty A", "start A", "do A", "end A"}));
        journal.clear();
        carrier.undo(); // the carrier's own undo runs even when it is empty
        QCOMPARE(journal, QStringList({"undo A", "undo C"}));
    }

    void fastRedoSkipsTheChecks()
    {
        QStringList journal;
        Journaled carrier("C", &journal);
        carrier.myFast = true;
        carrier.redo();
        QCOMPARE(journal, QStringList({"do C"}));
    }

    void stowawayTexts()
    {
        QStringList journal;
        Journaled carrier("Move", &journal);
        carrier.addStowawayCommand(new Journaled("Text", &journal));
        QCOMPARE(carrier.text(), QString("Move; Text"));
        carrier.addStowawayCommand(new Journaled("Font", &journal));
        QCOMPARE(carrier.text(), QString("Move; Text; Font"));
    }

    void carrierOwnsItsStowaways()
    {
        QStringList journal;
        int alive = 0;
        auto* carrier = new Journaled("C", &journal, &alive);
        carrier->addStowawayCommand(new Journaled("A", &journal, &alive));
        carrier->addStowawayCommand(new Journaled("B", &journal, &alive));
        QCOMPARE(alive, 3);
        delete carrier;
        QCOMPARE(alive, 0);
    }

    void flagsAndDefaults()
    {
        QStringList journal;
        Journaled command("C", &journal);
        QVERIFY(!command.isFinal());
        command.makeFinal();
        command.makeFinal();
        QVERIFY(command.isFinal());
        QVERIFY(!command.stopMerge());
        QCOMPARE(command.describe(), QString("Anonymous UndoCommand"));
        QVERIFY(command.textContent().isEmpty());
        QCOMPARE(command.id(), -1);
        QVERIFY(!command.mergeWith(&command));

        class StopMerge : public RkUndoCommand
        {
        public:
            StopMerge() : RkUndoCommand("Text", nullptr, true) {}
            void undoCore() override {}
            void doCoreAction() override {}
        } stopping;
        QVERIFY(stopping.stopMerge());
        QCOMPARE(stopping.text(), QString("Text"));
    }

    void logWritesAUsageLine()
    {
        QStringList journal;
        Journaled command("C", &journal);
        QSignalSpy lines(RkLogger::instance(), &RkLogger::newLoggedLine);
        command.log("ZEP ACTION: undo test line");
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().first().toString().contains("undo test line"));
    }
};

RK_REGISTER_TEST(TestRkUndoCommand)
#include "TestRkUndoCommand.moc"
