#include "RkSearchItemDispatcher.h"

RkSearchItemDispatcher::RkSearchItemDispatcher() : QObject(nullptr)
{
    // Known by name too, for queued connections made by signature.
    qRegisterMetaType<RkSearchSuggestionItem>();
}

void RkSearchItemDispatcher::dispatchItemChanged(const RkSearchSuggestionItem& item)
{
    Q_EMIT notifyChanging(item);
}
