#pragma once

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <type_traits>

// Blocking parallel helpers. Work started from a pool thread that would wait
// on further pool work can starve the pool, so once the pool is busy enough,
// calls from other threads than the main thread do their work in place.
// Header only: callers link Qt6::Concurrent themselves.
namespace RkConcurrent {

// Fixed on first use rather than when each library that includes this is loaded.
inline int maxRunningThreads()
{
    static const int count = 3 * QThread::idealThreadCount();
    return count;
}

inline bool runsInPlace()
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool mainThread = application && application->thread() == QThread::currentThread();
    return !mainThread && QThreadPool::globalInstance()->activeThreadCount() >= maxRunningThreads();
}

// The function's results in the order of the sequence.
template <class Sequence, class Function>
auto blockingMapped(const Sequence& sequence, Function function)
{
    using Result = std::decay_t<decltype(function(*sequence.begin()))>;
    QList<Result> results;
    if (runsInPlace()) {
        results.reserve(sequence.size());
        for (const auto& element : sequence)
            results.append(function(element));
        return results;
    }
    return QtConcurrent::blockingMappedReduced<QList<Result>>(
        sequence, function, [](QList<Result>& all, const Result& one) { all.append(one); },
        QtConcurrent::OrderedReduce);
}

// Runs the function over every element and returns when all are done.
template <class Sequence, class Function>
void blockingMap(Sequence& sequence, Function function)
{
    if (runsInPlace()) {
        for (auto& element : sequence)
            function(element);
        return;
    }
    QtConcurrent::blockingMap(sequence, function);
}

} // namespace RkConcurrent
