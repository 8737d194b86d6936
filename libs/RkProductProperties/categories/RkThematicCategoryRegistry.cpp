#include "RkThematicCategoryRegistry.h"

#include <QStringList>

#include "RkLocaleAndTranslationManager.h"
#include "RkThematicCategoryTranslationRegistry.h"

namespace {
const QStringList& internalCategoryNames()
{
    static const QStringList names{QStringLiteral("InterneRahmen"), QStringLiteral("InterneMasken")};
    return names;
}

QString translated(const QString& text)
{
    return RkThematicCategoryTranslationRegistry::instance()->translate(
        text, RkLocaleAndTranslationManager::instance()->locale());
}
} // namespace

RkThematicCategoryRegistry::RkThematicCategoryRegistry()
{
    myInternalNames.reserve(1000);
    myVisibleNames.reserve(1000);
    myKeysByInternalName.reserve(1000);
}

int RkThematicCategoryRegistry::key(const QString& text)
{
    QMutexLocker lock(&myMutex);
    const QString lower = text.toLower();
    auto it = myKeysByInternalName.constFind(lower);
    if (it != myKeysByInternalName.constEnd())
        return it.value();
    it = myKeysByVisibleName.constFind(lower);
    if (it != myKeysByVisibleName.constEnd())
        return it.value();
    const QString visible = translated(text);
    const QString lowerVisible = visible.toLower();
    const int newKey = generateKey(lowerVisible);
    myInternalNames.insert(newKey, text);
    myVisibleNames.insert(newKey, visible);
    myKeysByInternalName.insert(lower, newKey);
    myKeysByVisibleName.insert(lowerVisible, newKey);
    return newKey;
}

int RkThematicCategoryRegistry::generateKey(const QString& lowerVisibleName)
{
    if (!lowerVisibleName.isEmpty()) {
        const auto it = myKeysByVisibleName.constFind(lowerVisibleName);
        if (it != myKeysByVisibleName.constEnd()
            && !internalCategoryNames().contains(myInternalNames.value(it.value())))
            return it.value();
    }
    return myNextKey++;
}

QString RkThematicCategoryRegistry::internalName(int key) const
{
    QMutexLocker lock(&myMutex);
    return myInternalNames.value(key);
}

QString RkThematicCategoryRegistry::visibleName(int key) const
{
    QMutexLocker lock(&myMutex);
    return myVisibleNames.value(key);
}

void RkThematicCategoryRegistry::setVisibleName(int key, const QString& text)
{
    const QString name = text.isEmpty() ? translated(internalName(key)) : text;
    QMutexLocker lock(&myMutex);
    myVisibleNames.insert(key, name);
}
