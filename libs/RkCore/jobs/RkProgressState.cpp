#include "RkProgressState.h"

#include <cmath>

RkProgressState::RkProgressState(int totalSteps, int currentStep, const QString& label)
    : myTotalSteps(totalSteps), myCurrentStep(currentStep), myLabel(label)
{
}

RkProgressState::RkProgressState(int totalSteps, const QString& label) : RkProgressState(totalSteps, 0, label) {}

RkProgressState::~RkProgressState() = default;

void RkProgressState::setProgress(int currentStep, int totalSteps)
{
    myCurrentStep = currentStep;
    myTotalSteps = totalSteps;
}

bool RkProgressState::allDone() const
{
    return myCurrentStep == myTotalSteps;
}

int RkProgressState::percentageDone() const
{
    if (myTotalSteps == 0)
        return 100;
    return int(std::lround(double(myCurrentStep) * 100.0 / double(myTotalSteps)));
}

void RkProgressState::increaseProgress(int steps)
{
    const qint64 sum = qint64(myCurrentStep) + steps;
    if (sum > myTotalSteps) {
        myCurrentStep = 0;
        myTotalSteps = 0;
    } else {
        myCurrentStep = int(sum);
    }
}
