#include "RkShipmentMethod.h"

#include "RkAPMDataBase.h"
#include "RkSingleton.h"
#include "RkXMLParser.h"

RkShipmentMethod::RkShipmentMethod() : d(new RkShipmentMethodImpl) {}

RkShipmentMethod::RkShipmentMethod(const QDomElement& element) : d(new RkShipmentMethodImpl)
{
    d->myId = RkXMLParser::intAttribute(element, QStringLiteral("id"), -1);
    d->myName = RkXMLParser::attribute(element, QStringLiteral("name"));
    d->myPickupPointsAvailable = RkXMLParser::boolAttribute(element, QStringLiteral("pickup_points_available"), false);
    d->myAdditionalFieldIsRequired =
        RkXMLParser::boolAttribute(element, QStringLiteral("additional_field_required"), false);
    d->myAdditionalFieldPattern =
        QRegularExpression(RkXMLParser::attribute(element, QStringLiteral("additional_field_pattern")));
    d->myAdditionalFieldKey = RkXMLParser::attribute(element, QStringLiteral("additional_field_key"));
    d->myAdditionalFieldName = RkXMLParser::attribute(element, QStringLiteral("additional_field_key_name"));
    d->myRegistrationUrl = QUrl(RkXMLParser::attribute(element, QStringLiteral("registration_url")));
}

RkShipmentMethod::~RkShipmentMethod() = default;

bool RkShipmentMethod::operator==(const RkShipmentMethod& other) const
{
    return d == other.d || *d == *other.d;
}

QRegularExpressionValidator* RkShipmentMethod::additionalFieldValidator() const
{
    if (!d->myAdditionalFieldPattern.isValid())
        return nullptr;
    return new QRegularExpressionValidator(d->myAdditionalFieldPattern);
}

QString RkShipmentMethod::registrationText() const
{
    return tr("Noch kein Kunde?");
}

QString RkShipmentMethod::registrationLinkText() const
{
    return tr("Hier registrieren.");
}

QString RkShipmentMethod::intro() const
{
    if (d->myId == packstationId)
        return tr("<b>Wichtiger Hinweis zur Packstation</b><ul><li>Um Ihr Paket abholen zu können, benötigten Sie "
                  "Ihre %1.</li><li>Der hinterlegte Name in Ihrem DHL Konto muss mit dem Namen in der "
                  "Rechnungsadresse übereinstimmen.</li><li>Nur Produkte bis zu einer Größe von 60x35x35 cm können "
                  "an die Packstation geliefert werden.</li></ul>")
            .arg(d->myAdditionalFieldName);
    return QStringLiteral("<i>%1</i>").arg(tr("Für diesen Dienstleister werden weitere Angaben benötigt."));
}

QString RkShipmentMethod::valueIntro() const
{
    if (!d->myAdditionalFieldIsRequired)
        return QString();
    const QString label = tr("%1:");
    if (!d->myAdditionalFieldName.isEmpty())
        return label.arg(d->myAdditionalFieldName);
    if (d->myAdditionalFieldKey == QLatin1String("mobile_phone"))
        return label.arg(tr("Telefonnummer"));
    if (d->myAdditionalFieldKey == QLatin1String("user_id"))
        return label.arg(tr("persöhnliche %1 Kennnummer").arg(d->myName));
    // Neither a name nor a known key: the carrier's own name is the best label.
    return label.arg(d->myName);
}

int RkShipmentMethod::articleId() const
{
    return RkSingleton<RkAPMDataBase>::instance()->idOfShipmentMethodFeeProduct(d->myId);
}

QDebug operator<<(QDebug debug, const RkShipmentMethod& method)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << method.id() << ' ' << method.name();
    return debug;
}
