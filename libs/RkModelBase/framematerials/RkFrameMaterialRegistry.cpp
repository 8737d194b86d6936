#include "RkFrameMaterialRegistry.h"

#include "RkDirectoryConfig.h"
#include "RkXMLLoader.h"

RkFrameMaterialRegistry::RkFrameMaterialRegistry()
{
    initMaterials();
}

RkFrameMaterialRegistry::RkFrameMaterialRegistry(const QFileInfo& file)
{
    readMaterials(file);
}

RkFrameMaterialRegistry::~RkFrameMaterialRegistry() = default;

QFileInfo RkFrameMaterialRegistry::resourceFile()
{
    return RkDirectoryConfig::instance()->vurerOdeCategorieFile(QStringLiteral("framematerials.xml"), false);
}

void RkFrameMaterialRegistry::initMaterials()
{
    readMaterials(resourceFile());
}

void RkFrameMaterialRegistry::readMaterials(const QFileInfo& file)
{
    const QDomElement root = RkXMLLoader::loadDocumentElement(file);
    for (QDomElement element = root.firstChildElement(QStringLiteral("material")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("material"))) {
        const RkFrameMaterialConfig config(element, file);
        myConfigs.insert(config.material().value(), config);
    }
}

RkFrameMaterialConfig RkFrameMaterialRegistry::config(RkFrameMaterialEnum material) const
{
    return myConfigs.value(material, RkFrameMaterialConfig());
}
