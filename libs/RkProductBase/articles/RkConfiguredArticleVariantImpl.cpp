#include "RkConfiguredArticleVariantImpl.h"

#include <QHash>

QString RkConfiguredArticleVariantImpl::previewNameFallbacked(const QString& value) const
{
    static const QHash<QString, QString> spirals{
        {QStringLiteral("silver"), QStringLiteral("calendar_binding_spiral_metal")},
        {QStringLiteral("black"), QStringLiteral("calendar_binding_spiral_black")},
    };
    static const QHash<QString, QString> pockets{
        {QStringLiteral("white"), QStringLiteral("POCKET-photobook-photopaper-preview_white")},
        {QStringLiteral("black"), QStringLiteral("POCKET-photobook-photopaper-preview_black")},
        {QStringLiteral("beige"), QStringLiteral("POCKET-photobook-preview_beige")},
    };
    if (myKey == QStringLiteral("spiral") && spirals.contains(value))
        return spirals.value(value);
    if (myKey == QStringLiteral("pocketcolor") && pockets.contains(value))
        return pockets.value(value);
    return myPreview;
}
