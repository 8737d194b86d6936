#include "RkProgramConfig.h"

RkProgramConfig::RkProgramConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_DEFAULT), true)
{
    myDefaultDocumentFont = readDefaultDocumentFont();
}

void RkProgramConfig::setProgramID(RkProgramID theProgramID)
{
    myProgramID = theProgramID;
}

RkProgramID RkProgramConfig::programID() const
{
    return myProgramID;
}

QString RkProgramConfig::programName(RkProgramID theProgramID) const
{
    switch (theProgramID.id()) {
    case 1:
        return findNode(QStringLiteral("programname"), QString());
    case 2:
        return findNode(QStringLiteral("vistelloProgramname"), QString());
    case 4:
        return QStringLiteral("unit-test");
    case 8:
        return QStringLiteral("rozaVodeRuvevur");
    default:
        return QString();
    }
}

QString RkProgramConfig::programName() const
{
    return programName(myProgramID);
}

QString RkProgramConfig::defaultDocumentFont() const
{
    return myDefaultDocumentFont;
}

QString RkProgramConfig::readDefaultDocumentFont() const
{
    return getAttributeOfNode(QStringLiteral("defaultDocumentFont"), QStringLiteral("family"), QString());
}

bool RkProgramConfig::allowSaveLoginData() const
{
    return getBoolValueOfElement(QStringLiteral("allowSaveLoginData"), true);
}
