#include "RkCalendarLocalizedNamedAtomic.h"

namespace {
const QString WORD_SHORTNAME = QStringLiteral("shortname");
const QString WORD_LONGNAME = QStringLiteral("longname");
const QString WORD_NAME = QStringLiteral("name");
} // namespace

RkCalendarLocalizedNamedAtomic::RkCalendarLocalizedNamedAtomic()
    : myShortName(QStringLiteral("nn"))
    , myLongName(QStringLiteral("unknown"))
{
}

RkCalendarLocalizedNamedAtomic::RkCalendarLocalizedNamedAtomic(const QDomElement& element)
    : myShortName(element.firstChildElement(WORD_SHORTNAME).attribute(WORD_NAME))
    , myLongName(element.firstChildElement(WORD_LONGNAME).attribute(WORD_NAME))
{
}
