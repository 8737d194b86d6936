#include "RkKeyAccountDataType.h"

#include <QCoreApplication>

namespace {
void warnNotHandled(const RkKeyAccountDataType& type)
{
    qWarning().noquote() << QStringLiteral("Data type '%1' not handled").arg(type.encode());
}
} // namespace

RkKeyAccountDataType::RkKeyAccountDataType(RkKeyAccountDataTypeEnum value) : RkEnumWrapper(value) {}

RkKeyAccountDataType::RkKeyAccountDataType(const QString& text) : RkEnumWrapper(KEYACCOUNT_DATA_NONE)
{
    setValue(decodeOneElement(text));
}

void RkKeyAccountDataType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("OrderingDetails"), KEYACCOUNT_DATA_ORDERING_DETAILS);
    table->insert(QStringLiteral("Products"), KEYACCOUNT_DATA_PRODUCTS);
    table->insert(QStringLiteral("Prices"), KEYACCOUNT_DATA_PRICES);
    table->insert(QStringLiteral("DeliveryTimes"), KEYACCOUNT_DATA_DELIVERY_TIMES);
    table->insert(QStringLiteral("Terms"), KEYACCOUNT_DATA_TERMS);
    table->insert(QStringLiteral("ReloadableResources"), KEYACCOUNT_DATA_RELOADABLE_RESOURCES);
    table->insert(QStringLiteral("GenericKeyAccounts"), KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS);
    table->insert(QStringLiteral("PnPArticles"), KEYACCOUNT_DATA_PNP_ARTICLES);
}

QString RkKeyAccountDataType::dravoRequestName() const
{
    switch (value()) {
    case KEYACCOUNT_DATA_PRODUCTS:
        return QStringLiteral("products_request");
    case KEYACCOUNT_DATA_PRICES:
        return QStringLiteral("prices_request");
    case KEYACCOUNT_DATA_DELIVERY_TIMES:
        return QStringLiteral("deliverytimes_request");
    case KEYACCOUNT_DATA_PNP_ARTICLES:
        return QStringLiteral("shopcategories_request");
    default:
        warnNotHandled(*this);
        return QString();
    }
}

QString RkKeyAccountDataType::updateMessage() const
{
    const char* message = nullptr;
    switch (value()) {
    case KEYACCOUNT_DATA_ORDERING_DETAILS:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Stammdaten aktualisieren...");
        break;
    case KEYACCOUNT_DATA_PRODUCTS:
    case KEYACCOUNT_DATA_PNP_ARTICLES:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Produkte aktualisieren...");
        break;
    case KEYACCOUNT_DATA_PRICES:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Preise aktualisieren...");
        break;
    case KEYACCOUNT_DATA_DELIVERY_TIMES:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Lieferzeiten aktualisieren...");
        break;
    case KEYACCOUNT_DATA_TERMS:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "AGB und Datenschutzerklärung aktualisieren...");
        break;
    case KEYACCOUNT_DATA_RELOADABLE_RESOURCES:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Aktualisiere...");
        break;
    case KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS:
    case KEYACCOUNT_DATA_GENERIC_PARTNERCODE_KEYACCOUNT:
        message = QT_TRANSLATE_NOOP("RkKeyAccountDataType", "Liste der Handelspartner aktualisieren...");
        break;
    default:
        warnNotHandled(*this);
        return QStringLiteral("Daten aktualisieren...");
    }
    return QCoreApplication::translate("RkKeyAccountDataType", message);
}

size_t qHash(const RkKeyAccountDataType& type, size_t seed) noexcept
{
    return qHash(static_cast<int>(type.value()), seed);
}

QDebug operator<<(QDebug debug, const RkKeyAccountDataType& type)
{
    QDebugStateSaver saver(debug);
    debug << type.encode();
    return debug;
}
