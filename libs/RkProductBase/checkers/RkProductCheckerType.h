#pragma once

// Kinds of product checkers, as bits: 1 article and price database, 2 web start
// screen, 4 product descriptions, 8 download portal, 16 configured variants.
using RkProductCheckerType = int;
