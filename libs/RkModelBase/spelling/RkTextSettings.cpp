#include "RkTextSettings.h"

#include <QFileInfo>
#include <QRecursiveMutex>
#include <atomic>

#include "RkDirectoryConfig.h"
#include "RkSettingsLock.h"
#include "RkSpellCheckerConfig.h"

namespace {
const QString SPELL_CHECKER = QStringLiteral("spellChecker");
const QString DICTIONARY = QStringLiteral("spellCheckingDictionaryUTF8");
} // namespace

RkTextSettings* RkTextSettings::instance()
{
    // Spell checks run off the main thread too: creation is locked. The lock
    // is recursive and the object is published before it loads, because
    // loading asks the spell checker configuration, which asks back here.
    static std::atomic<RkTextSettings*> theInstance{nullptr};
    static QRecursiveMutex theMutex;
    if (RkTextSettings* existing = theInstance.load(std::memory_order_acquire))
        return existing;
    QMutexLocker lock(&theMutex);
    static RkTextSettings* inCreation = nullptr;
    if (RkTextSettings* existing = theInstance.load(std::memory_order_relaxed))
        return existing;
    if (inCreation)
        return inCreation; // the same thread, while loading
    inCreation = new RkTextSettings;
    inCreation->loadSettings();
    theInstance.store(inCreation, std::memory_order_release);
    return inCreation;
}

bool RkTextSettings::isCurrentDictionaryValid() const
{
    return !myDictionary.isEmpty() && QFileInfo::exists(myDictionary);
}

QString RkTextSettings::defaultDictionary() const
{
    return RkDirectoryConfig::instance()->resource(
        QStringLiteral("international/%1.dic").arg(RkSpellCheckerConfig::instance()->hunSpellDict()));
}

bool RkTextSettings::findDictionary()
{
    if (isCurrentDictionaryValid())
        return true;
    myDictionary = defaultDictionary();
    if (isCurrentDictionaryValid())
        return true;
    qWarning() << "Keine gültigen Wörterbuchdateien gefunden.";
    return false;
}

bool RkTextSettings::setSpellChecking(bool on)
{
    mySpellChecking = on;
    const bool found = findDictionary();
    if (mySpellChecking && !found)
        mySpellChecking = false;
    return found;
}

void RkTextSettings::loadSettings()
{
    RkSettingsLock lock;
    myDictionary = value(DICTIONARY, QString(), false);
    if (doesEntryExist(SPELL_CHECKER)) {
        mySpellChecking = readBoolEntry(SPELL_CHECKER, true, false);
        const bool found = findDictionary();
        if (mySpellChecking && !found) {
            mySpellChecking = false;
            writeEntry(SPELL_CHECKER, false, false);
        }
    } else {
        mySpellChecking = RkSpellCheckerConfig::instance()->useHunSpell() ? findDictionary() : false;
        writeEntry(SPELL_CHECKER, mySpellChecking, false);
    }
}

void RkTextSettings::saveSettings()
{
    RkSettingsLock lock;
    writeEntry(SPELL_CHECKER, mySpellChecking, false);
    const QString defaultPath = QFileInfo(defaultDictionary()).canonicalFilePath();
    const QString currentPath = QFileInfo(myDictionary).canonicalFilePath();
    if (defaultPath == currentPath)
        deleteEntry(DICTIONARY);
    else
        writeEntry(DICTIONARY, myDictionary, false);
}
