#include "RkSquish.h"

#include <QObject>

void RkSquish::setObjectName(QObject* object, const QString& name)
{
    if (object)
        object->setObjectName(name);
}
