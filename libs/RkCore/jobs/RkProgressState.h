#pragma once

#include <QString>

#include "RkCoreExport.h"

// The progress of a long operation: a label, the steps done and the total.
class RKCORE_EXPORT RkProgressState
{
public:
    RkProgressState(int totalSteps, int currentStep, const QString& label);
    RkProgressState(int totalSteps, const QString& label);
    RkProgressState(const RkProgressState&) = default;
    RkProgressState(RkProgressState&&) = default;
    RkProgressState& operator=(const RkProgressState&) = default;
    RkProgressState& operator=(RkProgressState&&) = default;
    virtual ~RkProgressState();

    const QString& labelText() const { return myLabel; }
    int currentStep() const { return myCurrentStep; }
    int totalSteps() const { return myTotalSteps; }
    void setLabelText(const QString& label) { myLabel = label; }
    void setTotalSteps(int totalSteps) { myTotalSteps = totalSteps; }
    void setCurrentStep(int currentStep) { myCurrentStep = currentStep; }
    void setProgress(int currentStep, int totalSteps);
    void rewind() { myCurrentStep = 0; }

    // Also true for 0 of 0.
    bool allDone() const;
    int percentageDone() const;
    // Going beyond the total turns the state into 0 of 0, shown as a busy bar.
    void increaseProgress(int steps);

private:
    int myTotalSteps;
    int myCurrentStep;
    QString myLabel;
};
