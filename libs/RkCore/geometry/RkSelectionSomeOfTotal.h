#pragma once

#include <QCoreApplication>
#include <QString>

#include "RkCoreExport.h"

// How many of a number of items are selected, with the short text that labels show.
class RKCORE_EXPORT RkSelectionSomeOfTotal
{
    Q_DECLARE_TR_FUNCTIONS(RkSelectionSomeOfTotal)

public:
    RkSelectionSomeOfTotal() = default;
    RkSelectionSomeOfTotal(qint32 selected, qint32 total) : mySelected(selected), myTotal(total) {}
    RkSelectionSomeOfTotal(const RkSelectionSomeOfTotal&) = default;
    RkSelectionSomeOfTotal(RkSelectionSomeOfTotal&&) = default;
    RkSelectionSomeOfTotal& operator=(const RkSelectionSomeOfTotal&) = default;
    RkSelectionSomeOfTotal& operator=(RkSelectionSomeOfTotal&&) = default;
    virtual ~RkSelectionSomeOfTotal();

    qint32 selected() const { return mySelected; }
    qint32 total() const { return myTotal; }
    void setSelected(qint32 selected) { mySelected = selected; }
    void setTotal(qint32 total) { myTotal = total; }

    qint32 unselected() const { return myTotal - mySelected; }
    bool allSelected() const { return mySelected == myTotal; }
    bool is1Selected() const { return mySelected == 1; }
    bool is1Unselected() const { return unselected() == 1; }

    // Empty when there is nothing; the number alone when all are selected;
    // otherwise "<selected> von <total>".
    QString describe() const;

private:
    qint32 mySelected = 0;
    qint32 myTotal = 0;
};
