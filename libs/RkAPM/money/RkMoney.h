#pragma once

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHashFunctions>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include "RkAPMExport.h"

// An amount in hundredths of the currency unit. -1 stands for "no price",
// 2147483647 for "not found" (the start of every search for a minimum).
//
// Arithmetic is done in 64 bits: a result that leaves the 32-bit range, and
// any sum that meets "not found", is "not found" rather than a wrapped amount,
// so an overflowing total can never turn into a small or negative price.
class RKAPM_EXPORT RkMoney
{
public:
    static constexpr int NotFound = 2147483647;
    static constexpr int NoPrice = -1;

    RkMoney(int amount = 0) : myAmount(amount) {}
    explicit RkMoney(const QJsonObject& object);

    static RkMoney fromXmlTag(const QDomElement& element, const QString& tagName, int defaultValue);
    static RkMoney fromXmlAttribute(const QDomElement& element, const QString& attributeName, int defaultValue);
    static RkMoney fromXmlAttribute(const QDomElement& element, int defaultValue);
    static RkMoney fromXmlAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName,
                                    int defaultValue);
    static RkMoney fromXmlAttribute(const QDomNamedNodeMap& attributes, int defaultValue);
    // The amount as an RkMoney when it fits in the 32-bit range, else "not found".
    static RkMoney fromWide(qint64 amount);

    void toXmlAttribute(QDomElement& element, const QString& attributeName) const;
    void toXmlAttribute(QDomElement& element) const;
    void toJSON(QJsonObject& object) const;

    int amount() const { return myAmount; }
    QString toString() const { return QString::number(myAmount); }
    bool hasPrice() const { return myAmount > 0; }
    bool isNull() const { return myAmount == 0; }
    bool isValid() const { return myAmount > -1 && myAmount < NotFound; }

    bool operator==(const RkMoney& other) const { return myAmount == other.myAmount; }
    bool operator!=(const RkMoney& other) const { return myAmount != other.myAmount; }
    bool operator<(const RkMoney& other) const { return myAmount < other.myAmount; }
    bool operator>(const RkMoney& other) const { return myAmount > other.myAmount; }
    bool operator<=(const RkMoney& other) const { return myAmount <= other.myAmount; }
    bool operator>=(const RkMoney& other) const { return myAmount >= other.myAmount; }

    RkMoney& operator+=(const RkMoney& other);
    RkMoney& operator-=(const RkMoney& other);
    RkMoney& operator*=(int factor);

    // Writes the decimal text of the amount as a string.
    QDataStream& operator<<(QDataStream& stream) const;

    // withSymbol, html, secondaryCurrency: see RkCurrencyConfig::fullText.
    QString fullText(bool withSymbol, bool html, bool secondaryCurrency) const;

private:
    int myAmount;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkMoney& money);

inline size_t qHash(const RkMoney& money, size_t seed = 0) noexcept
{
    return qHash(money.amount(), seed);
}

Q_DECLARE_METATYPE(RkMoney)
