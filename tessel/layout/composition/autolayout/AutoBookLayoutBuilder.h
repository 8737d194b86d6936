#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "curation/CuratedMediaItem.h"
#include "distribution/data/PageConstraintsBuilder.h"
#include "geometry/MeasurementUnit.h"
#include "layout/composition/data/AutoBookLayout.h"
#include "layout/composition/data/LayoutConfiguration.h"
#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition {

// Lays out the inner pages of a photo book in one call: the photos spread
// over the pages, a single right-hand first page (unless the book starts on a
// left page), double-page spreads, and a single left-hand last page when one
// is left over.
class TESSEL_EXPORT AutoBookLayoutBuilder
{
public:
    // Priorities by the text of the media id.
    using Priorities = std::map<std::string, int32_t>;

    AutoBookLayoutBuilder(geometry::MeasurementUnit measurementUnit, curation::CuratedMediaItemList curatedItems,
                          Priorities priorities, int32_t countOfPages, float pageWidth, float pageHeight, float dpi);
    // The configuration describes one left-hand page.
    AutoBookLayoutBuilder(int32_t countOfPages, const data::LayoutConfiguration& configuration,
                          curation::CuratedMediaItemList curatedItems, Priorities priorities);

    bool getCombineDoublePages() const { return myCombineDoublePages; }
    void setCombineDoublePages(bool value) { myCombineDoublePages = value; }
    int32_t getMaxMediaItemsPerPage() const { return myMaxMediaItemsPerPage; }
    void setMaxMediaItemsPerPage(int32_t value) { myMaxMediaItemsPerPage = value; }
    bool getStartOnLeftPage() const { return myStartOnLeftPage; }
    void setStartOnLeftPage(bool value) { myStartOnLeftPage = value; }

    AutoBookLayoutBuilder& withCombineDoublePages(bool value);
    AutoBookLayoutBuilder& withMaxMediaItemsPerPage(int32_t value);
    AutoBookLayoutBuilder& withStartOnLeftPage(bool value);
    AutoBookLayoutBuilder& withNearbySnapping(float radiusX, float radiusY);

    const data::LayoutConfiguration& getConfiguration() const { return myConfiguration; }
    // The page moved right by its width, with left and right paddings exchanged.
    data::LayoutConfiguration rightPageConfiguration() const;
    // Both pages as one canvas, both outer margins the page's left padding.
    data::LayoutConfiguration spreadConfiguration() const;
    const modifier::ModifierList& getModifiers() const { return myModifiers; }

    // Appends one nearby bar snapping to the builder's modifiers per call.
    data::AutoBookLayout build();

private:
    geometry::MeasurementUnit myMeasurementUnit;
    curation::CuratedMediaItemList myCuratedItems;
    Priorities myPriorities;
    int32_t myCountOfPages;
    int32_t myMaxMediaItemsPerPage = 8;
    bool myStartOnLeftPage = false;
    float myPageWidth;
    float myPageHeight;
    float myDpi;
    data::LayoutConfiguration myConfiguration;
    modifier::ModifierList myModifiers;
    std::optional<float> myRadiusX;
    std::optional<float> myRadiusY;
    bool myCombineDoublePages = false;
};

} // namespace tessel::layout::composition
