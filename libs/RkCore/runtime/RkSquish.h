#pragma once

#include <QString>

#include "RkCoreExport.h"

class QObject;

// Gives user-interface objects stable object names, by which the GUI test tool finds them.
class RKCORE_EXPORT RkSquish
{
public:
    // A null object is ignored.
    static void setObjectName(QObject* object, const QString& name);
};
