#pragma once

#include <QChar>
#include <QDomElement>
#include <QString>
#include <QTransform>
#include <QVarLengthArray>

#include "RkXMLExport.h"

// Reads the "transform" attributes of SVG elements as matrices. Understands
// the SVG transform list ("matrix", "translate", "rotate", "scale", "skewX",
// "skewY") with a number scanner of its own that spares the general
// conversion for the short numbers most transform lists consist of.
class RKXML_EXPORT RkSVGTransformReader
{
public:
    using Numbers = QVarLengthArray<qreal, 8>;

    RkSVGTransformReader() = delete;

    // The element's transform in the coordinates of the document's root: the
    // element's own transform first, then those of its ancestors, the root's
    // own included.
    static QTransform transformMatrix(const QDomElement& element);
    // A transform list; reading ends at the first entry it does not
    // understand, keeping what was composed until then.
    static QTransform parseTransformationMatrix(const QString& transformList);
    // Reads numbers separated by white space, one comma or nothing (a sign
    // starts the next number) from the read position, which is left on the
    // first character that was not used. The text must end with a null
    // character, as the data of every QString does.
    static void parseNumbersArray(const QChar*& position, Numbers& numbers);

private:
    static double toDouble(const QChar*& position);
};
