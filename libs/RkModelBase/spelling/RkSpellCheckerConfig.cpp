#include "RkSpellCheckerConfig.h"

#include <QDir>

#include "RkDirectoryConfig.h"
#include "RkTextSettings.h"

namespace {
const QString HUNSPELL = QStringLiteral("hunspell");
}

RkSpellCheckerConfig::RkSpellCheckerConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_DEFAULT), true) {}

bool RkSpellCheckerConfig::spellCheckingFeatureActive() const
{
    return getBoolAttributeOfNode(HUNSPELL, QStringLiteral("enabled"), true);
}

QStringList RkSpellCheckerConfig::availableHunSpellFiles() const
{
    const QDir folder(RkDirectoryConfig::instance()->resource(QStringLiteral("international/")));
    QStringList entries;
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name))
        entries.append(file.absoluteFilePath());
    const QString configured = RkTextSettings::instance()->spellCheckingDictionary();
    entries.append(!configured.isEmpty() && QFileInfo(configured).isFile() ? configured : QString());
    QStringList names;
    for (const QString& entry : std::as_const(entries)) {
        const QFileInfo file(entry);
        if (file.baseName().startsWith(QLatin1String("hyph")))
            continue;
        names.append(file.completeBaseName());
    }
    return names;
}

bool RkSpellCheckerConfig::useHunSpell() const
{
    return spellCheckingFeatureActive() && !availableHunSpellFiles().isEmpty();
}

QString RkSpellCheckerConfig::hunSpellDict() const
{
    const QString dict = getAttributeOfNode(HUNSPELL, QStringLiteral("dict"), QString());
    if (!dict.isEmpty())
        return dict;
    const QStringList files = availableHunSpellFiles();
    return files.isEmpty() ? QString() : files.first();
}
