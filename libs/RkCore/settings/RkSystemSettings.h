#pragma once

#include <QObject>
#include <QRecursiveMutex>
#include <QSettings>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Owner of the one settings store that all programs of the system share, and
// of the settings lock that serialises every sequence of calls on it (open
// groups are state of the shared store object).
class RKCORE_EXPORT RkSystemSettings : public QObject, public RkSingleton<RkSystemSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkSystemSettings>;

public:
    ~RkSystemSettings() override;

    void setupInstance() override {}

    // Takes the settings lock, waiting as long as needed; recursive.
    void startSettings();
    // Releases the settings lock once.
    void endSettings();
    QSettings* settings() const;

    // The store's application name for an executable of the given base name:
    // test executables ("...Test") get a store of their own.
    static QString applicationNameFor(const QString& baseName);
    // Organisation and application of the sandboxed variant.
    static QString sandboxOrganisation();
    static QString sandboxApplication();
    // Takes the key that enciphers stored secrets from the store's entry
    // "desKey" when it holds one; without it the built-in default stays.
    static void applyCryptoKey(const QSettings& store);

private:
    RkSystemSettings();

    QRecursiveMutex mySettingsLock;
    QSettings* mySettings = nullptr;
};
