#include "layout/composition/autolayout/AutoBookLayoutBuilder.h"

#include "base/NoSuchElement.h"
#include "distribution/PhotoDistributor.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "layout/composition/autolayout/ProductLayoutCreator.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/modifier/NearbyBarSnapModifier.h"

namespace tessel::layout::composition {

using data::LayoutConfiguration;
using distribution::data::Page;

AutoBookLayoutBuilder::AutoBookLayoutBuilder(geometry::MeasurementUnit measurementUnit,
                                             curation::CuratedMediaItemList curatedItems, Priorities priorities,
                                             int32_t countOfPages, float pageWidth, float pageHeight, float dpi)
    : myMeasurementUnit(measurementUnit), myCuratedItems(std::move(curatedItems)), myPriorities(std::move(priorities)),
      myCountOfPages(countOfPages), myPageWidth(pageWidth), myPageHeight(pageHeight), myDpi(dpi),
      myConfiguration(LayoutConfiguration::Builder(geometry::Rect(0.0f, 0.0f, pageWidth, pageHeight), measurementUnit,
                                                   dpi)
                          .build())
{
}

AutoBookLayoutBuilder::AutoBookLayoutBuilder(int32_t countOfPages, const LayoutConfiguration& configuration,
                                             curation::CuratedMediaItemList curatedItems, Priorities priorities)
    : AutoBookLayoutBuilder(configuration.getMeasurementUnit(), std::move(curatedItems), std::move(priorities),
                            countOfPages, configuration.getCanvas().getWidth(), configuration.getCanvas().getHeight(),
                            configuration.getDpi())
{
    myConfiguration = configuration;
}

AutoBookLayoutBuilder& AutoBookLayoutBuilder::withCombineDoublePages(bool value)
{
    myCombineDoublePages = value;
    return *this;
}

AutoBookLayoutBuilder& AutoBookLayoutBuilder::withMaxMediaItemsPerPage(int32_t value)
{
    myMaxMediaItemsPerPage = value;
    return *this;
}

AutoBookLayoutBuilder& AutoBookLayoutBuilder::withStartOnLeftPage(bool value)
{
    myStartOnLeftPage = value;
    return *this;
}

AutoBookLayoutBuilder& AutoBookLayoutBuilder::withNearbySnapping(float radiusX, float radiusY)
{
    myRadiusX = radiusX;
    myRadiusY = radiusY;
    return *this;
}

LayoutConfiguration AutoBookLayoutBuilder::rightPageConfiguration() const
{
    const auto& c = myConfiguration.getCanvas();
    const auto& p = myConfiguration.getPadding();
    const auto& s = myConfiguration.getSafetyPadding();
    return LayoutConfiguration::Builder(geometry::Rect(c.getLeft() + c.getWidth(), c.getTop(), c.getWidth(), c.getHeight()),
                                        myConfiguration.getMeasurementUnit(), myConfiguration, myConfiguration.getDpi())
        .setPadding(p.getRight(), p.getTop(), p.getLeft(), p.getBottom())
        .setSafetyPadding(s.getRight(), s.getTop(), s.getLeft(), s.getBottom())
        .build();
}

LayoutConfiguration AutoBookLayoutBuilder::spreadConfiguration() const
{
    const auto& c = myConfiguration.getCanvas();
    const auto& p = myConfiguration.getPadding();
    const auto& s = myConfiguration.getSafetyPadding();
    return LayoutConfiguration::Builder(geometry::Rect(0.0f, 0.0f, 2.0f * c.getWidth(), c.getHeight()),
                                        myConfiguration.getMeasurementUnit(), myConfiguration, myConfiguration.getDpi())
        .setPadding(p.getLeft(), p.getTop(), p.getLeft(), p.getBottom())
        .setSafetyPadding(s.getLeft(), s.getTop(), s.getLeft(), s.getBottom())
        .build();
}

data::AutoBookLayout AutoBookLayoutBuilder::build()
{
    const float radiusX = myRadiusX.value_or(myConfiguration.getHorizontalSpacing());
    const float radiusY = myRadiusY.value_or(myConfiguration.getVerticalSpacing());
    myModifiers.push_back(modifier::Modifier::nearbySnapping(radiusX, radiusY));

    const auto constraints = distribution::data::PageConstraintsBuilder(myCountOfPages)
                                 .setMaxMediaItemsPerPage(myMaxMediaItemsPerPage)
                                 .setStartOnLeftPage(myStartOnLeftPage)
                                 .build();
    const std::vector<Page> pages = distribution::PhotoDistributor().distributeToPages(myCuratedItems, constraints);

    auto addItems = [&](data::LayoutItems::Builder& b, const Page& page) {
        for (const auto& media : page.mediaItems()) {
            const std::string id = media->id().value();
            b.add(data::LayoutItems::Builder::imageItemOf(id, media));
            auto priority = myPriorities.find(id);
            if (priority != myPriorities.end())
                b.setPriority(id, priority->second);
        }
    };
    auto describe = [&](const LayoutConfiguration& configuration, const std::vector<const Page*>& content,
                        bool withModifiers) {
        data::LayoutDescription::Builder builder;
        builder.setLayoutConfiguration(configuration);
        builder.layoutItems([&](data::LayoutItems::Builder& b) {
            for (const Page* page : content)
                addItems(b, *page);
        });
        if (withModifiers)
            for (const auto& m : myModifiers)
                builder.addModifier(m);
        return builder;
    };

    const AutoLayoutCreator creator;
    std::vector<data::AutoLayoutPtr> out;
    if (!myStartOnLeftPage) {
        if (pages.empty())
            throw tessel::internal::NoSuchElement(std::string("List is empty."));
        out.push_back(creator.createAutoLayout(describe(rightPageConfiguration(), {&pages.front()}, true).build()));
    }

    const size_t n = pages.size();
    const bool lastSingle = (n % 2 == 1 && myStartOnLeftPage) || (n % 2 == 0 && !myStartOnLeftPage);
    const size_t from = myStartOnLeftPage ? 0 : 1;
    const size_t to = lastSingle ? (n == 0 ? 0 : n - 1) : n;
    const modifier::NearbyBarSnapModifier* snapping = nullptr;
    for (const auto& m : myModifiers)
        if (auto* s = dynamic_cast<const modifier::NearbyBarSnapModifier*>(m.get())) {
            snapping = s;
            break;
        }
    for (size_t i = from; i + 1 < to; i += 2) {
        const Page& left = pages[i];
        const Page& right = pages[i + 1];
        data::ProductLayoutDescription::Builder product;
        if (myCombineDoublePages) {
            const LayoutConfiguration spread = spreadConfiguration();
            product.configuration(spread.getCanvas().getSize(),
                                  [](data::ProductLayoutConfiguration::Builder& b) { b.setIsDoublePage(true); });
            auto area = describe(spread, {&left, &right}, false);
            for (const auto& m : myModifiers)
                if (!(snapping && m && m->equals(*snapping)))
                    area.addModifier(m);
            if (snapping)
                area.setNearbySnapping(snapping->getRadiusX(), snapping->getRadiusY());
            product.addLayoutArea(area.build());
        } else {
            product.configuration(geometry::Size(2.0f * myPageWidth, myPageHeight),
                                  [](data::ProductLayoutConfiguration::Builder& b) { b.setIsDoublePage(true); });
            product.addLayoutArea(describe(myConfiguration, {&left}, false).build());
            product.addLayoutArea(describe(rightPageConfiguration(), {&right}, false).build());
            for (const auto& m : myModifiers)
                product.addModifier(m);
        }
        auto layout = ProductLayoutCreator::instance().createProductLayout(product.build());
        std::vector<data::LayoutAreaPtr> elements(layout->layouts().begin(), layout->layouts().end());
        out.push_back(std::make_shared<data::AutoLayout>(layout->id(), std::move(elements), std::nullopt, layout->x(),
                                                         layout->y(), layout->width(), layout->height(),
                                                         layout->zIndex(), layout->rotation(), true));
    }

    if (lastSingle && n > 0)
        out.push_back(creator.createAutoLayout(describe(myConfiguration, {&pages.back()}, true).build()));
    return data::AutoBookLayout(std::move(out));
}

} // namespace tessel::layout::composition
