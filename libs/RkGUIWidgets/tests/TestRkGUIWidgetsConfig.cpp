#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include "RkGUIWidgetsConfig.h"
#include "RkTestRegistry.h"

namespace {
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool writePng(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

RkGUIWidgetsConfig* config()
{
    return RkGUIWidgetsConfig::instance();
}
} // namespace

// Icon ids resolved through the icon list of a resource folder. Runs as the real
// program, so the warning about unknown ids is logged.
class TestRkGUIWidgetsConfig : public QObject
{
    Q_OBJECT

    QString myResources;

private Q_SLOTS:
    void initTestCase()
    {
        myResources = QDir::home().absoluteFilePath(QStringLiteral("guiwidgets"));
        QVERIFY(writePng(myResources + "/icons/plain.png", Qt::blue));
        QVERIFY(writePng(myResources + "/icons/both.png", Qt::green));
        QVERIFY(writePng(myResources + "/icons_dark_mode/both.png", Qt::black));
        QVERIFY(writeFile(myResources + "/icons-liste.xml",
                          "<list><group>"
                          "<icon id=\"ico_plain\" a=\"plain.png\"/>"
                          "<icon id=\"ico_both\" a=\"both.png\"/>"
                          "<icon id=\"ico_missing\" a=\"gone.png\"/>"
                          "</group><icon id=\"ico_plain\" a=\"both.png\"/></list>"));
        QVERIFY(!config()->setResourceDir(myResources + "/nowhere"));
        QVERIFY(config()->setResourceDir(myResources));
        QVERIFY(config()->loadIconList(config()->resource("icons-liste.xml")));
    }

    void unknownIdGivesEmptyIconWithWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, "could not find ico_nothing");
        QVERIFY(config()->loadIconById(QStringLiteral("ico_nothing")).isNull());
    }

    void emptyIdIsQuiet()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(config()->loadIconById(QString()).isNull());
    }

    void firstEntryWinsAndFallbackFillsOtherState()
    {
        QCOMPARE(config()->resourceForIconById(QStringLiteral("ico_plain"), 'a'),
                 myResources + "/icons/plain.png");
        QVERIFY(config()->resourceForIconById(QStringLiteral("ico_plain"), 'e').isNull());
        const QIcon icon = config()->loadIconById(QStringLiteral("ico_plain"));
        QVERIFY(!icon.isNull());
        const QImage off = icon.pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off).toImage();
        QCOMPARE(off.pixelColor(4, 4), QColor(Qt::blue));
    }

    void darkModeFallsBackToStandardFolder()
    {
        config()->useIconSet(IconSetDarkMode);
        QCOMPARE(config()->iconFilePath(QStringLiteral("both.png")), myResources + "/icons_dark_mode/both.png");
        QCOMPARE(config()->iconFilePath(QStringLiteral("plain.png")), myResources + "/icons/plain.png");
        config()->useIconSet(RkIconSetEnum(7));
        QVERIFY(config()->iconFilePath(QStringLiteral("plain.png")).isEmpty());
        config()->useIconSet(IconSetStandard);
    }

    void missingFileGivesRedSquare()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("(ico_missing) could not find file %1/icons/gone.png").arg(myResources)));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("(ico_missing) could not find file %1/icons/gone.png").arg(myResources)));
        const QIcon icon = config()->loadIconById(QStringLiteral("ico_missing"));
        const QImage image = icon.pixmap(QSize(21, 21), QIcon::Normal, QIcon::On).toImage();
        QCOMPARE(image.size(), QSize(21, 21));
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
    }

    void missingListKeepsOldOne()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nolist.xml does not exist$")));
        QVERIFY(!config()->loadIconList(myResources + "/nolist.xml"));
        QVERIFY(!config()->iconElementById(QStringLiteral("ico_plain")).isNull());
    }
};

RK_REGISTER_TEST_AS_PROGRAM(TestRkGUIWidgetsConfig)
#include "TestRkGUIWidgetsConfig.moc"
