#include "RkRenderingRuleModem.h"

#include <QMutexLocker>
#include <QtGlobal>

RkRenderingRuleModem::RkRenderingRuleModem()
{
    // A painter that never received a rule carries number 0 and reads as no rule.
    findInEncodingTable(RkRenderingRule(RENDER_NONE));
}

int RkRenderingRuleModem::findInEncodingTable(const RkRenderingRule& rule)
{
    QMutexLocker lock(&myMutex);
    const auto found = myRuleToNumber.constFind(rule.value());
    if (found != myRuleToNumber.constEnd())
        return found.value();
    const int number = createNextFreeNumber();
    myNumberToRule.insert(number, rule.value());
    myRuleToNumber.insert(rule.value(), number);
    return number;
}

int RkRenderingRuleModem::createNextFreeNumber()
{
    return myNextFreeNumber++;
}

QPainter::RenderHints RkRenderingRuleModem::int2Hint(int number)
{
    return QPainter::RenderHints::fromInt(int(quint32(number) << NUMBER_SHIFT));
}

int RkRenderingRuleModem::hint2Int(QPainter::RenderHints hints)
{
    return int(quint32(hints.toInt()) >> NUMBER_SHIFT);
}

QPainter::RenderHints RkRenderingRuleModem::wrangleQtPatchHints(const RkRenderingRule& rule)
{
    return rule.directQPainterRenderHints();
}

QPainter::RenderHints RkRenderingRuleModem::combine(QPainter::RenderHints a, QPainter::RenderHints b)
{
    return a | b;
}

QPainter::RenderHints RkRenderingRuleModem::toRenderHints(const RkRenderingRule& rule)
{
    return combine(int2Hint(findInEncodingTable(rule)), wrangleQtPatchHints(rule));
}

RkRenderingRule RkRenderingRuleModem::fromRenderHints(QPainter::RenderHints hints)
{
    const int number = hint2Int(hints);
    QMutexLocker lock(&myMutex);
    const auto found = myNumberToRule.constFind(number);
    if (found == myNumberToRule.constEnd()) {
        lock.unlock();
        qFatal("a render hint that is read must have been written before: rendering rule number %d was never issued",
               number);
    }
    return RkRenderingRule(found.value());
}

RkRenderingRule RkRenderingRuleModem::decodeFrom(const QPainter& painter)
{
    return fromRenderHints(painter.renderHints());
}

void RkRenderingRuleModem::encodeIn(QPainter& painter, const RkRenderingRule& rule)
{
    painter.setRenderHints(toRenderHints(rule), true);
}
