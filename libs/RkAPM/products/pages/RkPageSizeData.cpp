#include "RkPageSizeData.h"

#include <QPair>
#include <cmath>

#include "RkDistance.h"
#include "RkXMLParser.h"

namespace {
int roundHalfAway(double value)
{
    return int(std::lround(value));
}

// The crop formats whose print width has an attribute of its own.
const QList<QPair<RkCropTypeEnum, QString>>& ownWidthFormats()
{
    static const QList<QPair<RkCropTypeEnum, QString>> theFormats{
        {CROP_TYPE_FRAME_SIZE, QStringLiteral("frame_size_width")},
        {CROP_TYPE_PANORAMA, QStringLiteral("pano_16_to_9_width")},
    };
    return theFormats;
}

int toMillimetres(int pixels)
{
    return roundHalfAway(RkDistance(pixels, RkDistanceUnit(UNIT_PIXEL)).value(RkDistanceUnit(UNIT_MM)));
}
} // namespace

RkPageSizeData::RkPageSizeData(const QSize& pageSize, const RkBleedMargin& bleed) : myPageSize(pageSize), myBleed(bleed)
{
}

RkPageSizeData::RkPageSizeData(const QDomElement& element, const RkDistanceUnit& unit,
                               const RkArticleClass& articleClass, const RkPageSizeData& defaults)
{
    readExtraPageSize(element, unit, defaults);
    readPageSize(element, unit, defaults);
    readBleedMargins(element, unit, defaults);
    myVariableWidthAllowed = RkXMLParser::boolAttribute(element, QStringLiteral("variable_length_allowed"), false);
    myMaxPageWidth = readPixels(element, QStringLiteral("max_width"), unit, 0);
    readSupportedCropTypes(element, unit, articleClass);
}

bool RkPageSizeData::operator==(const RkPageSizeData& other) const
{
    return myPageSize == other.myPageSize && myExtraPageSize == other.myExtraPageSize && myBleed == other.myBleed
           && myVariableWidthAllowed == other.myVariableWidthAllowed && myMaxPageWidth == other.myMaxPageWidth
           && myCropLengths == other.myCropLengths;
}

int RkPageSizeData::readPixels(const QDomElement& element, const QString& attribute, const RkDistanceUnit& unit,
                               double defaultValue) const
{
    return roundHalfAway(
        RkXMLParser::readDistance(element, attribute, defaultValue, unit).value(RkDistanceUnit(UNIT_PIXEL)));
}

void RkPageSizeData::readExtraPageSize(const QDomElement& element, const RkDistanceUnit& unit,
                                       const RkPageSizeData& defaults)
{
    if (element.hasAttribute(QStringLiteral("extra_width_left_right"))
        && element.hasAttribute(QStringLiteral("extra_height_top_bottom")))
        myExtraPageSize = QSize(readPixels(element, QStringLiteral("extra_width_left_right"), unit, 0),
                                readPixels(element, QStringLiteral("extra_height_top_bottom"), unit, 0));
    else
        myExtraPageSize = defaults.myExtraPageSize;
}

void RkPageSizeData::readPageSize(const QDomElement& element, const RkDistanceUnit& unit,
                                  const RkPageSizeData& defaults)
{
    if (element.hasAttribute(QStringLiteral("width")) && element.hasAttribute(QStringLiteral("height")))
        myPageSize = QSize(readPixels(element, QStringLiteral("width"), unit, 0)
                               + roundHalfAway(myExtraPageSize.width() * 2.0),
                           readPixels(element, QStringLiteral("height"), unit, 0)
                               + roundHalfAway(myExtraPageSize.height() * 2.0));
    else
        myPageSize = defaults.myPageSize;
}

void RkPageSizeData::readBleedMargins(const QDomElement& element, const RkDistanceUnit& unit,
                                      const RkPageSizeData& defaults)
{
    if (element.hasAttribute(QStringLiteral("bleed_left_right"))
        && element.hasAttribute(QStringLiteral("bleed_top_bottom")))
        myBleed = RkBleedMargin(readPixels(element, QStringLiteral("bleed_left_right"), unit, 0),
                                readPixels(element, QStringLiteral("bleed_top_bottom"), unit, 0));
    else
        myBleed = defaults.myBleed;
}

void RkPageSizeData::readSupportedCropTypes(const QDomElement& element, const RkDistanceUnit& unit,
                                            const RkArticleClass& articleClass)
{
    myCropLengths.clear();
    if (element.isNull() || !articleClass.matches(ArticleClassPhoto))
        return;
    const int height = readPixels(element, QStringLiteral("height"), unit, 0);
    const int width = readPixels(element, QStringLiteral("width"), unit, 0);
    // The default of "max_width" is the width, expressed in the element's unit.
    const double widthInUnit = RkDistance(width, RkDistanceUnit(UNIT_PIXEL)).value(unit);
    const int maxWidth = readPixels(element, QStringLiteral("max_width"), unit, widthInUnit);
    if (width == height && articleClass.matches(ArticleClassPremiumFoto))
        myCropLengths.insert(RkCropType(CROP_TYPE_SQUARE), width);
    if (articleClass.matches(ArticleClassPosterFoto)) {
        if (printSizeIs2By3())
            myCropLengths.insert(RkCropType(CROP_TYPE_POSTER_2_3), width);
        if (printSizeIs3By4())
            myCropLengths.insert(RkCropType(CROP_TYPE_POSTER_3_4), width);
    } else {
        myCropLengths.insert(RkCropType(CROP_TYPE_ORIGINAL), maxWidth);
    }
    for (const auto& format : ownWidthFormats())
        if (element.hasAttribute(format.second))
            myCropLengths.insert(RkCropType(format.first), readPixels(element, format.second, unit, 0));
}

void RkPageSizeData::replaceWidth(const QDomElement& element, const QString& attribute, const RkDistanceUnit& unit)
{
    if (element.hasAttribute(attribute))
        myPageSize = QSize(readPixels(element, attribute, unit, 0), myPageSize.height());
    else
        myPageSize = QSize(-1, -1);
}

void RkPageSizeData::reducePageSize(const QSize& size)
{
    myPageSize -= size;
}

int RkPageSizeData::maxEdgeLengthInPixels() const
{
    return qMax(myPageSize.width(), myPageSize.height());
}

int RkPageSizeData::maxPageWidthInPixel() const
{
    return qMax(maxEdgeLengthInPixels(), myMaxPageWidth);
}

QSize RkPageSizeData::pageSizeInMM() const
{
    return QSize(toMillimetres(myPageSize.width()), toMillimetres(myPageSize.height()));
}

int RkPageSizeData::length(const RkCropType& cropType) const
{
    return myCropLengths.value(cropType, 0);
}

QSize RkPageSizeData::pageSizeInMM(const RkCropType& cropType) const
{
    return QSize(toMillimetres(length(cropType)), toMillimetres(myPageSize.height()));
}

QSet<RkCropType> RkPageSizeData::supportedCropTypes() const
{
    QSet<RkCropType> result;
    for (auto it = myCropLengths.constBegin(); it != myCropLengths.constEnd(); ++it)
        result.insert(it.key());
    return result;
}

double RkPageSizeData::printSizeRatio() const
{
    const int longSide = qMax(myPageSize.width(), myPageSize.height());
    const int shortSide = qMin(myPageSize.width(), myPageSize.height());
    if (shortSide == 0)
        return longSide;
    return double(longSide) / double(shortSide);
}

bool RkPageSizeData::printSizeIs2By3() const
{
    const double ratio = printSizeRatio();
    return std::fabs(ratio - 1.5) <= std::fabs(ratio - 4.0 / 3.0);
}

bool RkPageSizeData::printSizeIs3By4() const
{
    return !printSizeIs2By3();
}
