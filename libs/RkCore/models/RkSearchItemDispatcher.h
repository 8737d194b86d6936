#pragma once

#include <QObject>

#include "RkCoreExport.h"
#include "RkSearchSuggestionItem.h"
#include "RkSingleton.h"

// Relays that a suggestion changed (its preview arrived, say), so that every
// model showing it repaints its row.
class RKCORE_EXPORT RkSearchItemDispatcher : public QObject, public RkSingleton<RkSearchItemDispatcher>
{
    Q_OBJECT
    friend class RkSingleton<RkSearchItemDispatcher>;

public:
    // Any thread; models receive the item in their own thread.
    void dispatchItemChanged(const RkSearchSuggestionItem& item);

Q_SIGNALS:
    void notifyChanging(const RkSearchSuggestionItem& item);

private:
    RkSearchItemDispatcher();
};
