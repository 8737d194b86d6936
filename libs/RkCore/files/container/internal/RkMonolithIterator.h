#pragma once

#include <QStringList>

#include <QtCore/private/qabstractfileengine_p.h>

#include "RkCoreExport.h"

// Lists the entries of a single-file project container, taken when the listing begins.
class RKCORE_EXPORT RkMonolithIterator : public QAbstractFileEngineIterator
{
public:
    RkMonolithIterator(QDir::Filters filters, const QStringList& nameFilters, const QStringList& entries);
    ~RkMonolithIterator() override;

    QString next() override;
    bool hasNext() const override;
    QString currentFileName() const override;

private:
    QStringList myEntries;
    int myIndex = -1;
};
