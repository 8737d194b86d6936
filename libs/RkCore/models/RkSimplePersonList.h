#pragma once

#include <QList>

#include "RkCoreExport.h"
#include "RkSimplePerson.h"

// The contacts of the system's address book.
class RKCORE_EXPORT RkSimplePersonList : public QList<RkSimplePerson>
{
public:
    RkSimplePersonList();
    virtual ~RkSimplePersonList();
};
