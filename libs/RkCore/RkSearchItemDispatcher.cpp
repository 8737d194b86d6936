#include "RkSearchItemDispatcher.h"

RkSearchItemDispatcher::RkSearchItemDispatcher() : QObject(nullptr) {}

void RkSearchItemDispatcher::dispatchItemChanged(const RkSearchSuggestionItem& item)
{
    Q_EMIT notifyChanging(item);
}
