#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentFilter>
#include <QtConcurrent/QtConcurrentMap>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

// Blocking parallel helpers over the global thread pool.
//
// A thread of the global pool that waits for further pool work keeps its own
// slot while that work queues behind it; once every slot is held that way,
// nothing runs again. So a call from a pool thread does its work in place,
// one element after the other, and never waits on the pool. Calls from other
// threads than the main thread also work in place when the pool already runs
// maxRunningThreads() threads. Both ways give the same results in the same
// order. Header only; RkTemplateClasses passes Qt6::Concurrent on to its users.
namespace RkConcurrent {

// Three times the ideal thread count, taken on first use rather than while
// each library that includes this is loaded.
inline int maxRunningThreads()
{
    static const int count = 3 * QThread::idealThreadCount();
    return count;
}

// True when the work must be done in the calling thread rather than on the pool.
inline bool runsInCallingThread()
{
    QThread* current = QThread::currentThread();
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() == current)
        return false;
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(current))
        return true;
    return pool->activeThreadCount() >= maxRunningThreads();
}

inline constexpr QtConcurrent::ReduceOptions orderedReduction = QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce;

// Maps every element and reduces the results, in the order of the sequence
// unless other options are given. In the calling thread the returned future is
// already finished.
template <class ResultType, class Sequence, class MapFunction, class ReduceFunction>
QFuture<ResultType> mappedReduced(const Sequence& sequence, MapFunction map, ReduceFunction reduce,
                                  QtConcurrent::ReduceOptions options = orderedReduction)
{
    if (runsInCallingThread()) {
        ResultType result = ResultType();
        for (const auto& element : sequence)
            std::invoke(reduce, result, std::invoke(map, element));
        return QtFuture::makeReadyFuture(std::move(result));
    }
    return QtConcurrent::mappedReduced<ResultType>(QThreadPool::globalInstance(), sequence, std::move(map),
                                                   std::move(reduce), options);
}

// The function's results in the order of the sequence.
template <class Sequence, class Function>
auto blockingMapped(const Sequence& sequence, Function function)
{
    using Result = std::decay_t<std::invoke_result_t<Function&, decltype(*std::cbegin(sequence))>>;
    return mappedReduced<QList<Result>>(sequence, std::move(function),
                                        [](QList<Result>& all, const Result& one) { all.append(one); })
        .takeResult();
}

// Runs the function over every element and returns when all are done.
template <class Sequence, class Function>
void blockingMap(Sequence&& sequence, Function function)
{
    if (runsInCallingThread()) {
        for (auto&& element : sequence)
            std::invoke(function, element);
        return;
    }
    QtConcurrent::blockingMap(QThreadPool::globalInstance(), std::forward<Sequence>(sequence), std::move(function));
}

// The elements for which the predicate holds, in the order of the sequence.
template <class Sequence, class Predicate>
Sequence blockingFiltered(const Sequence& sequence, Predicate keep)
{
    if (runsInCallingThread()) {
        Sequence kept;
        for (const auto& element : sequence) {
            if (std::invoke(keep, element))
                kept.push_back(element);
        }
        return kept;
    }
    using Element = std::decay_t<decltype(*std::cbegin(sequence))>;
    return QtConcurrent::blockingFilteredReduced<Sequence>(
        QThreadPool::globalInstance(), sequence, std::move(keep),
        [](Sequence& kept, const Element& element) { kept.push_back(element); }, orderedReduction);
}

} // namespace RkConcurrent
