#pragma once

#include <QFlags>

// The tool buttons of a row of the track list.
enum RkGPXTrackEditOption : int {
    GPX_EDIT_NONE = 0,
    GPX_EDIT_ADD = 1,
    GPX_EDIT_DELETE = 2,
    GPX_EDIT_ZOOM_TO = 4,
    GPX_EDIT_EDIT = 8,
};
Q_DECLARE_FLAGS(RkGPXTrackEditOptions, RkGPXTrackEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(RkGPXTrackEditOptions)
