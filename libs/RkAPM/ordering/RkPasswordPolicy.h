#pragma once

#include <QDomElement>

#include "RkAPMExport.h"

// The retail partner's rules for customer passwords: the minimum length and
// the scores rated yellow and green.
class RKAPM_EXPORT RkPasswordPolicy
{
public:
    RkPasswordPolicy() = default;
    // The "password_policy" element.
    explicit RkPasswordPolicy(const QDomElement& element);
    virtual ~RkPasswordPolicy() = default;
    RkPasswordPolicy(const RkPasswordPolicy&) = default;
    RkPasswordPolicy& operator=(const RkPasswordPolicy&) = default;

    int minPasswordLength() const { return myMinPasswordLength; }
    int pointsForYellow() const { return myPointsForYellow; }
    int pointsForGreen() const { return myPointsForGreen; }

private:
    int myMinPasswordLength = 8;
    int myPointsForYellow = 4;
    int myPointsForGreen = 8;
};
