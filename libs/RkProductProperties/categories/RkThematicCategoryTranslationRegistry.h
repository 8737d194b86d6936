#pragma once

#include <QDomElement>
#include <QHash>
#include <QLocale>
#include <QReadWriteLock>
#include <QStringList>

#include "RkProductPropertiesExport.h"
#include "RkSingleton.h"
#include "RkXMLBasedRegistry.h"

class RkThematicCategory;
class RkThematicCategorySet;

// Translations of thematic category names, read from translation files of the
// Qt Linguist TS format.
class RKPRODUCTPROPERTIES_EXPORT RkThematicCategoryTranslationRegistry
    : public RkXMLBasedRegistry,
      public RkSingleton<RkThematicCategoryTranslationRegistry>
{
    Q_OBJECT
    friend class RkSingleton<RkThematicCategoryTranslationRegistry>;

public:
    ~RkThematicCategoryTranslationRegistry() override;

    QString translate(const QString& text, const QLocale& locale) const;
    QString translation(const QString& text, const QLocale& locale) const;
    void addTranslations(const QString& localeName, const QHash<QString, QString>& table);
    bool parseXML(const QDomElement& element);
    bool initFromZIP();
    QString humanReadable(const RkThematicCategory& category) const;
    QStringList toVisibleStringList(const RkThematicCategorySet& set) const;

    void init() override;
    bool parseXML(const QFileInfo& file, bool changed) override;
    QStringList nameFilter() const override;
    QList<QDir> supervisedDirectories() const override;

protected:
    RkThematicCategoryTranslationRegistry();

private:
    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
    QHash<QString, QHash<QString, QString>> myTranslations;
};
