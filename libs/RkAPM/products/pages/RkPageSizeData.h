#pragma once

#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QSize>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkBleedMargin.h"
#include "RkCropType.h"
#include "RkDistanceUnit.h"
#include "RkEmptyMeansAllSet.h"

// The sizes of one page kind of an article, in print pixels of 0.1 mm: the
// page with its extra width, bleed, and for photo prints the print width of
// every crop format offered.
class RKAPM_EXPORT RkPageSizeData
{
public:
    RkPageSizeData() = default;
    RkPageSizeData(const QSize& pageSize, const RkBleedMargin& bleed);
    // Lengths in the given unit; what the element lacks comes from the defaults
    // (except the maximum width, which is 0 when absent).
    RkPageSizeData(const QDomElement& element, const RkDistanceUnit& unit, const RkArticleClass& articleClass,
                   const RkPageSizeData& defaults);
    virtual ~RkPageSizeData() = default;
    RkPageSizeData(const RkPageSizeData&) = default;
    RkPageSizeData(RkPageSizeData&&) noexcept = default;
    RkPageSizeData& operator=(const RkPageSizeData&) = default;
    RkPageSizeData& operator=(RkPageSizeData&&) noexcept = default;

    bool operator==(const RkPageSizeData& other) const;
    bool operator!=(const RkPageSizeData& other) const { return !(*this == other); }

    QSize pageSizeInPixel() const { return myPageSize; }
    void setPageSizeInPixel(const QSize& size) { myPageSize = size; }
    QSize extraPageSizeInPixel() const { return myExtraPageSize; }
    void setExtraPageSizeInPixel(const QSize& size) { myExtraPageSize = size; }
    RkBleedMargin pageBleedMarginsInPixel() const { return myBleed; }
    void setPageBleedMarginsInPixel(const RkBleedMargin& bleed) { myBleed = bleed; }
    bool allowsVariableWidth() const { return myVariableWidthAllowed; }

    void reducePageSize(const QSize& size);
    int maxEdgeLengthInPixels() const;
    int maxPageWidthInPixel() const;
    QSize pageSizeInMM() const;
    int length(const RkCropType& cropType) const;
    QSize pageSizeInMM(const RkCropType& cropType) const;
    QSet<RkCropType> supportedCropTypes() const;

    // Long side over short side; the long side itself when the short one is 0.
    double printSizeRatio() const;
    bool printSizeIs2By3() const;
    bool printSizeIs3By4() const;

protected:
    int readPixels(const QDomElement& element, const QString& attribute, const RkDistanceUnit& unit,
                   double defaultValue) const;
    void readPageSize(const QDomElement& element, const RkDistanceUnit& unit, const RkPageSizeData& defaults);
    void readExtraPageSize(const QDomElement& element, const RkDistanceUnit& unit, const RkPageSizeData& defaults);
    void readBleedMargins(const QDomElement& element, const RkDistanceUnit& unit, const RkPageSizeData& defaults);
    void readSupportedCropTypes(const QDomElement& element, const RkDistanceUnit& unit,
                                const RkArticleClass& articleClass);
    // Width from the attribute, height as read; -1 x -1 without the attribute.
    void replaceWidth(const QDomElement& element, const QString& attribute, const RkDistanceUnit& unit);

private:
    QSize myPageSize{0, 0};
    QSize myExtraPageSize{0, 0};
    RkBleedMargin myBleed;
    bool myVariableWidthAllowed = false;
    int myMaxPageWidth = 0;
    QHash<RkCropType, int> myCropLengths;
};
