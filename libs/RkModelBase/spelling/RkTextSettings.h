#pragma once

#include "RkModelBaseExport.h"
#include "RkSettings.h"

// The user's spell-checking settings: the switch and the dictionary file,
// with a suppression that a running job may set without touching the store.
class RKMODELBASE_EXPORT RkTextSettings : public RkSettings
{
    Q_OBJECT

public:
    static RkTextSettings* instance();

    bool spellChecking() const { return !myForceSuppress && mySpellChecking; }
    bool setSpellChecking(bool on);
    QString spellCheckingDictionary() const { return myDictionary; }
    void setSpellCheckingDictionary(const QString& path) { myDictionary = path; }
    void setForceSuppressSpellChecking(bool suppress) { myForceSuppress = suppress; }
    bool isCurrentDictionaryValid() const;
    QString defaultDictionary() const;

    bool findDictionary();
    void loadSettings();
    void saveSettings();

protected:
    RkTextSettings() = default;

private:
    bool mySpellChecking = true;
    QString myDictionary;
    bool myForceSuppress = false;
};
