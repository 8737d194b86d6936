#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkProgramConfig.h"
#include "RkTestRegistry.h"

class TestRkProgramConfig : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    bool writeConfig(const QByteArray& content)
    {
        QDir().mkpath(myResources.filePath("config"));
        QFile file(myResources.filePath("config/default.xml"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    // Runs first: the configuration is created here, while its file is missing.
    void missingFileGivesDefaults()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- Could not open config file: .*default\\.xml$"));
        RkProgramConfig* config = RkProgramConfig::instance();
        QCOMPARE(config->programID().id(), 0u);
        QVERIFY(config->programName(1).isEmpty());
        QVERIFY(config->defaultDocumentFont().isEmpty());
        QVERIFY(config->allowSaveLoginData());
    }

    void programNames()
    {
        QVERIFY(writeConfig("<default><programname>Zepworks</programname>"
                            "<vistelloProgramname>Zepworks Fotoschau</vistelloProgramname>"
                            "<defaultDocumentFont family=\"Arezzo\"/>"
                            "<allowSaveLoginData>no</allowSaveLoginData></default>"));
        RkProgramConfig* config = RkProgramConfig::instance();
        config->reload();
        QCOMPARE(config->programName(1), QString("Zepworks"));
        QCOMPARE(config->programName(2), QString("Zepworks Fotoschau"));
        QCOMPARE(config->programName(4), QString("unit-test"));
        QCOMPARE(config->programName(8), QString("rozaVodeRuvevur"));
        QVERIFY(config->programName(32).isEmpty());
        QVERIFY(config->programName(0).isEmpty());
        QVERIFY(!config->allowSaveLoginData());
        QCOMPARE(config->readDefaultDocumentFont(), QString("Arezzo"));
        // The font is read at construction only.
        QVERIFY(config->defaultDocumentFont().isEmpty());

        config->setProgramID(4);
        QCOMPARE(config->programID().id(), 4u);
        QCOMPARE(config->programName(), QString("unit-test"));
        config->setProgramID(1);
        QCOMPARE(config->programName(), QString("Zepworks"));
    }

    void unitTestNameIgnoresFile()
    {
        QVERIFY(writeConfig("<default><programname>unit</programname></default>"));
        RkProgramConfig::instance()->reload();
        QCOMPARE(RkProgramConfig::instance()->programName(4), QString("unit-test"));
        QVERIFY(RkProgramConfig::instance()->allowSaveLoginData());
    }
};

RK_REGISTER_TEST(TestRkProgramConfig)
#include "TestRkProgramConfig.moc"
