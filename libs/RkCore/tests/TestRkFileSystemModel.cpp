#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkFileSystemModel.h"
#include "RkTestRegistry.h"

class TestRkFileSystemModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsAWritableFolder()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/photo.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("album")));

        RkFileSystemModel model;
        QVERIFY(!model.isReadOnly());
        QVERIFY(model.iconProvider());
        RkDriveDetectionInterface* asInterface = &model;
        QVERIFY(asInterface);

        const QModelIndex root = model.setRootPath(dir.path());
        QTRY_COMPARE(model.rowCount(root), 2);
        const QModelIndex album = model.index(dir.path() + "/album");
        QVERIFY(album.isValid());
        QVERIFY(model.flags(album) & Qt::ItemIsEditable);
        QVERIFY(model.setData(album, QStringLiteral("trip"), Qt::EditRole));
        QTRY_VERIFY(QFileInfo(dir.path() + "/trip").isDir());
    }
};

RK_REGISTER_TEST(TestRkFileSystemModel)
#include "TestRkFileSystemModel.moc"
