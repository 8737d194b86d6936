#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

// The test classes of one test program, by name; each test class file
// registers itself with RK_REGISTER_TEST(ClassName).
//
// The program treats itself as a unit-test run when its file name ends with
// "Test" (shipped resources only, its own settings file, no dialogs). Classes
// that check what the real program does register with
// RK_REGISTER_TEST_AS_PROGRAM: they run from a copy of the test program whose
// name does not end that way.
class RkTestRegistry
{
public:
    using Factory = std::function<QObject*()>;
    static QMap<QString, Factory>& tests();
    static QSet<QString>& runAsProgram();
    static bool add(const QString& name, Factory factory, bool asProgram = false);
};

#define RK_REGISTER_TEST(Class) \
    static const bool rkTestRegistered_##Class = \
        RkTestRegistry::add(QStringLiteral(#Class), [] { return static_cast<QObject*>(new Class); });

#define RK_REGISTER_TEST_AS_PROGRAM(Class) \
    static const bool rkTestRegistered_##Class = \
        RkTestRegistry::add(QStringLiteral(#Class), [] { return static_cast<QObject*>(new Class); }, true);
