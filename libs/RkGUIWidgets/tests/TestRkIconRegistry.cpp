#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "RkGUIWidgetsConfig.h"
#include "RkIconRegistry.h"
#include "RkTestRegistry.h"

namespace {
bool writePng(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor colourOf(const QIcon& icon)
{
    return icon.pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off).toImage().pixelColor(4, 4);
}
} // namespace

class TestRkIconRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString resources = QDir::home().absoluteFilePath(QStringLiteral("registry"));
        QVERIFY(writePng(resources + "/icons/edit.png", Qt::green));
        QVERIFY(writePng(resources + "/icons_dark_mode/edit.png", Qt::black));
        QFile list(resources + "/icons-liste.xml");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("<list><icon id=\"ico_edit\" a=\"edit.png\"/></list>");
        list.close();
        QVERIFY(RkGUIWidgetsConfig::instance()->setResourceDir(resources));
        QVERIFY(RkGUIWidgetsConfig::instance()->loadIconList(list.fileName()));
    }

    // Bound icons follow a change of the icon set; objects gone since are skipped.
    void iconsFollowTheIconSet()
    {
        RkIconRegistry* registry = RkIconRegistry::instance();
        QToolButton button;
        QAction action(nullptr);
        auto* gone = new QToolButton;
        registry->setIcon(&button, QStringLiteral("ico_edit"));
        registry->setIcon(&action, QStringLiteral("ico_edit"));
        registry->setIcon(gone, QStringLiteral("ico_edit"));
        QCOMPARE(colourOf(button.icon()), QColor(Qt::green));
        QCOMPARE(colourOf(action.icon()), QColor(Qt::green));
        delete gone;

        registry->loadIconSet(IconSetDarkMode);
        QCOMPARE(colourOf(button.icon()), QColor(Qt::black));
        QCOMPARE(colourOf(action.icon()), QColor(Qt::black));

        // The set in use again: nothing is reloaded.
        button.setIcon(QIcon());
        registry->loadIconSet(IconSetDarkMode);
        QVERIFY(button.icon().isNull());
        registry->loadIconSet(IconSetStandard);
        QCOMPARE(colourOf(button.icon()), QColor(Qt::green));
    }
};

RK_REGISTER_TEST(TestRkIconRegistry)
#include "TestRkIconRegistry.moc"
