#include <QTest>

#include "RkCoreInitializer.h"
#include "RkInitializer.h"
#include "RkTestRegistry.h"

namespace {
class Recorder : public RkInitializerAbstract
{
public:
    Recorder(QString name, QStringList* log) : myName(std::move(name)), myLog(log) {}
    void addCommandLineOptionHandlers(RkCommandLineParserAbstract*) override { myLog->append("options " + myName); }
    void setup(RkInitializerOption option) override { myLog->append(QStringLiteral("setup %1 %2").arg(myName).arg(option)); }
    void teardown() override { myLog->append("teardown " + myName); }

private:
    QString myName;
    QStringList* myLog;
};
} // namespace

class TestRkInitializer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coreRegistersFirst()
    {
        const auto registered = RkInitializer::instance()->registeredInitializers();
        QVERIFY(!registered.isEmpty());
        QVERIFY(dynamic_cast<RkCoreInitializer*>(registered.first()));
    }

    void setupInOrderTeardownReversed()
    {
        RkInitializer registry; // a private registry, not the process-wide one
        QStringList log;
        Recorder a("A", &log), b("B", &log), c("C", &log);
        registry.registerInitializer(&a);
        registry.registerInitializer(&b);
        registry.registerInitializer(&c);

        registry.addCommandLineOptionHandlers(nullptr);
        QTest::ignoreMessage(QtInfoMsg, "Initializer done. There were no unexpected errors.");
        registry.setup(15);
        registry.teardown();
        QCOMPARE(log, QStringList({"options A", "options B", "options C", "setup A 15", "setup B 15",
                                   "setup C 15", "teardown C", "teardown B", "teardown A"}));
    }

    void emptyRegistryOnlyReports()
    {
        RkInitializer registry;
        QTest::ignoreMessage(QtInfoMsg, "Initializer done. There were no unexpected errors.");
        registry.setup(0);
        registry.teardown();
    }
};

RK_REGISTER_TEST(TestRkInitializer)
#include "TestRkInitializer.moc"
