#include <QPointer>
#include <QTest>

#include "RkControllerAbstract.h"
#include "RkTestRegistry.h"

namespace {
class GateController : public RkControllerAbstract
{
public:
    using RkControllerAbstract::RkControllerAbstract;
    bool checkEnterCondition() override { return myOpen; }
    bool checkLeaveCondition(RkProgramModeAbstract* next) override { return next == nullptr; }
    void prepareModus() override { ++myPrepared; }

    bool myOpen = true;
    int myPrepared = 0;
};
} // namespace

class TestRkControllerAbstract : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modeControllerThroughTheBase()
    {
        QObject mode;
        QPointer<GateController> gate = new GateController(&mode);
        RkControllerAbstract* controller = gate;
        QVERIFY(controller->checkEnterCondition());
        QVERIFY(controller->checkLeaveCondition(nullptr));
        controller->prepareModus();
        controller->finishModus(); // the base does nothing
        QCOMPARE(gate->myPrepared, 1);
        QCOMPARE(controller->parent(), &mode);
    }
};

RK_REGISTER_TEST(TestRkControllerAbstract)
#include "TestRkControllerAbstract.moc"
