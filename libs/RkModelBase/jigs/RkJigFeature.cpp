#include "RkJigFeature.h"

#include <QMutexLocker>
#include <QStringList>

#include "RkGUIWidgetsConfig.h"

QHash<int, QIcon> RkJigFeature::mySymbolCache;
QRecursiveMutex RkJigFeature::mySymbolCacheMutex;

RkJigFeature::RkJigFeature(RkJigFeatureEnum value) : RkEnumWrapper(value) {}

RkJigFeature::RkJigFeature(const QString& text) : RkEnumWrapper(JIG_FEATURE_NONE)
{
    myValue = decodeCSV(text);
}

QString RkJigFeature::symbolName() const
{
    switch (int(myValue)) {
    case JIG_FEATURE_SPOTCOLOR:
        return QStringLiteral("ico_refinement");
    case JIG_FEATURE_PREMIUM:
        return QStringLiteral("ico_premium_design");
    case JIG_FEATURE_MULTICOLOR:
        return QStringLiteral("ico_multicolor");
    case JIG_FEATURE_MAPREADY:
        return QStringLiteral("ico_map_ready");
    default:
        return QString();
    }
}

QIcon RkJigFeature::loadSymbol() const
{
    const QString name = symbolName();
    if (name.isEmpty())
        return QIcon();
    return RkGUIWidgetsConfig::instance()->loadIconById(name);
}

QIcon RkJigFeature::symbol() const
{
    QMutexLocker lock(&mySymbolCacheMutex);
    const auto it = mySymbolCache.constFind(int(myValue));
    if (it != mySymbolCache.constEnd())
        return it.value();
    const QIcon icon = loadSymbol();
    mySymbolCache.insert(int(myValue), icon);
    return icon;
}

QString RkJigFeature::describe() const
{
    // Colour first: the order in which the list delegates explain them.
    QStringList texts;
    if (matches(JIG_FEATURE_MULTICOLOR))
        texts.append(tr("Farbe einstellbar"));
    if (matches(JIG_FEATURE_SPOTCOLOR))
        texts.append(tr("Optional mit Veredelung"));
    if (matches(JIG_FEATURE_PREMIUM))
        texts.append(tr("Premium Design"));
    if (matches(JIG_FEATURE_MAPREADY))
        texts.append(tr("Optional mit Landkarten"));
    return texts.join(QStringLiteral(", "));
}

void RkJigFeature::fillTable(Table* table) const
{
    table->insert(QStringLiteral("spotcolor"), JIG_FEATURE_SPOTCOLOR);
    table->insert(QStringLiteral("premium"), JIG_FEATURE_PREMIUM);
    table->insert(QStringLiteral("multicolor"), JIG_FEATURE_MULTICOLOR);
    table->insert(QStringLiteral("mapready"), JIG_FEATURE_MAPREADY);
}
