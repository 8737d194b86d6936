#pragma once

#include <QString>

// The identifier of a style sheet: the path of a sheet file below a photo-fun folder,
// an absolute file path, or the generated name of a colour sheet
// ("customColor" + colour + ".css").
using RkCssSheetId = QString;
