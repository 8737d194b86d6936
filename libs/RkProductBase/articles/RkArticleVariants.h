#pragma once

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include "RkProductBaseExport.h"

// A chosen combination of article variants: variant keys ("boxstyle") with the
// chosen values, in the text forms of project files, order texts and the order
// server.
class RKPRODUCTBASE_EXPORT RkArticleVariants
{
public:
    RkArticleVariants() = default;
    RkArticleVariants(const QString& key, const QString& value);
    explicit RkArticleVariants(const QString& text);
    explicit RkArticleVariants(const QDomElement& element);
    explicit RkArticleVariants(const QJsonArray& array);
    virtual ~RkArticleVariants() = default;
    RkArticleVariants(const RkArticleVariants&) = default;
    RkArticleVariants& operator=(const RkArticleVariants&) = default;

    static RkArticleVariants createFromLQF(const QString& text);
    static RkArticleVariants blackJFBGiftBox();
    static RkArticleVariants confettiJFBGiftBox();

    static QString coverColorKeyName();
    static QString coverFotoKeyName();
    static QString pictureBoxKeyName();
    static QString flyLeafKeyColorName();
    static QString jfbGiftBoxColorKeyName();
    static QString jfbGiftBoxKeyName();
    static QString cutoutKeyName();
    static QString blackJFBGiftBoxValue();

    bool isValid() const { return !myMap.isEmpty(); }
    QString value(const QString& key, const QString& fallback = QString()) const;
    QStringList values() const;
    QStringList keys() const;
    bool hasCoverColor() const;
    bool hasFlyLeafColor() const;
    bool hasCutOut() const;
    bool containsNotAccountableVariant() const;
    bool contains(const RkArticleVariants& other) const;
    bool containsAtLeastOne(const RkArticleVariants& other) const;
    bool operator==(const RkArticleVariants& other) const { return myMap == other.myMap; }
    bool operator!=(const RkArticleVariants& other) const { return myMap != other.myMap; }
    size_t hash() const;

    // The order-text form "key:value;key:value". A part that holds a control
    // character or a ":" would break the order text and is left out.
    QString toOrderTxt() const;
    // The project-file form "key:value,key:value"; the separators inside keys
    // and values are written percent-encoded, so that they read back.
    QString toLQF() const;
    RkArticleVariants toDravo() const;

    void insert(const QString& key, const QString& value);
    void insert(const RkArticleVariants& other);
    void splitForProduction(const QString& key, const QString& value);

private:
    QHash<QString, QString> myMap;
};

inline size_t qHash(const RkArticleVariants& variants, size_t seed = 0) noexcept
{
    return variants.hash() ^ seed;
}

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticleVariants& variants);
