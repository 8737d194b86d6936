#include "layout/editing/entries/LayoutAreaUtil.h"

#include <typeinfo>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/Headline.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/ImageCaption.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/composition/data/Spacer.h"
#include "layout/composition/data/TextArea.h"

namespace tessel::layout::composition {

namespace {

template <class T>
bool exactly(const data::LayoutArea* area)
{
    return area && typeid(*area) == typeid(T);
}

} // namespace

const LayoutAreaUtil& LayoutAreaUtil::instance()
{
    static const LayoutAreaUtil util;
    return util;
}

bool LayoutAreaUtil::isAutoLayout(const data::LayoutArea* area) const
{
    return exactly<data::AutoLayout>(area);
}

bool LayoutAreaUtil::isHeadline(const data::LayoutArea* area) const
{
    return exactly<data::Headline>(area);
}

bool LayoutAreaUtil::isImageArea(const data::LayoutArea* area) const
{
    return exactly<data::ImageArea>(area);
}

bool LayoutAreaUtil::isImageCaption(const data::LayoutArea* area) const
{
    return exactly<data::ImageCaption>(area);
}

bool LayoutAreaUtil::isPlaceholder(const data::LayoutArea* area) const
{
    return exactly<data::Placeholder>(area);
}

bool LayoutAreaUtil::isSpacer(const data::LayoutArea* area) const
{
    return exactly<data::Spacer>(area);
}

bool LayoutAreaUtil::isTextArea(const data::LayoutArea* area) const
{
    return exactly<data::TextArea>(area);
}

} // namespace tessel::layout::composition
