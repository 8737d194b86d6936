#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QStringList>
#include <QWriteLocker>

#include "RkArticleId.h"
#include "RkKeyAccountDataType.h"
#include "RkResourceFile.h"
#include "RkXMLLoader.h"

// A table of per-article data of type T, read from the partner's resource
// file of one key-account data set on the first lookup and again on reload.
//
// A reload reads into a new table and replaces the old one only when the file
// could be read, so a damaged download never leaves the program without its
// prices: the old table stays. Readers hold the read lock only while they
// copy one entry out.
template <class T>
class RkAPMArticleData
{
public:
    RkAPMArticleData() = default;
    virtual ~RkAPMArticleData() = default;
    RkAPMArticleData(const RkAPMArticleData&) = delete;
    RkAPMArticleData& operator=(const RkAPMArticleData&) = delete;

    // Stores the entry; true when it differs from the one stored before (or
    // from an empty entry).
    virtual bool insert(const RkArticleId& id, const T& value) const
    {
        QWriteLocker write(&myLock);
        QHash<RkArticleId, T>& target = myStaging ? *myStaging : myEntries;
        const bool changed = target.value(id, T()) != value;
        target.insert(id, value);
        return changed;
    }

    virtual QStringList articleNodes() const
    {
        return {QStringLiteral("article"),       QStringLiteral("add_on"),         QStringLiteral("transfer"),
                QStringLiteral("express_fee"),   QStringLiteral("pay_method_fee"), QStringLiteral("shipment_method_fee")};
    }
    virtual RkKeyAccountDataType dataType() const = 0;
    virtual bool parseElement(const QDomElement& element) const = 0;

    // Reads the resource file again; a missing or unreadable file keeps the
    // entries. True when the entries were replaced.
    bool load() const
    {
        const QFileInfo file = RkResourceFile(dataType()).fileInfo(false, QString());
        if (!file.exists())
            return false;
        // Parsed before the write lock, so readers go on during the slow part.
        const QDomDocument document = RkXMLLoader::loadDocument(file);
        const QDomElement root = document.documentElement();
        if (root.isNull())
            return false;
        const QStringList& keywords = nodes();
        QWriteLocker write(&myLock);
        QHash<RkArticleId, T> fresh;
        myStaging = &fresh;
        for (const QString& keyword : keywords) {
            const QDomElement group = root.firstChildElement(keyword + QLatin1Char('s'));
            for (QDomElement element = group.firstChildElement(keyword); !element.isNull();
                 element = element.nextSiblingElement(keyword))
                parseElement(element);
        }
        myStaging = nullptr;
        myEntries.swap(fresh);
        return true;
    }

    // A copy of the entry, or an empty entry for an unknown article. An
    // empty store loads first.
    T data(const RkArticleId& id) const
    {
        {
            QReadLocker read(&myLock);
            if (!myEntries.isEmpty())
                return myEntries.value(id, T());
        }
        // Held across the load (the lock is recursive), so threads that all
        // found the store empty load it once.
        QWriteLocker write(&myLock);
        if (myEntries.isEmpty())
            load();
        return myEntries.value(id, T());
    }

protected:
    // During a load, the entry of the table being replaced; otherwise the
    // stored entry. Callers hold the write lock (insert runs inside load).
    T lookupForUpdate(const RkArticleId& id) const
    {
        QWriteLocker write(&myLock);
        if (myStaging && myStaging->contains(id))
            return myStaging->value(id);
        return myEntries.value(id, T());
    }

public:
    qsizetype count() const
    {
        QReadLocker read(&myLock);
        return myEntries.size();
    }

private:
    const QStringList& nodes() const
    {
        QWriteLocker write(&myLock);
        if (!myNodesKnown) {
            myNodes = articleNodes();
            myNodesKnown = true;
        }
        return myNodes;
    }

    mutable QHash<RkArticleId, T> myEntries;
    // The table a running load fills; only touched under the write lock.
    mutable QHash<RkArticleId, T>* myStaging = nullptr;
    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
    mutable QStringList myNodes;
    mutable bool myNodesKnown = false;
};
