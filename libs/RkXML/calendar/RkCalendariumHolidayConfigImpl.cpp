#include "RkCalendariumHolidayConfigImpl.h"

RkCalendariumHolidayConfigImpl::~RkCalendariumHolidayConfigImpl() = default;
