#include <QTest>

#include "RkLinuxDesktop.h"
#include "RkTestRegistry.h"


class TestRkLinuxDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("html");
        QTest::newRow("unset") << QByteArray() << false << 0 << false;
        QTest::newRow("empty") << QByteArray() << true << 0 << false;
        QTest::newRow("KDE") << QByteArray("KDE") << true << 1 << true;
        QTest::newRow("kde lower case") << QByteArray("kde") << true << 1 << true;
        QTest::newRow("LXQt") << QByteArray("LXQt") << true << 2 << true;
        QTest::newRow("GNOME") << QByteArray("GNOME") << true << 4 << false;
        QTest::newRow("XFCE") << QByteArray("XFCE") << true << 8 << false;
        QTest::newRow("X-Cinnamon") << QByteArray("X-Cinnamon") << true << 16 << false;
        QTest::newRow("Cinnamon alone") << QByteArray("Cinnamon") << true << 0 << false;
        QTest::newRow("colon is no separator") << QByteArray("ubuntu:GNOME") << true << 0 << false;
        QTest::newRow("comma list combines") << QByteArray("KDE, GNOME") << true << 5 << false;
    }
    void fromTheEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(bool, set);
        QFETCH(int, value);
        QFETCH(bool, html);
        const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP");
        if (set)
            qputenv("XDG_CURRENT_DESKTOP", variable);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
        const RkLinuxDesktop desktop;
        if (wasSet)
            qputenv("XDG_CURRENT_DESKTOP", saved);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
        QCOMPARE(int(desktop.value()), value);
        QCOMPARE(desktop.supportsHTMLNotifications(), html);
        QCOMPARE(RkLinuxDesktop(QString::fromUtf8(variable)).value(), desktop.value());
    }

    void htmlNotificationsOnlyOnOneKnownDesktop()
    {
        QVERIFY(RkLinuxDesktop(RkLinuxDesktopEnum::KDE).supportsHTMLNotifications());
        QVERIFY(!RkLinuxDesktop(RkLinuxDesktopEnum::Unknown).supportsHTMLNotifications());
        RkLinuxDesktop both(RkLinuxDesktopEnum::KDE);
        both.expandTo(RkLinuxDesktopEnum::LXQt);
        QVERIFY(!both.supportsHTMLNotifications());
    }
};

RK_REGISTER_TEST(TestRkLinuxDesktop)
#include "TestRkLinuxDesktop.moc"
