#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

// The test classes of one test program, by name; each test class file
// registers itself with RK_REGISTER_TEST(ClassName).
class RkTestRegistry
{
public:
    using Factory = std::function<QObject*()>;
    static QMap<QString, Factory>& tests();
    static bool add(const QString& name, Factory factory);
};

#define RK_REGISTER_TEST(Class) \
    static const bool rkTestRegistered_##Class = \
        RkTestRegistry::add(QStringLiteral(#Class), [] { return static_cast<QObject*>(new Class); });
