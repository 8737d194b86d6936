#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkProgramID.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// Which program runs, with a few values of the program's configuration file
// (the resource file of kind "default").
class RKCORE_EXPORT RkProgramConfig : public RkXMLConfig, public RkSingleton<RkProgramConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkProgramConfig>;

public:
    // Set once, right after the application object exists.
    void setProgramID(RkProgramID theProgramID);
    RkProgramID programID() const;

    QString programName(RkProgramID theProgramID) const;
    QString programName() const;

    // The font family of new documents, read once at construction.
    QString defaultDocumentFont() const;
    QString readDefaultDocumentFont() const;
    // Read anew at every call.
    bool allowSaveLoginData() const;

private:
    RkProgramConfig();

    RkProgramID myProgramID;
    QString myDefaultDocumentFont;
};
