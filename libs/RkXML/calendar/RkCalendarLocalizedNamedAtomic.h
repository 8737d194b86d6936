#pragma once

#include <QDomElement>
#include <QString>

#include "RkXMLExport.h"

// One calendar word in its short and long form (a month, a weekday, the word
// for calendar week).
class RKXML_EXPORT RkCalendarLocalizedNamedAtomic
{
public:
    // "nn" and "unknown": what a name reads as when the words are missing.
    RkCalendarLocalizedNamedAtomic();
    // The "name" attributes of the first "shortname" and "longname" children;
    // a missing child gives an empty text.
    explicit RkCalendarLocalizedNamedAtomic(const QDomElement& element);

    QString shortName() const { return myShortName; }
    QString longName() const { return myLongName; }

private:
    QString myShortName;
    QString myLongName;
};
