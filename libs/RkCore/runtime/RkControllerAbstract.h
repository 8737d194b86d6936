#pragma once

#include <QObject>

#include "RkCoreExport.h"

class RkProgramModeAbstract;

// The base of the controllers that belong to the program modes (start page,
// editor, shopping cart, photo prints).
class RKCORE_EXPORT RkControllerAbstract : public QObject
{
    Q_OBJECT

public:
    explicit RkControllerAbstract(QObject* parent = nullptr);
    ~RkControllerAbstract() override;

    // Whether the owning program mode may be entered.
    virtual bool checkEnterCondition() = 0;
    // Whether the owning program mode may be left for the mode next.
    virtual bool checkLeaveCondition(RkProgramModeAbstract* next) = 0;
    virtual void prepareModus() = 0;
    // Runs when the owning mode is left; nothing to do here.
    virtual void finishModus();
};
