#pragma once

#include "RkModelBaseExport.h"

// The span of one misspelt word in a text, in characters.
class RKMODELBASE_EXPORT RkSpellCheckerPosition
{
public:
    RkSpellCheckerPosition(int start = -1, int length = 0) : myStart(start), myLength(length) {}
    virtual ~RkSpellCheckerPosition() = default;
    RkSpellCheckerPosition(const RkSpellCheckerPosition&) = default;
    RkSpellCheckerPosition& operator=(const RkSpellCheckerPosition&) = default;

    int start() const { return myStart; }
    int length() const { return myLength; }
    bool isValid() const { return myStart >= 0 && myLength > 0; }
    // The position just behind the word still counts as inside.
    bool contains(int position) const { return myStart <= position && position <= myStart + myLength; }
    bool operator==(const RkSpellCheckerPosition& other) const
    {
        return myStart == other.myStart && myLength == other.myLength;
    }

private:
    int myStart;
    int myLength;
};
