#include "RkRozaVodeRuvevurConfigBase.h"

#include "RkResourceFile.h"

RkRozaVodeRuvevurConfigBase::RkRozaVodeRuvevurConfigBase()
    : RkXMLConfig(RkResourceFile(RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG), true)
{
}

bool RkRozaVodeRuvevurConfigBase::isRozaVodeRuvevurEnabled() const
{
    return getBoolAttributeOfNode(QStringLiteral("suggestion"), QStringLiteral("enableRozaVodeRuvevur"), true);
}
