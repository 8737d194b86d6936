#pragma once

#include <QString>

// Reading of the compact coordinate texts ("N53.0792962", "-33.86", "W 73.9"):
// an optional upper-case direction letter, then a C-locale number. 720 when the
// text is not of that form.
namespace RkCoordinateText {
double parse(const QString& text, QChar positive, QChar negative);
}
