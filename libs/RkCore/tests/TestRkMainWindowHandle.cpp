#include <QDialog>
#include <QTest>

#include "RkMainWindowHandle.h"
#include "RkTestRegistry.h"

// The handle is a process-wide singleton; the functions run in declaration
// order and build on each other's state.
class TestRkMainWindowHandle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void beforeInit()
    {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        QCOMPARE(handle->mainWindow(), nullptr);
        QCOMPARE(handle->activeModalWindow(), nullptr);
        QVERIFY(!handle->windowIsVisible());
        QVERIFY(!handle->modalWindowActive());
        QVERIFY(!handle->assistantIsRunning());
    }

    void visibleMeansShown()
    {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        // A child of a hidden window is not hidden itself, but not visible either.
        QWidget frame;
        auto* inner = new QWidget(&frame);
        handle->init(inner);
        QVERIFY(!inner->isHidden());
        QVERIFY(!handle->windowIsVisible());

        QWidget window;
        handle->init(&window);
        QCOMPARE(handle->mainWindow(), &window);
        QVERIFY(!handle->windowIsVisible());
        window.show();
        QVERIFY(handle->windowIsVisible());
        window.hide();
        QVERIFY(!handle->windowIsVisible());
    }

    void modalWindows()
    {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        QWidget window;
        handle->init(&window);
        window.show();

        QDialog modeless;
        modeless.show();
        QCOMPARE(handle->activeModalWindow(), &window);
        QVERIFY(!handle->modalWindowActive());

        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QCOMPARE(handle->activeModalWindow(), &modal);
        QVERIFY(handle->modalWindowActive());

        modal.hide();
        QCOMPARE(handle->activeModalWindow(), &window);

        QDialog windowModal(&window);
        windowModal.setWindowModality(Qt::WindowModal);
        windowModal.show();
        QCOMPARE(handle->activeModalWindow(), &windowModal);
    }

    void deletedMainWindowIsForgotten()
    {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        auto* window = new QWidget;
        handle->init(window);
        delete window;
        QCOMPARE(handle->mainWindow(), nullptr);
        QVERIFY(!handle->windowIsVisible());
    }

    void assistantFlag()
    {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        handle->setAssistantIsRunning(true);
        QVERIFY(RkMainWindowHandle::instance()->assistantIsRunning());
        handle->setAssistantIsRunning(false);
        QVERIFY(!handle->assistantIsRunning());
    }
};

RK_REGISTER_TEST(TestRkMainWindowHandle)
#include "TestRkMainWindowHandle.moc"
