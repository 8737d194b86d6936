#include "RkNumerousTR.h"

RkNumerousTR::RkNumerousTR(const QString& text, int count)
{
    myTexts.insert(count, text);
}

RkNumerousTR::~RkNumerousTR() = default;

RkNumerousTR RkNumerousTR::rktr(const QString& text, int count)
{
    myTexts.insert(count, text);
    return *this;
}

RkNumerousTR RkNumerousTR::rktr(const QString& text, int firstCount, int endCount)
{
    for (qint64 count = firstCount; count < endCount; ++count)
        myTexts.insert(int(count), text);
    return *this;
}

QString RkNumerousTR::tr(int count) const
{
    if (myTexts.isEmpty())
        return QString();
    auto it = myTexts.constFind(count);
    if (it != myTexts.constEnd())
        return it.value();
    it = myTexts.constFind(DEFAULT_NUMBER);
    if (it != myTexts.constEnd())
        return it.value();
    return QString::number(-1);
}
