#pragma once

#include <QHash>
#include <QString>

#include "RkCoreExport.h"

// Count-dependent texts (plural forms): one text per count, and a fallback text
// stored under DEFAULT_NUMBER for every count without a text of its own. Copies
// share the table until one of them changes it.
class RKCORE_EXPORT RkNumerousTR
{
public:
    static constexpr int DEFAULT_NUMBER = -99;

    RkNumerousTR() = default;
    RkNumerousTR(const QString& text, int count);
    virtual ~RkNumerousTR();
    RkNumerousTR(const RkNumerousTR&) = default;
    RkNumerousTR& operator=(const RkNumerousTR&) = default;

    // Stores the text for the count and returns a copy, so that calls can be chained.
    RkNumerousTR rktr(const QString& text, int count);
    // Stores the text for every count from firstCount up to endCount - 1.
    RkNumerousTR rktr(const QString& text, int firstCount, int endCount);

    // The text for the count, else the fallback text, else "-1"; a null text for an empty table.
    QString tr(int count) const;

private:
    QHash<int, QString> myTexts;
};
