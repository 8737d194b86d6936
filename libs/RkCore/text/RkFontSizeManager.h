#pragma once

#include <QList>

#include "RkCoreExport.h"
#include "RkIntRange.h"
#include "RkSingleton.h"

// The font sizes that the text editors offer, with the steps by which a
// font size is enlarged or reduced.
class RKCORE_EXPORT RkFontSizeManager : public RkSingleton<RkFontSizeManager>
{
    friend class RkSingleton<RkFontSizeManager>;

public:
    virtual ~RkFontSizeManager() = default;

    // Ascending, without repeats.
    QList<int> defaultFontSizes();
    RkIntRange fontSizeRange() const;
    int increase(int size) const;
    int decrease(int size) const;
    QList<int> removeDuplicates(const QList<int>& sizes) const;

private:
    RkFontSizeManager();

    QList<int> mySizes;
    int myMinimum = 0;
    int myMaximum = 0;
};
