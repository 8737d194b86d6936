#include "vision/request/VisionEvaluator.h"

#include "base/NullReference.h"
#include "data/vision/VisionDescriptorsBuilder.h"

namespace tessel::vision {

data::VisionDescriptorsPtr VisionEvaluator::handle(const image::PlatformImage& image,
                                                   const request::VisionEvaluatorRequest& request)
{
    data::VisionDescriptorsPtr result = data::VisionDescriptorsBuilder().build();
    for (const VisionEvaluatorRequestHandlerPtr& handler : myHandlers) {
        const data::VisionDescriptorsPtr partial = handler->handle(image, request);
        if (!partial)
            throw tessel::internal::NullReference();
        result = data::VisionDescriptorsBuilder().copyFrom(*result).copyFrom(*partial).build();
    }
    return result;
}

int32_t VisionEvaluator::preferredImageSize() const
{
    if (myHandlers.empty())
        throw PreferredSizeException();
    const VisionEvaluatorRequestHandler* kept = myHandlers.front().get();
    int32_t best = kept->preferredImageSize();
    for (size_t i = 1; i < myHandlers.size(); ++i) {
        const int32_t size = myHandlers[i]->preferredImageSize();
        if (size > best) {
            best = size;
            kept = myHandlers[i].get();
        }
    }
    return kept->preferredImageSize();
}

void VisionEvaluator::close()
{
    bool expected = false;
    if (!myClosed.compare_exchange_strong(expected, true))
        return;
    for (const VisionEvaluatorRequestHandlerPtr& handler : myHandlers)
        if (auto* closeable = dynamic_cast<util::internal::Closeable*>(handler.get()))
            closeable->close();
}

std::shared_ptr<VisionEvaluator> tessel_vision(const std::function<void(VisionEvaluatorConfiguration&)>& configure)
{
    VisionEvaluatorConfiguration configuration;
    configure(configuration);
    std::vector<VisionEvaluatorRequestHandlerPtr> handlers;
    for (const auto& factory : configuration.factories())
        handlers.push_back(factory->create());
    return std::make_shared<VisionEvaluator>(std::move(handlers));
}

} // namespace tessel::vision
