#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>

#include "RkCoreExport.h"
#include "RkKeyAccountDataType.h"
#include "RkKeyAccountFileTimeStamp.h"
#include "RkSingleton.h"

// Keeps the time stamps of all stored data sets of the retail partner in
// memory and reloads them all when the partner changes.
class RKCORE_EXPORT RkKeyAccountFileTimeStampManager : public QObject,
                                                       public RkSingleton<RkKeyAccountFileTimeStampManager>
{
    Q_OBJECT
    friend class RkSingleton<RkKeyAccountFileTimeStampManager>;

public:
    // Invalid when no time stamp of that data type has been recorded.
    QDateTime timeStamp(const RkKeyAccountDataType& theDataType) const;
    QDateTime orderingDetailsTimeStamp() const;
    QDateTime pricesTimeStamp() const;
    QDateTime termsTimeStamp() const;
    QDateTime reloadableResourcesTimeStamp() const;

    void recordTimestamp(const RkKeyAccountFileTimeStamp& theTimeStamp);
    // Every single-bit data type, the nameless one included.
    static QSet<RkKeyAccountDataType> allDataTypes();

public Q_SLOTS:
    void reloadTimeStamp(RkKeyAccountDataType theDataType);
    // Reads the files in parallel; waits until all are read.
    void reloadTimeStamps();

private:
    RkKeyAccountFileTimeStampManager();

    mutable QRecursiveMutex myMutex;
    QHash<RkKeyAccountDataType, RkKeyAccountFileTimeStamp> myTimeStamps;
};
