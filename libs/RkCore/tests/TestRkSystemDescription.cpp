#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "RkPlatformLinux.h"
#include "RkTestRegistry.h"

namespace {

// Fixed facts, so that the texts built from them can be checked exactly.
class FactsPlatform : public RkPlatformLinux
{
public:
    FactsPlatform() = default;
    QString OSVersion() const override { return QStringLiteral("Debian GNU/Linux 12 (bookworm)"); }
    QString OSVersionID() const override { return QStringLiteral("6.1.0"); }
    QString processorName() const override { return QStringLiteral("Lümo CPU @ 2.5GHz"); }
    int processorSpeed() const override { return 2500; }
    int numberOfCores() const override { return 8; }
    qint64 memoryPhysicalKbTotal() const override { return -1; }
    qint64 memoryPhysicalKbAvailable() const override { return 2048 * 1024 + 1023; }
    qint64 memoryPageFileKbTotal() const override { return 0; }
    qint64 memoryPageFileKbAvailable() const override { return 0; }
    bool is64BitOS() const override { return false; }
    QString modelName() const override { return model; }
    QString screenResolutions() const override { return QStringLiteral("[1x1;0.0\"]"); }
    QString model;
};

const char* const childVariable = "RK_SCREEN_DESCRIPTION_CHILD";

} // namespace

class TestRkSystemDescription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptionsFromTheFacts()
    {
        FactsPlatform platform;
        // The capital L, blanks, the umlaut, "/" and brackets are not kept.
        QCOMPARE(platform.machineFootprint(), QStringLiteral("__mo_CPU_@_2.5GHz@2500@-1@Debian_GNU__inux_12__bookworm_"));
        QCOMPARE(platform.OSArch(), QStringLiteral("x32"));
        QCOMPARE(platform.buildType(), QStringLiteral("Release"));
        QCOMPARE(platform.computerName().isEmpty(), false);
        QCOMPARE(platform.displayComputerName(), platform.computerName());
        platform.model = QStringLiteral("ThinkPad");
        QCOMPARE(platform.displayComputerName(), QStringLiteral("ThinkPad (%1)").arg(platform.computerName()));

        // The free space of the home folder moves while other tests write, so that
        // field is checked apart, against a measurement taken beside it.
        QStringList fields = platform.systemDescriptionString().split(QLatin1Char('|'));
        QCOMPARE(fields.size(), 10);
        const QString diskField = fields.takeAt(6);
        QCOMPARE(fields.join(QLatin1Char('|')),
                 QStringLiteral("Debian GNU/Linux 12 (bookworm)|6.1.0|x32|x64|[1x1;0.0\"]|0MB|8x|2500Mhz|"
                                "Lümo CPU @ 2.5GHz"));
        QVERIFY2(diskField.endsWith(QLatin1String("MB")), qPrintable(diskField));
        bool isNumber = false;
        const qint64 reported = diskField.chopped(2).toLongLong(&isNumber);
        QVERIFY2(isNumber, qPrintable(diskField));
        const qint64 home = platform.diskSpaceAvailableMB(QDir(QDir::homePath()));
        QVERIFY2(qAbs(reported - home) <= 256, qPrintable(QStringLiteral("%1 vs %2").arg(reported).arg(home)));
        const QHash<QString, QString> info = platform.systemInfoHash();
        QCOMPARE(info.value("ram_total"), QStringLiteral("0"));
        QCOMPARE(info.value("ram_free"), QStringLiteral("2048"));
        QCOMPARE(info.value("is64BitOS"), QStringLiteral("x32"));
        QCOMPARE(info.value("modelname"), QStringLiteral("ThinkPad"));
        QVERIFY(!info.contains("darkmode"));
        QVERIFY(!info.contains("tectscaleing"));
    }

    // The screens come from the offscreen platform's configuration, in a child run
    // of this program, since the screens of a running application are fixed.
    void screensInOrderOfDevicePixels()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens":[
            {"name":"retina","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96,"logicalBaseDpi":96,"dpr":2},
            {"name":"wide","x":2560,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("TestRkSystemDescription"), QStringLiteral("screensInTheChild")});
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestRkSystemDescription::screensInTheChild()")), qPrintable(output));
    }

    void screensInTheChild()
    {
        if (!qEnvironmentVariableIsSet(childVariable))
            QSKIP("runs only as the child of screensInOrderOfDevicePixels");
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        // 1280 by 800 at ratio 2 has more device pixels than 1920 by 1080 and comes last.
        // The offscreen screens report 100 dots per inch as their physical size.
        QCOMPARE(platform->screenResolutions(), QStringLiteral("[1920x1080;22.0\"][1280x800x2;15.1\"]"));
        QVERIFY(platform->sufficientScreenWidth(1920));
        QVERIFY(!platform->sufficientScreenWidth(1921));
        QVERIFY(platform->sufficientScreenHeight(1080));
        QVERIFY(!platform->sufficientScreenHeight(1081));
    }
};

RK_REGISTER_TEST(TestRkSystemDescription)
#include "TestRkSystemDescription.moc"
