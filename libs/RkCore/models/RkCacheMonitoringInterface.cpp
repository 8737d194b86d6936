#include "RkCacheMonitoringInterface.h"

RkCacheMonitoringInterface::RkCacheMonitoringInterface(QObject* parent) : QObject(parent) {}
