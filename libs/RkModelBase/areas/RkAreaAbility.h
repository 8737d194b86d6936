#pragma once

#include <QString>

#include "RkAreaType.h"
#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkAreaAbilityEnum : int {
    ABILITY_NONE = 0x0,
    ABILITY_RESIZE_PROPORTIONAL = 0x1,
    ABILITY_RESIZE_ANTI_PROPORTIONAL = 0x2,
    ABILITY_RESIZE_KEEP_PROPORTION = 0x4,
    ABILITY_MOVE = 0x8,
    ABILITY_ROTATE = 0x10,
    ABILITY_CREATE_AREA = 0x20,
    ABILITY_REMOVE = 0x40,
    ABILITY_COPY = 0x80,
    ABILITY_HAVE_BORDER = 0x100,
    ABILITY_HAVE_SHADOW = 0x200,
    ABILITY_ALLOWS_CONTENT_SWAP = 0x400,
    ABILITY_ABO = 0x800,
    ABILITY_RAK = 0x1000,
    ABILITY_HAVE_PASSEPARTOUT = 0x2000,
    ABILITY_IS_NAILED_TO_SPINE = 0x4000,
    ABILITY_ROTATE_CONTENT = 0x8000,
    ABILITY_HAVE_TRANSPARENCY = 0x10000,
    ABILITY_HAVE_SHAPE = 0x20000,
    ABILITY_HAVE_SPOT_COLOR = 0x40000,
    ABILITY_ENABLE_CONTENT_CHANGE = 0x200000,
    ABILITY_HAVE_TEXTART = 0x400000,
    // Every ability except the spine marker: an area without restrictions.
    ABILITY_ALL = 0x67BFFF,
};

// What the user may do with an area, and which decorations it may carry.
class RKMODELBASE_EXPORT RkAreaAbility : public RkEnumWrapper<RkAreaAbilityEnum>
{
public:
    RkAreaAbility(RkAreaAbilityEnum value = ABILITY_NONE);
    explicit RkAreaAbility(const QString& text);

    bool resizable() const;
    bool resizeProportional() const;
    bool resizeOnlyProportional() const;
    bool rotatable() const { return matches(ABILITY_ROTATE); }
    bool movable() const { return matches(ABILITY_MOVE); }
    bool deletable() const { return matches(ABILITY_REMOVE); }
    bool canCopy() const { return matches(ABILITY_COPY); }
    bool borderAvailable() const { return matches(ABILITY_HAVE_BORDER); }
    bool shadowAvailable() const { return matches(ABILITY_HAVE_SHADOW); }
    bool passepartoutAvailable() const { return matches(ABILITY_HAVE_PASSEPARTOUT); }

    // The abilities this set lacks, within the full set.
    RkAreaAbility inverted() const;

    static RkAreaAbility build(bool border, bool shadow);
    // The default set of an area kind.
    static RkAreaAbility build(const RkAreaType& type);
    static bool could(const RkAreaType& type, const RkAreaAbility& abilities);

    void fillTable(Table* table) const override;
};
