#include "RkProgramModeAbstract.h"

RkProgramModeAbstract::RkProgramModeAbstract(RkProgramModeID theModeID) : QObject(nullptr), myModeID(theModeID) {}

RkProgramModeID RkProgramModeAbstract::modeID() const
{
    return myModeID;
}

void RkProgramModeAbstract::setController(RkControllerAbstract* theController)
{
    myController = theController;
}

RkControllerAbstract* RkProgramModeAbstract::controller() const
{
    return myController;
}
