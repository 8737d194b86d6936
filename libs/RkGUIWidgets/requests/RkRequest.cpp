#include "RkRequest.h"

#include <QCoreApplication>

QString RkRequest::errorString()
{
    return QCoreApplication::translate("RkRequest", "Fehler");
}

QString RkRequest::attentionString()
{
    return QCoreApplication::translate("RkRequest", "Achtung");
}
