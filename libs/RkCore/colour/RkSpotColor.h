#pragma once

#include <QLinearGradient>
#include <QList>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

class QMimeData;

// The finishings a product can carry on top of its printed colours; single bits
// that combine into a set.
enum RkSpotColorEnum : int {
    SpotColorNone = 0,
    SpotColorDigitalEmbossing = 1,
    SpotColorGoldFoil = 2,
    SpotColorSilverFoil = 4,
    SpotColorRoseFoil = 8,
    SpotColorSilverInk = 16,
};

// The mime type under which drag and drop carries a spot colour keyword.
RKCORE_EXPORT extern const char* const SPOTCOLOR_MIMETYPE;

// A spot colour (embossing varnish, gold, silver or rose-gold foil, silver ink):
// stored by keyword, compared, offered and previewed with a shining gradient.
class RKCORE_EXPORT RkSpotColor : public RkEnumWrapper<RkSpotColorEnum>
{
public:
    static const QString ATTRIBUTE_NAME;
    static const QString ATTRIBUTE_NAME_APPLY;
    static const QString RefinementEmbossing;
    static const QString RefinementGold;
    static const QString RefinementSilver;
    static const QString RefinementRoseGold;
    static const QString RefinementSilverInk;

    RkSpotColor(RkSpotColorEnum value = SpotColorNone);
    // Comma-separated keywords, combined; parts that name no spot colour add nothing.
    explicit RkSpotColor(const QString& text);

    static bool containsInk(const QList<RkSpotColor>& list);
    static bool containsSpotColor(const QList<RkSpotColor>& list);

    bool isOpaque() const;
    bool isInk() const;
    bool isConvertibleTo(const QList<RkSpotColor>& list) const;
    RkSpotColor adaptedToSelection(const QList<RkSpotColor>& list) const;
    // With an opaque element, the list grows by the three foils; its first element stays first.
    static QList<RkSpotColor> expandToConvertibles(const QList<RkSpotColor>& list);
    bool isAheadOf(const RkSpotColor& other) const;

    QString humanReadableName(const QList<RkSpotColor>& list) const;
    QString colorFilterName() const;
    // What the order text names for a background spot colour.
    QString refinementType() const;
    QString iconName() const;

    // The stops of the shining preview; start and end are left to the caller.
    QLinearGradient createReflectionGradient(double tilt, double lightFactor) const;

    void writeTo(QMimeData* mimeData) const;
    static RkSpotColor readFrom(const QMimeData* mimeData);

    void fillTable(Table* table) const override;
};
