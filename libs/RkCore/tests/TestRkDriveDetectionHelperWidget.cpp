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

    void recognisedUnderItsClassName()
    {
        RkDriveDetectionInterface detection;
        RkDriveDetectionHelperWidget widget(&detection);
        QObject* object = &widget;
        QCOMPARE(qobject_cast<RkDriveDetectionHelperWidget*>(object), &widget);
        QVERIFY(object->inherits("QWidget"));
        QVERIFY(!object->qt_metacast("RkControllerAbstract"));
        const QMetaObject* meta = &RkDriveDetectionHelperWidget::staticMetaObject;
        QCOMPARE(meta->className(), "RkDriveDetectionHelperWidget");
        QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    }
};

RK_REGISTER_TEST(TestRkDriveDetectionHelperWidget)
#include "TestRkDriveDetectionHelperWidget.moc"
