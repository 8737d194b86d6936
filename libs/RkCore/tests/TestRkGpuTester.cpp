#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkBasisSettings.h"
#include "RkGpuTester.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

// The probe is looked for beside the running executable; each test puts a small
// stand-in script there and removes it again.
class TestRkGpuTester : public QObject
{
    Q_OBJECT
private:
    QString probePath() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/gpuprobe"); }

    void installProbe(const QByteArray& body)
    {
        QFile::remove(probePath());
        QVERIFY(!RkTestHelpers::writeScript(probePath(), body).isEmpty());
    }

private Q_SLOTS:
    void cleanup() { QFile::remove(probePath()); }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two lines and an empty one") << QByteArray("printf 'Vendor X\\nOpenCL 3.0\\n\\n'")
                                                    << "Vendor X,OpenCL 3.0";
        QTest::newRow("nothing printed") << QByteArray("exit 0") << "[GPUProbe No Result]";
        QTest::newRow("only errors printed") << QByteArray("echo broken >&2") << "[GPUProbe No Result]";
        QTest::newRow("crash after a line") << QByteArray("echo 'Vendor Y'; kill -SEGV $$")
                                            << "Vendor Y,[GPUProbe crashing]";
        QTest::newRow("unicode") << QByteArray("printf 'Grafik \\303\\274ber alles\\n'") << QStringLiteral("Grafik über alles");
    }
    void answers()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, stored);
        installProbe(script);
        RkGpuTester::testGpu();
        QCOMPARE(RkBasisSettings::instance()->gpuInfo(), stored);
    }

    void missingProbeIsRecordedOnce()
    {
        QFile::remove(probePath());
        RkBasisSettings::instance()->setGpuInfo(QString());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("unable to start: ") + probePath()));
        RkGpuTester::testGpuIfUntested();
        QCOMPARE(RkBasisSettings::instance()->gpuInfo(), QStringLiteral("[GPUProbe program not found]"));

        // Tested now: a probe that appears later is not run.
        const QString marker = QCoreApplication::applicationDirPath() + QStringLiteral("/gpuprobe-ran");
        QFile::remove(marker);
        installProbe(QByteArray("touch '") + QFile::encodeName(marker) + "'; echo again");
        RkGpuTester::testGpuIfUntested();
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(RkBasisSettings::instance()->gpuInfo(), QStringLiteral("[GPUProbe program not found]"));

        RkBasisSettings::instance()->setGpuInfo(QString());
        RkGpuTester::testGpuIfUntested();
        QVERIFY(QFile::exists(marker));
        QCOMPARE(RkBasisSettings::instance()->gpuInfo(), QStringLiteral("again"));
        QFile::remove(marker);
    }
};

RK_REGISTER_TEST(TestRkGpuTester)
#include "TestRkGpuTester.moc"
