#pragma once

#include <QHash>
#include <QMutex>
#include <QPainter>

#include "RkRenderingRule.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// Gives every distinct rendering rule a small number, valid for this process run, so
// that a 64-bit rule fits into the 32-bit render hints of a painter. Used by drawing
// code on any thread.
class RKXML_EXPORT RkRenderingRuleModem : public RkSingleton<RkRenderingRuleModem>
{
    friend class RkSingleton<RkRenderingRuleModem>;

public:
    static constexpr int NUMBER_SHIFT = 10;

    int findInEncodingTable(const RkRenderingRule& rule);
    static QPainter::RenderHints int2Hint(int number);
    static int hint2Int(QPainter::RenderHints hints);
    static QPainter::RenderHints wrangleQtPatchHints(const RkRenderingRule& rule);
    static QPainter::RenderHints combine(QPainter::RenderHints a, QPainter::RenderHints b);

    QPainter::RenderHints toRenderHints(const RkRenderingRule& rule);
    RkRenderingRule fromRenderHints(QPainter::RenderHints hints);
    RkRenderingRule decodeFrom(const QPainter& painter);
    void encodeIn(QPainter& painter, const RkRenderingRule& rule);

private:
    RkRenderingRuleModem();
    // Called with the lock held.
    int createNextFreeNumber();

    QMutex myMutex;
    int myNextFreeNumber = 0;
    QHash<RkRenderingRuleEnum, int> myRuleToNumber;
    QHash<int, RkRenderingRuleEnum> myNumberToRule;
};
