#include <QProcess>
#include <QTest>

#include "RkPlatformIndependent.h"
#include "RkSimd.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
constexpr quint64 bit(int number)
{
    return quint64(1) << number;
}

// Leaf 1 ECX of a processor with SSE3, SSSE3, SSE4.1, SSE4.2, POPCNT, AVX and OSXSAVE.
constexpr quint32 LEAF1 = (1u << 0) | (1u << 9) | (1u << 19) | (1u << 20) | (1u << 23) | (1u << 28) | (1u << 27);
// Leaf 7 EBX with BMI, AVX2, AVX512F and AVX512BW; ECX with AVX512VBMI.
constexpr quint32 LEAF7_EBX = (1u << 3) | (1u << 5) | (1u << 16) | (1u << 30);
constexpr quint32 LEAF7_ECX = 1u << 1;

// Detects again with the given variable, and restores the real detection afterwards.
class DisabledFeatures
{
public:
    explicit DisabledFeatures(const QByteArray& names)
    {
        qputenv("QT_NO_CPU_FEATURE", names);
        rkDetectCpuFeatures();
    }
    ~DisabledFeatures()
    {
        qunsetenv("QT_NO_CPU_FEATURE");
        rkDetectCpuFeatures();
    }
};

// Runs this test program again, only its childProcess function, in the given role.
void startChild(QProcess& child, const char* role)
{
    RkTestHelpers::startTestChild(child, "RK_SIMD_CHILD", role, {"TestRkSimd", "childProcess"});
}
} // namespace

class TestRkSimd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { qunsetenv("QT_NO_CPU_FEATURE"); }

    void wordLayout()
    {
        const quint64 all = rkComputeCpuFeatures(7, LEAF1, LEAF7_EBX, LEAF7_ECX, 0xE7, QByteArray());
        QVERIFY(all & bit(CPU_FEATURE_SSE2)); // always
        QVERIFY(all & bit(CPU_FEATURE_SSSE3));
        QVERIFY(all & bit(CPU_FEATURE_AVX));
        QVERIFY(all & bit(CPU_FEATURE_AVX2));
        QVERIFY(all & bit(CPU_FEATURE_BMI));
        QVERIFY(all & bit(CPU_FEATURE_AVX512F));
        QVERIFY(all & bit(CPU_FEATURE_AVX512BW));
        QVERIFY(all & bit(CPU_FEATURE_AVX512VBMI)); // from leaf 7 ECX, not leaf 1
        QVERIFY(!(all & bit(CPU_FEATURE_DETECTED)));
        // Bit 2 of leaf 1 ECX (not the VBMI bit) does not come through.
        QVERIFY(!(rkComputeCpuFeatures(7, LEAF1 | 4u, LEAF7_EBX, 0, 0xE7, QByteArray()) & bit(2)));
    }

    void operatingSystemState_data()
    {
        QTest::addColumn<quint32>("maxLeaf");
        QTest::addColumn<quint64>("xcr0");
        QTest::addColumn<bool>("avx");
        QTest::addColumn<bool>("avx2");
        QTest::addColumn<bool>("avx512");
        QTest::addColumn<bool>("vbmi");
        QTest::newRow("full state") << 7u << quint64(0xE7) << true << true << true << true;
        QTest::newRow("no AVX state") << 7u << quint64(0x3) << false << false << false << false;
        QTest::newRow("no XSAVE at all") << 7u << quint64(0) << false << false << false << false;
        QTest::newRow("AVX without AVX-512 state") << 7u << quint64(0x7) << true << true << false << false;
        QTest::newRow("no leaf 7") << 6u << quint64(0xE7) << true << false << false << false;
    }
    void operatingSystemState()
    {
        QFETCH(quint32, maxLeaf);
        QFETCH(quint64, xcr0);
        QFETCH(bool, avx);
        QFETCH(bool, avx2);
        QFETCH(bool, avx512);
        QFETCH(bool, vbmi);
        const quint64 word = rkComputeCpuFeatures(maxLeaf, LEAF1, LEAF7_EBX, LEAF7_ECX, xcr0, QByteArray());
        QCOMPARE(bool(word & bit(CPU_FEATURE_AVX)), avx);
        QCOMPARE(bool(word & bit(CPU_FEATURE_AVX2)), avx2);
        QCOMPARE(bool(word & bit(CPU_FEATURE_AVX512F)), avx512);
        QCOMPARE(bool(word & bit(CPU_FEATURE_AVX512BW)), avx512);
        QCOMPARE(bool(word & bit(CPU_FEATURE_AVX512VBMI)), vbmi);
        QVERIFY(word & bit(CPU_FEATURE_SSSE3)); // untouched by the register state
        QVERIFY(word & bit(CPU_FEATURE_SSE2));
    }

    void disabledByName_data()
    {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QList<int>>("cleared");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("avx2 clears avx too") << QByteArray("avx2") << QList<int>{CPU_FEATURE_AVX2, CPU_FEATURE_AVX}
                                             << QList<int>{CPU_FEATURE_SSSE3, CPU_FEATURE_AVX512F};
        QTest::newRow("avx keeps avx2") << QByteArray("avx") << QList<int>{CPU_FEATURE_AVX}
                                        << QList<int>{CPU_FEATURE_AVX2, CPU_FEATURE_AVX512F};
        QTest::newRow("avx512f clears avx") << QByteArray("avx512f") << QList<int>{CPU_FEATURE_AVX512F, CPU_FEATURE_AVX}
                                            << QList<int>{CPU_FEATURE_AVX2, CPU_FEATURE_AVX512BW};
        QTest::newRow("two names") << QByteArray("sse4.1 ssse3")
                                   << QList<int>{CPU_FEATURE_SSE4_1, CPU_FEATURE_SSSE3}
                                   << QList<int>{CPU_FEATURE_SSE4_2, CPU_FEATURE_SSE3};
        QTest::newRow("a beginning alone clears nothing") << QByteArray("sse4")
                                                          << QList<int>{}
                                                          << QList<int>{CPU_FEATURE_SSE4_1, CPU_FEATURE_SSE4_2};
    }
    void disabledByName()
    {
        QFETCH(QByteArray, names);
        QFETCH(QList<int>, cleared);
        QFETCH(QList<int>, kept);
        const quint64 word = rkComputeCpuFeatures(7, LEAF1, LEAF7_EBX, LEAF7_ECX, 0xE7, names);
        for (int number : cleared)
            QVERIFY2(!(word & bit(number)), rkCpuFeatureName(number));
        for (int number : kept)
            QVERIFY2(word & bit(number), rkCpuFeatureName(number));
        // Bits without a name go whenever the variable is set.
        QVERIFY(!(word & bit(3)));
        QVERIFY(rkComputeCpuFeatures(7, LEAF1 | 8u, LEAF7_EBX, LEAF7_ECX, 0xE7, QByteArray()) & bit(3));
    }

    void detectionOnThisProcessor()
    {
        rkDetectCpuFeatures();
        QVERIFY(rkCpuHasFeature(CPU_FEATURE_DETECTED));
        QVERIFY(rkCpuHasFeature(CPU_FEATURE_SSE2));
        // The framework reads the same processor.
        QCOMPARE(rkCpuHasFeature(CPU_FEATURE_SSSE3), bool(__builtin_cpu_supports("ssse3")));
        QCOMPARE(rkCpuHasFeature(CPU_FEATURE_AVX2), bool(__builtin_cpu_supports("avx2")));
        QCOMPARE(rkCpuHasFeature(CPU_FEATURE_SSE4_1), bool(__builtin_cpu_supports("sse4.1")));
    }

    void environmentTurnsFeaturesOff()
    {
        {
            DisabledFeatures off("avx2");
            QVERIFY(!rkCpuHasFeature(CPU_FEATURE_AVX2));
            QVERIFY(!rkCpuHasFeature(CPU_FEATURE_AVX));
            QVERIFY(rkCpuHasFeature(CPU_FEATURE_DETECTED));
            QVERIFY(!rkCPUFeaturesList().contains(" avx2"));
        }
        {
            DisabledFeatures off("sse4.1 ssse3");
            QVERIFY(!rkCpuHasFeature(CPU_FEATURE_SSE4_1));
            QVERIFY(!rkCpuHasFeature(CPU_FEATURE_SSSE3));
        }
        QCOMPARE(rkCpuHasFeature(CPU_FEATURE_SSSE3), bool(__builtin_cpu_supports("ssse3")));
    }

    void list()
    {
        rkDetectCpuFeatures();
        const QStringList features = rkCPUFeaturesList();
        QVERIFY(features.contains(" sse2[required]"));
        for (const QString& feature : features) {
            QVERIFY(feature.startsWith(' '));
            QVERIFY(feature.size() > 1);
        }
        QCOMPARE(RkPlatformIndependent::instance()->processorFeatures(), features.join(' '));
    }

    void dump()
    {
        QProcess child;
        startChild(child, "dump");
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromLatin1(child.readAllStandardOutput());
        const QString expected = "Processor features: " + rkCPUFeaturesList().join(QString()) + "\n";
        QVERIFY2(output.contains(expected), qPrintable(output));
        QVERIFY(output.contains("\nProcessor features:  sse"));
    }

    void missingSse2EndsTheProcess()
    {
        QProcess child;
        startChild(child, "sse2");
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        // The fatal message reaches the test framework's log on the standard output.
        const QByteArray errors = child.readAllStandardError() + child.readAllStandardOutput();
        QVERIFY2(errors.contains("Incompatible processor. This Zep build requires the following features:\n    sse2\n"),
                 errors.constData());
        QVERIFY2(errors.contains("Aborted. Incompatible processor: missing feature 0x2 - sse2."), errors.constData());
    }

    // Runs only inside the children of the two tests above.
    void childProcess()
    {
        const QByteArray role = qgetenv("RK_SIMD_CHILD");
        if (role.isEmpty())
            QSKIP("runs in the child process only");
        if (role == "dump") {
            rkDumpCPUFeatures();
        } else {
            // Set here rather than in the child's environment, so that only
            // this detection sees it.
            qputenv("QT_NO_CPU_FEATURE", "sse2");
            rkDetectCpuFeatures();
        }
    }
};

RK_REGISTER_TEST(TestRkSimd)
#include "TestRkSimd.moc"
