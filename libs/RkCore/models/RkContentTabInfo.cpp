#include "RkContentTabInfo.h"

RkContentTabInfo::RkContentTabInfo(const QString& key, const QString& initialSearchText)
    : myKey(key), myInitialSearchText(initialSearchText)
{
}

RkContentTabInfo::~RkContentTabInfo() = default;
