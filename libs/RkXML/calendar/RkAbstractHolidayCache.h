#pragma once

#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include "RkCalendariumContentKey.h"
#include "RkCalendariumHolidayType.h"
#include "RkXMLExport.h"

// A source of calendar entries (the user's events, public and school holidays)
// that the calendar instruction factory asks per day. An invalid key date has
// no entries, no kinds and no picture.
class RKXML_EXPORT RkAbstractHolidayCache : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RkAbstractHolidayCache() override;

    // Whether the source has an entry of that kind at the key's date.
    virtual bool hasHolidayOfType(const RkCalendariumContentKey& key, const RkCalendariumHolidayType& type) = 0;
    // The texts of the entries at the key's date, in the source's order.
    virtual QStringList descriptions(const RkCalendariumContentKey& key) = 0;
    // A picture for the key's date and its size; an empty path and (-1, -1) for none.
    virtual QPair<QString, QSize> imageFile(const RkCalendariumContentKey& key) const = 0;
};
