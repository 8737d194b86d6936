#include "RkDistanceUnit.h"

#include <QDebug>
#include <QLocale>

#include "RkLocaleAndTranslationManager.h"

RkDistanceUnit::RkDistanceUnit(RkDistanceUnitEnum value) : RkEnumWrapper(value) {}

RkDistanceUnit::RkDistanceUnit(const QString& text) : RkEnumWrapper(RkDistanceUnitEnum(0))
{
    setValue(text);
}

void RkDistanceUnit::fillTable(Table* table) const
{
    table->insert(QStringLiteral("cm"), UNIT_CM);
    table->insert(QStringLiteral("mm"), UNIT_MM);
    table->insert(QStringLiteral("inch"), UNIT_INCH);
    table->insert(QStringLiteral("pixel"), UNIT_PIXEL);
    table->insert(QStringLiteral("point"), UNIT_POINT);
    table->myDefaultKeyword = QStringLiteral("cm");
    table->myDefaultEnum = UNIT_CM;
}

bool RkDistanceUnit::isSupported() const
{
    switch (value()) {
    case UNIT_PIXEL:
    case UNIT_MM:
    case UNIT_INCH:
    case UNIT_CM:
    case UNIT_POINT:
        return true;
    default:
        return false;
    }
}

double RkDistanceUnit::units2Pixels(double number) const
{
    switch (value()) {
    case UNIT_PIXEL:
        return number;
    case UNIT_MM:
        return 10 * number;
    case UNIT_INCH:
        return 254 * number;
    case UNIT_CM:
        return 100 * number;
    case UNIT_POINT:
        return 254 * number / 72;
    default:
        qWarning() << "distance not supported!" << int(value());
        return number;
    }
}

double RkDistanceUnit::pixels2Units(double number) const
{
    switch (value()) {
    case UNIT_PIXEL:
        return number;
    case UNIT_MM:
        return number / 10;
    case UNIT_INCH:
        return number / 254;
    case UNIT_CM:
        return number / 100;
    case UNIT_POINT:
        return number * 72 / 254;
    default:
        // Like the opposite conversion: pass the number through.
        qWarning() << "distance not supported!" << int(value());
        return number;
    }
}

QString RkDistanceUnit::describePrecision(int precision) const
{
    switch (value()) {
    case UNIT_PIXEL:
        return tr("Pixelgenau");
    case UNIT_MM:
        return tr("Millimetergenau");
    case UNIT_INCH:
        return tr("Inchgenau");
    case UNIT_CM:
        return precision == 0 ? tr("Zentimetergenau") : tr("Millimetergenau");
    case UNIT_POINT:
        return tr("Punktgenau");
    default:
        return QString();
    }
}

QString RkDistanceUnit::humanReadableName() const
{
    return names().lookUp(value());
}

QString RkDistanceUnit::describe(int value, bool withUnit) const
{
    const QString number = QString::number(value);
    return withUnit ? QStringLiteral("%1 %2").arg(number, humanReadableName()) : number;
}

QString RkDistanceUnit::describe(double value, int precision, bool withUnit) const
{
    const QLocale locale = matches(UNIT_INCH) ? QLocale(QLocale::English, QLocale::UnitedStates)
                                              : RkLocaleAndTranslationManager::instance()->locale();
    const QString number = locale.toString(value, 'f', precision);
    return withUnit ? QStringLiteral("%1 %2").arg(number, humanReadableName()) : number;
}

RkDistanceUnit RkDistanceUnit::createFromHumanReadable(const QString& text)
{
    const QByteArray source = text.toLatin1();
    const QString translated = QCoreApplication::translate("RkDistanceUnit", source.constData());
    const auto& table = names();
    for (auto it = table.map().constBegin(); it != table.map().constEnd(); ++it)
        if (it.value() == translated)
            return RkDistanceUnit(it.key());
    return RkDistanceUnit(table.defaultKey());
}

const RkLookUpTable<RkDistanceUnitEnum, QString>& RkDistanceUnit::names()
{
    static const auto* const theNames = new RkLookUpTable<RkDistanceUnitEnum, QString>(initNames());
    return *theNames;
}

RkLookUpTable<RkDistanceUnitEnum, QString> RkDistanceUnit::initNames()
{
    RkLookUpTable<RkDistanceUnitEnum, QString> table;
    table.insert(UNIT_PIXEL, tr("px"));
    table.insert(UNIT_MM, tr("mm"));
    table.insert(UNIT_INCH, tr("in"));
    table.insert(UNIT_CM, tr("cm"));
    table.insert(UNIT_POINT, tr("pt"));
    table.setDefaultKey(UNIT_CM);
    table.setDefaultValue(tr("cm"));
    return table;
}
