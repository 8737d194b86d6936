#include "RkAPMBillPositionInvalid.h"

#include <QDebug>

void RkAPMBillPositionInvalid::dump() const
{
    qWarning().noquote() << log();
}

QString RkAPMBillPositionInvalid::log() const
{
    return QStringLiteral("# %1, Nicht bestellbar").arg(productName());
}
