#pragma once

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

#include "RkArticleVariants.h"
#include "RkProductBaseExport.h"
#include "RkSpotColor.h"

class RkConfiguredArticleVariantImpl;

// One variant value that a product offers, with its display texts, preview,
// colour swatch and flags; read from a "form" element of a product description.
class RKPRODUCTBASE_EXPORT RkConfiguredArticleVariant
{
public:
    RkConfiguredArticleVariant();
    RkConfiguredArticleVariant(const QString& key, const QString& value);
    explicit RkConfiguredArticleVariant(const QString& text);
    explicit RkConfiguredArticleVariant(const QDomElement& element);
    RkConfiguredArticleVariant(const RkConfiguredArticleVariant& other);
    RkConfiguredArticleVariant& operator=(const RkConfiguredArticleVariant& other);
    ~RkConfiguredArticleVariant();

    QString key() const;
    QString value() const;
    QString keyName() const;
    QString editorName() const;
    QString visibleName() const;
    QString preview() const;
    QColor color() const;
    bool isDefault() const;
    bool isNotAccountable() const;
    bool isValid() const;
    bool isSpotColor(const RkSpotColor& spotColor) const;
    RkArticleVariants toArticleVariants() const;
    QString toString() const;
    QString describe() const;

    bool operator==(const RkConfiguredArticleVariant& other) const;
    bool operator!=(const RkConfiguredArticleVariant& other) const { return !(*this == other); }
    bool operator<(const RkConfiguredArticleVariant& other) const;

    void merge(const RkConfiguredArticleVariant& other);

private:
    QSharedDataPointer<RkConfiguredArticleVariantImpl> d;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkConfiguredArticleVariant& variant);
