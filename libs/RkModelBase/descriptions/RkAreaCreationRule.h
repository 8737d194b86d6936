#pragma once

// How an area made from a description may be placed: flags 2 and 4 allow
// extending it into the bleed horizontally, 8 and 16 vertically.
using RkAreaCreationRule = int;
