#include <QTemporaryDir>
#include <QTest>

#include "RkRequestDiskAccess.h"
#include "RkTestRegistry.h"

class TestRkRequestDiskAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RkRequestDiskAccess::instance()->setOpenFileNameAnswer({}); }

    // Only a file chosen from the remembered folder moves the remembered folder.
    void remembersTheChosenFolder_data()
    {
        QTest::addColumn<QString>("startFolder");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("chosen from the remembered folder") << "" << "tracks/tour.gpx" << true;
        QTest::newRow("cancelled") << "" << "" << false;
        QTest::newRow("explicit start folder") << "/tmp" << "tracks/tour.gpx" << false;
    }
    void remembersTheChosenFolder()
    {
        QFETCH(QString, startFolder);
        QFETCH(QString, answer);
        QFETCH(bool, remembered);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tracks")));
        RkRequestDiskAccess* request = RkRequestDiskAccess::instance();
        request->setLastDirectory(GPX, dir.path());
        const QString chosen = answer.isEmpty() ? QString() : dir.filePath(answer);

        QString shownFolder;
        request->setOpenFileNameAnswer(
            [&](RkDiskAccessMode, const QString&, const QString&, const QString& folder) {
                shownFolder = folder;
                return chosen;
            });
        QCOMPARE(request->getOpenFileName(GPX, QStringLiteral("*.gpx"), QStringLiteral("Titel"), startFolder), chosen);
        QCOMPARE(shownFolder, startFolder.isEmpty() ? dir.path() : startFolder);
        QCOMPARE(request->lastDirectory(GPX), remembered ? dir.filePath(QStringLiteral("tracks")) : dir.path());
        QCOMPARE(request->lastDirectory(ISO) == request->lastDirectory(GPX), false);
    }
};

RK_REGISTER_TEST(TestRkRequestDiskAccess)
#include "TestRkRequestDiskAccess.moc"
