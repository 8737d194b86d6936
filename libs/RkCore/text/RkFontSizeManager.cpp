#include "RkFontSizeManager.h"

#include <QFontDatabase>
#include <algorithm>

RkFontSizeManager::RkFontSizeManager()
{
    QList<int> sizes = QFontDatabase::standardSizes();
    sizes << 6 << 8 << 96 << 108 << 120 << 144 << 172 << 200 << 220 << 248 << 288 << 320;
    mySizes = removeDuplicates(sizes);
    std::sort(mySizes.begin(), mySizes.end());
    myMinimum = mySizes.first();
    myMaximum = mySizes.last();
}

QList<int> RkFontSizeManager::defaultFontSizes()
{
    return mySizes;
}

RkIntRange RkFontSizeManager::fontSizeRange() const
{
    return RkIntRange(myMinimum, myMaximum);
}

int RkFontSizeManager::increase(int size) const
{
    if (size >= myMaximum)
        return size;
    const qsizetype index = mySizes.indexOf(size);
    if (index >= 0)
        return index + 1 < mySizes.size() ? mySizes.at(index + 1) : size;
    for (int offered : mySizes)
        if (offered > size)
            return offered;
    return size;
}

int RkFontSizeManager::decrease(int size) const
{
    if (size <= myMinimum)
        return size;
    const qsizetype index = mySizes.indexOf(size);
    if (index >= 2)
        return mySizes.at(index - 1);
    int result = size;
    for (int offered : mySizes)
        if (offered < size)
            result = offered;
    return result;
}

QList<int> RkFontSizeManager::removeDuplicates(const QList<int>& sizes) const
{
    QList<int> result;
    for (int size : sizes)
        if (!result.contains(size))
            result.append(size);
    return result;
}
