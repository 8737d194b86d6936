#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkQuickFileIconProvider.h"
#include "RkTestRegistry.h"

namespace {
QImage look(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}
} // namespace

class TestRkQuickFileIconProvider : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void genericIcons()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("b.png"), QStringLiteral("c.pdf")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral("link"))));

        const RkQuickFileIconProvider provider;
        const QFileIconProvider base;
        const QImage fileIcon = look(base.icon(QFileIconProvider::File));
        const QImage folderIcon = look(base.icon(QFileIconProvider::Folder));
        QVERIFY(!fileIcon.isNull());
        QVERIFY(fileIcon != folderIcon);

        for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("b.png"), QStringLiteral("c.pdf")})
            QCOMPARE(look(provider.icon(QFileInfo(dir.filePath(name)))), fileIcon);
        QCOMPARE(look(provider.icon(QFileInfo(dir.filePath(QStringLiteral("sub"))))), folderIcon);
        QCOMPARE(look(provider.icon(QFileInfo(dir.filePath(QStringLiteral("link"))))), folderIcon);
        // The icons by type are still the base provider's.
        QCOMPARE(look(provider.icon(QFileIconProvider::Drive)), look(base.icon(QFileIconProvider::Drive)));

        const QFileInfo missing(dir.filePath(QStringLiteral("missing.png")));
        QCOMPARE(look(provider.icon(missing)), look(base.icon(missing)));
    }
};

RK_REGISTER_TEST(TestRkQuickFileIconProvider)
#include "TestRkQuickFileIconProvider.moc"
