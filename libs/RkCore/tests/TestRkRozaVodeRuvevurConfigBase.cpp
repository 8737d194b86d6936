#include <QTest>

#include "RkResourceFile.h"
#include "RkRozaVodeRuvevurConfigBase.h"
#include "RkTestRegistry.h"

class TestRkRozaVodeRuvevurConfigBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledWithoutConfiguration()
    {
        const QFileInfo file = RkResourceFile(RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG).fileInfo(false, QString());
        if (file.exists())
            QSKIP("a configuration file of the service is installed");
        RkRozaVodeRuvevurConfigBase config;
        QVERIFY(config.isRozaVodeRuvevurEnabled());
    }
};

RK_REGISTER_TEST(TestRkRozaVodeRuvevurConfigBase)
#include "TestRkRozaVodeRuvevurConfigBase.moc"
