#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "RkCTime.h"
#include "RkTestRegistry.h"

class TestRkCTime : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void keepsTimeToTheSecond()
    {
        const QString path = myDir.filePath(QStringLiteral("photo.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // 12:00:00.750 on the disk.
        const QDateTime written(QDate(2021, 3, 4), QTime(12, 0, 0, 750));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();

        const RkCTime before(path);
        QCOMPARE(before.time(), QDateTime(QDate(2021, 3, 4), QTime(12, 0, 0)));
        QVERIFY(file.open(QIODevice::Append));
        file.write("more");
        file.close();
        before.writeTo(path);

        struct stat status;
        QCOMPARE(::stat(path.toUtf8().constData(), &status), 0);
        QCOMPARE(qint64(status.st_mtime), written.toSecsSinceEpoch());
        QCOMPARE(status.st_atime, status.st_mtime);
    }

    void missingFileChangesNothing()
    {
        const RkCTime missing(myDir.filePath(QStringLiteral("gone.jpg")));
        QVERIFY(missing.time().isNull());
        const QString other = myDir.filePath(QStringLiteral("other.jpg"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QDateTime stamp = QFileInfo(other).lastModified();
        missing.writeTo(other);
        QCOMPARE(QFileInfo(other).lastModified(), stamp);
    }
};

RK_REGISTER_TEST(TestRkCTime)
#include "TestRkCTime.moc"
