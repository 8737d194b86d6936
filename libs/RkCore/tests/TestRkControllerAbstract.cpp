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
        QVERIFY(qobject_cast<RkControllerAbstract*>(static_cast<QObject*>(gate)));
    }

    void recognisedUnderItsClassName()
    {
        GateController gate;
        QObject* object = &gate;
        QVERIFY(object->inherits("RkControllerAbstract"));
        QVERIFY(object->qt_metacast("RkControllerAbstract"));
        QVERIFY(!object->qt_metacast("RkDriveDetectionHelperWidget"));
        QVERIFY(!object->inherits("QWidget"));
        const QMetaObject* meta = &RkControllerAbstract::staticMetaObject;
        QCOMPARE(meta->className(), "RkControllerAbstract");
        QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    }
};

RK_REGISTER_TEST(TestRkControllerAbstract)
#include "TestRkControllerAbstract.moc"
