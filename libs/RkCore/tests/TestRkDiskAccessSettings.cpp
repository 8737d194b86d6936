#include <QDir>
#include <QTest>

#include "RkDiskAccessSettings.h"
#include "RkPlatformIndependent.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkDiskAccessSettings : public QObject
{
    Q_OBJECT

    RkDiskAccessSettings* disk() { return RkDiskAccessSettings::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }

private Q_SLOTS:
    void freshStoreUsesPlatformFolders()
    {
        const RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(disk()->lastDirectory(DATA), platform->findSystemPicturesHome());
        QCOMPARE(disk()->lastDirectory(LOG), platform->desktopPath());
        QCOMPARE(disk()->lastDirectory(ISO), platform->desktopPath());
        QCOMPARE(disk()->lastDirectory(CALENDAR_ENTRIES), platform->desktopPath());
        QVERIFY(!disk()->lastDirectory(LOG).isEmpty());
        QCOMPARE(disk()->lastDirectory(RkDiskAccessMode(17)), QString());
    }

    void lastDirectorySurvivesARestart()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/calendars");
        disk()->setLastDirectory(CALENDAR_ENTRIES, folder);
        QCOMPARE(store()->value(QStringLiteral("lastCalenderEntriesDirectory")).toString(), folder);
        disk()->setLastDirectory(GPX, QDir::homePath());
        QCOMPARE(store()->value(QStringLiteral("lastGPXDirectory")).toString(), QDir::homePath());
        disk()->loadSettings();
        QCOMPARE(disk()->lastDirectory(CALENDAR_ENTRIES), folder);
        QCOMPARE(disk()->lastDirectory(GPX), QDir::homePath());
        store()->setValue(QStringLiteral("designStylePreviewsDir"), QStringLiteral("/elsewhere"));
        disk()->loadSettings();
        QCOMPARE(disk()->lastDirectory(DESIGN_STYLE_PREVIEWS), QStringLiteral("/elsewhere"));
    }

    void bookmarksApplyBelowTheirFolder()
    {
        const QString base = QDir::homePath() + QStringLiteral("/photos");
        const QUrl parentUrl = QUrl::fromLocalFile(base);
        const QUrl folderUrl = QUrl::fromLocalFile(base + QStringLiteral("/2024"));
        const QUrl fileUrl = QUrl::fromLocalFile(base + QStringLiteral("/2024/summer/beach.jpg"));
        disk()->addSecurityScopedBookmark(parentUrl, QByteArray("parent-token"));
        QCOMPARE(disk()->securityScopedBookmark(fileUrl), QByteArray("parent-token"));
        disk()->addSecurityScopedBookmark(folderUrl, QByteArray("folder\x00token", 12));
        QCOMPARE(disk()->securityScopedBookmark(fileUrl), QByteArray("folder\x00token", 12));
        QCOMPARE(disk()->securityScopedBookmark(folderUrl), QByteArray("folder\x00token", 12));
        // Stored as Base64 in the bookmark group.
        QVERIFY(store()->childGroups().contains(QStringLiteral("SecurityScopedBookmarks")));

        disk()->removeSecurityScopedBookmark(folderUrl);
        QCOMPARE(disk()->securityScopedBookmark(folderUrl), QByteArray("parent-token"));
        disk()->removeSecurityScopedBookmark(parentUrl);
        QVERIFY(disk()->securityScopedBookmark(fileUrl).isEmpty());
        QVERIFY(disk()->securityScopedBookmark(QUrl::fromLocalFile(QStringLiteral("/nowhere/at/all.txt"))).isEmpty());
    }
};

RK_REGISTER_TEST(TestRkDiskAccessSettings)
#include "TestRkDiskAccessSettings.moc"
