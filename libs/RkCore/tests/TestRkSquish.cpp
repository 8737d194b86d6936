#include <QAction>
#include <QPushButton>
#include <QTest>

#include "RkSquish.h"
#include "RkTestRegistry.h"

class TestRkSquish : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesObjects()
    {
        QPushButton button;
        RkSquish::setObjectName(&button, QStringLiteral("searchButton"));
        QCOMPARE(button.objectName(), QStringLiteral("searchButton"));
        QAction action(nullptr);
        RkSquish::setObjectName(&action, QStringLiteral("colorTableAction"));
        QCOMPARE(action.objectName(), QStringLiteral("colorTableAction"));

        RkSquish::setObjectName(&button, QString());
        QVERIFY(button.objectName().isEmpty());
        RkSquish::setObjectName(nullptr, QStringLiteral("similarPhotosDialog"));
    }
};

RK_REGISTER_TEST(TestRkSquish)
#include "TestRkSquish.moc"
