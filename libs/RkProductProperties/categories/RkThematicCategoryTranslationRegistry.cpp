#include "RkThematicCategoryTranslationRegistry.h"

#include <QDomDocument>

#include "RkBasisSettings.h"
#include "RkDirectoryConfig.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkThematicCategory.h"
#include "RkThematicCategorySet.h"
#include "RkXMLLoader.h"

RkThematicCategoryTranslationRegistry::RkThematicCategoryTranslationRegistry()
    : RkXMLBasedRegistry(QStringLiteral("ts"), true)
{
    init();
}

RkThematicCategoryTranslationRegistry::~RkThematicCategoryTranslationRegistry() = default;

QString RkThematicCategoryTranslationRegistry::translate(const QString& text, const QLocale& locale) const
{
    return translation(text, locale);
}

QString RkThematicCategoryTranslationRegistry::translation(const QString& text, const QLocale& locale) const
{
    QReadLocker lock(&myLock);
    QString simplified = text.simplified();
    const auto own = myTranslations.constFind(locale.name());
    if (own != myTranslations.constEnd()) {
        auto it = own->constFind(simplified);
        if (it != own->constEnd())
            return it.value();
        simplified.remove(QStringLiteral("_metallic"));
        it = own->constFind(simplified);
        if (it != own->constEnd())
            return it.value();
    }
    const auto language = myTranslations.constFind(QLocale(locale.language()).name());
    if (language != myTranslations.constEnd()) {
        const auto it = language->constFind(simplified);
        if (it != language->constEnd())
            return it.value();
    }
    return text;
}

void RkThematicCategoryTranslationRegistry::addTranslations(const QString& localeName,
                                                             const QHash<QString, QString>& table)
{
    QWriteLocker lock(&myLock);
    QHash<QString, QString>& target = myTranslations[localeName];
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        target.insert(it.key(), it.value());
}

bool RkThematicCategoryTranslationRegistry::parseXML(const QDomElement& element)
{
    if (element.tagName() != QStringLiteral("TS")) {
        qWarning() << "No TS element at beginning.";
        return false;
    }
    const QString language = element.attribute(QStringLiteral("language"));
    if (language.isEmpty()) {
        qWarning() << "No language attribute.";
        return false;
    }
    const QDomElement context = element.firstChildElement(QStringLiteral("context"));
    if (context.isNull()) {
        qWarning() << "No contextElement element after TS.";
        return false;
    }
    QHash<QString, QString> table;
    for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("message"))) {
        const QDomElement source = message.firstChildElement(QStringLiteral("source"));
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (source.isNull() || translation.isNull() || translation.text().isEmpty())
            continue;
        table.insert(source.text().simplified(), translation.text());
    }
    addTranslations(QLocale(language).name(), table);
    return true;
}

bool RkThematicCategoryTranslationRegistry::parseXML(const QFileInfo& file, bool)
{
    return parseXML(RkXMLLoader::loadDocumentElement(file));
}

bool RkThematicCategoryTranslationRegistry::initFromZIP()
{
    const QByteArray content = RkLocaleAndTranslationManager::instance()->thematicTranslations();
    if (content.isEmpty())
        return false;
    QDomDocument document;
    if (!document.setContent(content))
        return false;
    return parseXML(document.documentElement());
}

void RkThematicCategoryTranslationRegistry::init()
{
    if (RkLocaleAndTranslationManager::instance()->languageChanged() && initFromZIP())
        return;
    RkXMLBasedRegistry::init();
}

QStringList RkThematicCategoryTranslationRegistry::nameFilter() const
{
    static const QString language = RkLocaleAndTranslationManager::instance()->languageCode();
    return {QStringLiteral("*_") + language + QStringLiteral("_*.") + fileSuffix()};
}

QList<QDir> RkThematicCategoryTranslationRegistry::supervisedDirectories() const
{
    return RkDirectoryConfig::instance()->allVurerOdeThematicTranslationsDirectories();
}

QString RkThematicCategoryTranslationRegistry::humanReadable(const RkThematicCategory& category) const
{
    // The visible name is read before this registry's lock is taken: the
    // category registry calls into this one under its own lock.
    const QString visible = category.visibleName();
    QString text = translate(visible, RkLocaleAndTranslationManager::instance()->locale());
    if (RkBasisSettings::instance()->hasRunOption(PROGRAM_OPTION_MASTER_MODE))
        text += QStringLiteral(" (%1)").arg(visible);
    return text;
}

QStringList RkThematicCategoryTranslationRegistry::toVisibleStringList(const RkThematicCategorySet& set) const
{
    QStringList names;
    for (const RkThematicCategory& category : set)
        names.append(humanReadable(category));
    return names;
}
