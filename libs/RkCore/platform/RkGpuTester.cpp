#include "RkGpuTester.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>

#include "RkBasisSettings.h"
#include "RkPlatformIndependent.h"

void RkGpuTester::testGpu()
{
    const QString program = RkPlatformIndependent::instance()->applicationDirPath() + QStringLiteral("/gpuprobe");
    QStringList answer;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(program, QStringList());
    if (!probe.waitForStarted(30000)) {
        qWarning().noquote() << QStringLiteral("unable to start:") << program;
        answer << QStringLiteral("[GPUProbe program not found]");
    } else {
        const bool healthy = probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit;
        answer = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (!healthy)
            answer << QStringLiteral("[GPUProbe crashing]");
        else if (answer.isEmpty())
            answer << QStringLiteral("[GPUProbe No Result]");
    }
    RkBasisSettings::instance()->setGpuInfo(answer.join(u','));
}

void RkGpuTester::testGpuIfUntested()
{
    if (RkBasisSettings::instance()->gpuInfo().isEmpty() && !RkPlatformIndependent::instance()->runningInSandbox())
        testGpu();
}
