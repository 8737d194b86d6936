#pragma once

#include <atomic>
#include <QDomDocument>
#include <QString>

#include "RkXMLExport.h"

// An object that can build its own DOM document and whose documents the document
// cache keeps. Every item object has a cache key of its own that no later object
// receives, so a cached document is never served to another object.
class RKXML_EXPORT RkDocumentCacheItem
{
public:
    RkDocumentCacheItem();
    RkDocumentCacheItem(const RkDocumentCacheItem& other);
    RkDocumentCacheItem& operator=(const RkDocumentCacheItem& other);

    virtual QDomDocument document() const = 0;
    virtual QString uniqueName() const = 0;
    // Equal when the hash values are equal.
    virtual bool operator==(const RkDocumentCacheItem& other) const;
    virtual size_t calcHashValue() const = 0;
    // Items are deleted through this interface too.
    virtual ~RkDocumentCacheItem();

    // calcHashValue, computed once (a computed 0 is computed again on every call).
    size_t hashValue() const;
    // The identity of this object in the document cache; unique for the process run.
    quint64 cacheKey() const { return myCacheKey; }

private:
    mutable std::atomic<size_t> myHashValue{0};
    quint64 myCacheKey;
};
