#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkPlatformLinux.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

class UpdatePlatform : public RkPlatformLinux
{
public:
    UpdatePlatform() = default;
};

const QStringList allTerminals{"konsole", "gnome-terminal", "xfce4-terminal", "lxterminal", "xterm"};

} // namespace

class TestRkPlatformLinuxUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myBin.isValid());
        QVERIFY(myOut.isValid());
        // The search path is read once per process: only the stand-ins are on it.
        mySavedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(myBin.path()));
    }

    void init()
    {
        // The updater script lies beside the executable.
        QFile updater(updaterPath());
        QVERIFY(updater.open(QIODevice::WriteOnly));
        updater.close();
        for (const QString& name : QDir(myBin.path()).entryList(QDir::Files))
            QFile::remove(myBin.filePath(name));
        for (const QString& name : QDir(myOut.path()).entryList(QDir::Files))
            QFile::remove(myOut.filePath(name));
    }

    void cleanupTestCase()
    {
        qputenv("PATH", mySavedPath);
        QFile::remove(updaterPath());
    }

    void preparingNeedsNothing()
    {
        UpdatePlatform platform;
        QVERIFY(platform.prepareProgrammUpdate(QStringLiteral("/tmp/setup.run"), QStringLiteral("1234")));
    }

    void withoutPerlNothingStarts()
    {
        installTerminal(QStringLiteral("xterm"));
        UpdatePlatform platform;
        QTest::ignoreMessage(QtWarningMsg, "Perl not found. Update failed.");
        QVERIFY(!platform.runProgramUpdate(QStringLiteral("/tmp/setup.run"), true));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(myOut.filePath(QStringLiteral("xterm"))));
    }

    void withoutTerminalNothingStarts()
    {
        installScript(QStringLiteral("perl"), "exit 0");
        UpdatePlatform platform;
        QTest::ignoreMessage(QtWarningMsg,
                             "Could not find konsole, gnome-terminal, xfce4-terminal, lxterminal or xterm. Update failed.");
        QVERIFY(!platform.runProgramUpdate(QStringLiteral("/tmp/setup.run"), false));
    }

    void withoutUpdaterNothingStarts()
    {
        installScript(QStringLiteral("perl"), "exit 0");
        installTerminal(QStringLiteral("xterm"));
        QVERIFY(QFile::remove(updaterPath()));
        QVERIFY(QDir().mkpath(updaterPath()));
        UpdatePlatform platform;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Updater %1 not found. Update failed.").arg(updaterPath())));
        QVERIFY(!platform.runProgramUpdate(QStringLiteral("/tmp/setup.run"), true));
        QVERIFY(QDir().rmdir(updaterPath()));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(myOut.filePath(QStringLiteral("xterm"))));
    }

    void updaterRunsInTheFirstTerminalFound_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("option");
        QTest::newRow("xterm") << QStringList{"xterm"} << true << "xterm" << "-e";
        QTest::newRow("konsole before xterm") << QStringList{"xterm", "konsole"} << true << "konsole" << "-e";
        QTest::newRow("gnome-terminal") << QStringList{"gnome-terminal", "lxterminal"} << false << "gnome-terminal"
                                        << "--";
        QTest::newRow("xfce4-terminal") << QStringList{"xfce4-terminal", "xterm"} << true << "xfce4-terminal" << "-x";
        QTest::newRow("lxterminal") << QStringList{"lxterminal", "xterm"} << false << "lxterminal" << "-e";
    }
    void updaterRunsInTheFirstTerminalFound()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, upgrade);
        QFETCH(QString, used);
        QFETCH(QString, option);
        const QString perl = installScript(QStringLiteral("perl"), "exit 0");
        for (const QString& terminal : installed)
            installTerminal(terminal);
        // Blanks, quotes, a backslash and shell syntax in the downloaded file's path
        // all reach the updater unchanged, and nothing of it is run.
        const QString marker = myOut.filePath(QStringLiteral("injected"));
        const QString updateFile =
            QStringLiteral("/tmp/u dir/se\"tup\\ $(touch %1) `touch %1`; touch %1.run").arg(marker);
        UpdatePlatform platform;
        QVERIFY(platform.runProgramUpdate(updateFile, upgrade));

        QStringList expected{option, perl, updaterPath()};
        if (upgrade)
            expected << QStringLiteral("--upgrade");
        expected << QStringLiteral("--installer") << updateFile;
        QTRY_VERIFY(QFileInfo::exists(myOut.filePath(used)));
        QCOMPARE(arguments(used), expected);
        for (const QString& terminal : allTerminals) {
            if (terminal != used)
                QVERIFY2(!QFileInfo::exists(myOut.filePath(terminal)), qPrintable(terminal));
        }
        QVERIFY(!QFileInfo::exists(marker));
    }

private:
    static QString updaterPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/updater.pl"); }

    QString installScript(const QString& name, const QByteArray& body)
    {
        return RkTestHelpers::writeScript(myBin.filePath(name), body);
    }

    // The stand-in terminal writes its arguments, NUL-separated, and nothing else.
    void installTerminal(const QString& name)
    {
        const QString out = myOut.filePath(name);
        installScript(name, "printf '%s\\0' \"$@\" > \"" + QFile::encodeName(out) + ".tmp\" && /bin/mv \""
                                + QFile::encodeName(out) + ".tmp\" \"" + QFile::encodeName(out) + "\"");
    }

    QStringList arguments(const QString& name) const
    {
        QFile file(myOut.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(file.readAll()).split(QChar(0));
        list.removeLast();
        return list;
    }

    QTemporaryDir myBin;
    QTemporaryDir myOut;
    QByteArray mySavedPath;
};

RK_REGISTER_TEST(TestRkPlatformLinuxUpdate)
#include "TestRkPlatformLinuxUpdate.moc"
