#include "RkProductTypeList.h"

RkProductTypeList::RkProductTypeList(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        const RkProductType type(text);
        if (type.isValid())
            append(type);
    }
}

RkProductTypeList RkProductTypeList::buildFromCSV(const QString& text)
{
    return RkProductTypeList(text.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive));
}

bool RkProductTypeList::containsAgenda() const
{
    for (const RkProductType& type : *this)
        if (type.isAgenda())
            return true;
    return false;
}

bool RkProductTypeList::containsCalendar() const
{
    for (const RkProductType& type : *this)
        if (type.isCalendar())
            return true;
    return false;
}

bool RkProductTypeList::containsNotOnlyCalendars() const
{
    for (const RkProductType& type : *this)
        if (!type.isCalendar())
            return true;
    return false;
}

QStringList RkProductTypeList::toStringList() const
{
    QStringList names;
    for (const RkProductType& type : *this)
        names.append(type.toString());
    return names;
}

void RkProductTypeList::addWithoutDoubles(const RkProductType& type)
{
    if (type.isUnknown()) {
        qWarning() << "there is no" << type.orderTxtName();
        return;
    }
    if (!contains(type))
        append(type);
}

void RkProductTypeList::addWithoutDoubles(const RkProductTypeList& list)
{
    for (const RkProductType& type : list)
        addWithoutDoubles(type);
}

QDebug operator<<(QDebug debug, const RkProductTypeList& list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "QList(";
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            debug << ", ";
        debug << list.at(i).toString();
    }
    debug << ")";
    return debug;
}
