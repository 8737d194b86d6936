#pragma once

#include <QString>

#include "RkCoreExport.h"

// One tab of a content panel: its key, the search text it opens with, and its
// index in the panel's stack (-1 while not set).
class RKCORE_EXPORT RkContentTabInfo
{
public:
    RkContentTabInfo() = default;
    RkContentTabInfo(const QString& key, const QString& initialSearchText);
    RkContentTabInfo(const RkContentTabInfo&) = default;
    RkContentTabInfo(RkContentTabInfo&&) = default;
    RkContentTabInfo& operator=(const RkContentTabInfo&) = default;
    RkContentTabInfo& operator=(RkContentTabInfo&&) = default;
    virtual ~RkContentTabInfo();

    const QString& key() const { return myKey; }
    void setKey(const QString& key) { myKey = key; }
    const QString& initialSearchText() const { return myInitialSearchText; }
    void setInitialSearchText(const QString& text) { myInitialSearchText = text; }
    int stackIndex() const { return myStackIndex; }
    void setStackIndex(int index) { myStackIndex = index; }

private:
    QString myKey;
    QString myInitialSearchText;
    int myStackIndex = -1;
};
