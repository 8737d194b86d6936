#include "RkMonolithIterator.h"

RkMonolithIterator::RkMonolithIterator(QDir::Filters filters, const QStringList& nameFilters,
                                       const QStringList& entries)
    : QAbstractFileEngineIterator(filters, nameFilters)
    , myEntries(entries)
{
}

RkMonolithIterator::~RkMonolithIterator() = default;

QString RkMonolithIterator::next()
{
    if (!hasNext())
        return QString();
    ++myIndex;
    return currentFilePath();
}

bool RkMonolithIterator::hasNext() const
{
    return myIndex < myEntries.size() - 1;
}

QString RkMonolithIterator::currentFileName() const
{
    if (myIndex < 0 || myIndex >= myEntries.size())
        return QString();
    return myEntries.at(myIndex);
}
