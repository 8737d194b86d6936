#pragma once

#include <QtGlobal>

// Flag bits handed unchanged to every library's setup():
// 1 refresh the writable resource folder, 2 unused marker, 4 start the file
// system watcher, 8 load the current generic retail partner.
using RkInitializerOption = quint32;
