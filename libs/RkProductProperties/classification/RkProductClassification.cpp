#include "RkProductClassification.h"

#include <QRegularExpression>
#include <cmath>

#include "RkXMLParser.h"

namespace {
bool splitSize(const QString& name, int* width, int* height)
{
    static const QRegularExpression separator(QStringLiteral("x"), QRegularExpression::CaseInsensitiveOption);
    const QStringList pieces = name.split(separator, Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return false;
    bool ok = false;
    const int w = pieces.at(0).trimmed().toInt(&ok, 10);
    *width = ok ? w : 0;
    const int h = pieces.at(1).trimmed().toInt(&ok, 10);
    *height = ok ? h : 0;
    return true;
}
} // namespace

RkProductClassification::RkProductClassification(const QDomElement& product)
    : myProductType(product.attribute(QStringLiteral("name")))
{
    const QDomElement classification = product.firstChildElement(QStringLiteral("classification"));
    myCmName = classification.attribute(QStringLiteral("cm"));
    myInchName = classification.attribute(QStringLiteral("inch"));
    // Repairs a key whose UTF-8 bytes were once read as Latin-1 characters.
    myGroup = RkProductClassificationGroup(
        QString::fromUtf8(classification.attribute(QStringLiteral("group")).toLatin1()));
    calculateSize();
}

QString RkProductClassification::sizeName(const RkDistanceUnit& unit) const
{
    return unit == UNIT_INCH ? myInchName : myCmName;
}

QString RkProductClassification::sizeNameWithUnit(const RkDistanceUnit& unit) const
{
    return QStringLiteral("%1 %2").arg(sizeName(unit), unit.humanReadableName());
}

QSize RkProductClassification::dimensions(const RkDistanceUnit& unit) const
{
    return unit == UNIT_INCH ? QSize(myWidthInch, myHeightInch) : QSize(myWidthCm, myHeightCm);
}

int RkProductClassification::areaSize() const
{
    return myWidthCm * myHeightCm;
}

double RkProductClassification::sizeDiagonal() const
{
    return std::sqrt(double(myWidthCm) * myWidthCm + double(myHeightCm) * myHeightCm);
}

void RkProductClassification::calculateSize()
{
    if (!splitSize(myCmName, &myWidthCm, &myHeightCm))
        return;
    int width = 0;
    int height = 0;
    if (splitSize(myInchName, &width, &height)) {
        myWidthInch = width;
        myHeightInch = height;
    }
}
