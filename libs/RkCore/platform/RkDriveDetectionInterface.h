#pragma once

// What a drive-detection helper reports to. It declares no operations of its
// own; the helper widget only carries a pointer to it.
class RkDriveDetectionInterface
{
};
