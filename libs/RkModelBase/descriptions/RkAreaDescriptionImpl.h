#pragma once

#include <QSharedData>
#include <QString>

#include "RkAreaAbility.h"
#include "RkAreaCreationRule.h"
#include "RkAreaDecoration.h"
#include "RkImageFXs.h"
#include "RkRotatedRect.h"

// The shared data of an area description.
class RKMODELBASE_EXPORT RkAreaDescriptionImpl : public QSharedData
{
public:
    virtual ~RkAreaDescriptionImpl() = default;

    RkRotatedRect myRotatedRect;
    bool myNormalized = false;
    bool myBackgroundContent = false;
    RkAreaDecoration myDecoration;
    RkImageFXs myImageFx;
    RkAreaCreationRule myCreationRule = 30;
    RkAreaAbility myAbilities = ABILITY_ALL;
    QString myAreaId;
};
