#pragma once

#include <QDateTime>
#include <QDomElement>

#include "RkAPMExport.h"
#include "RkArticleId.h"

// A photo pack bought in advance: pieces of one article still redeemable until a date.
class RKAPM_EXPORT RkFotopack
{
public:
    RkFotopack() = default;
    explicit RkFotopack(const QDomElement& element);

    RkArticleId articleId() const { return myArticleId; }
    int residualAmount() const { return myResidualAmount; }
    int initialAmount() const { return myInitialAmount; }
    QDateTime validUntil() const { return myValidUntil; }
    bool isValid() const;

    bool operator==(const RkFotopack& other) const;
    bool operator!=(const RkFotopack& other) const { return !(*this == other); }
    // A strict total order for sorting: by shipping group; one article's
    // packs by validity day, then time, then residual amount; different
    // articles by print width, then height, then article id.
    bool operator<(const RkFotopack& other) const;

private:
    RkArticleId myArticleId = RkArticleId(-1);
    int myResidualAmount = 0;
    int myInitialAmount = 0;
    QDateTime myValidUntil;
};
