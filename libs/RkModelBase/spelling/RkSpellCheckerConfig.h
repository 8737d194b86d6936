#pragma once

#include "RkModelBaseExport.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// Which dictionaries are installed and which one the resource configuration
// names (element "hunspell" of the default configuration file).
class RKMODELBASE_EXPORT RkSpellCheckerConfig : public RkXMLConfig, public RkSingleton<RkSpellCheckerConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkSpellCheckerConfig>;

public:
    bool spellCheckingFeatureActive() const;
    QStringList availableHunSpellFiles() const;
    bool useHunSpell() const;
    QString hunSpellDict() const;

protected:
    RkSpellCheckerConfig();
};
