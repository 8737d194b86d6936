#pragma once

#include <QObject>

#include "RkCoreExport.h"

class RkControllerAbstract;

// A program mode of the editor: 1 start page, 2 editor, 4 shopping cart, 8 photo prints.
using RkProgramModeID = quint32;

// Base of the editor's program modes; holds the mode's id and its controller.
class RKCORE_EXPORT RkProgramModeAbstract : public QObject
{
    Q_OBJECT
public:
    explicit RkProgramModeAbstract(RkProgramModeID theModeID);

    RkProgramModeID modeID() const;
    // The controller is not owned.
    void setController(RkControllerAbstract* theController);
    RkControllerAbstract* controller() const;

private:
    const RkProgramModeID myModeID;
    RkControllerAbstract* myController = nullptr;
};
