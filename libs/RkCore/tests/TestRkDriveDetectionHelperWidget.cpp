#include <QTest>

#include "RkDriveDetectionHelperWidget.h"
#include "RkDriveDetectionInterface.h"
#include "RkTestRegistry.h"

class TestRkDriveDetectionHelperWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void carriesItsInterfaceWithoutParent()
    {
        RkDriveDetectionInterface detection;
        const RkDriveDetectionHelperWidget widget(&detection);
        QCOMPARE(widget.driveDetectionInterface(), &detection);
        QCOMPARE(widget.parent(), nullptr);
        QVERIFY(!widget.isVisible());
    }
};

RK_REGISTER_TEST(TestRkDriveDetectionHelperWidget)
#include "TestRkDriveDetectionHelperWidget.moc"
