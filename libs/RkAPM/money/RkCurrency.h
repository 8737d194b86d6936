#pragma once

#include <QDomElement>
#include <QString>

#include "RkAPMExport.h"

// One entry of the partner's currency table; never changed after reading.
class RKAPM_EXPORT RkCurrency
{
public:
    explicit RkCurrency(const QDomElement& element);

    QString symbol() const { return mySymbol; }
    QString genericName() const { return myGenericName; }
    QString symbolHTML() const { return mySymbolHTML.isNull() ? mySymbol : mySymbolHTML; }
    QString symbol(bool html) const { return html ? symbolHTML() : symbol(); }
    QString isoCode() const { return myIsoCode; }
    QString decimalSep() const { return myDecimalSep; }
    bool symbolInFront() const { return mySymbolInFront; }
    int decimalPlaces() const { return myDecimalPlaces; }

    QString formatedMain(int amount) const;
    QString formatedSeparator() const;
    QString formatedFraction(int amount) const;
    // Note the order: html before withSymbol.
    QString format(int amount, bool html, bool withSymbol) const;

private:
    QString mySymbol;
    QString myGenericName;
    QString mySymbolHTML;
    QString myIsoCode;
    QString myDecimalSep;
    bool mySymbolInFront = false;
    int myDecimalPlaces = 2;
};
