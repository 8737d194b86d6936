#pragma once

// The icon folder in use: the standard one, or the dark-mode one that falls
// back to the standard folder for every file it lacks.
enum RkIconSetEnum : int
{
    IconSetStandard = 0,
    IconSetDarkMode = 1
};
