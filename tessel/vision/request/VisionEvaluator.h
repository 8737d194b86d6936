#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "TesselExport.h"
#include "base/Failure.h"
#include "data/vision/VisionDescriptors.h"
#include "util/Closeable.h"
#include "vision/image/PlatformImage.h"
#include "vision/request/VisionEvaluatorRequest.h"

namespace tessel::vision {

// Analyses one host image for a request and returns the components it can
// supply. The call completes before it returns.
class TESSEL_EXPORT VisionEvaluatorRequestHandler
{
public:
    virtual ~VisionEvaluatorRequestHandler() = default;
    virtual data::VisionDescriptorsPtr handle(const image::PlatformImage& image,
                                              const request::VisionEvaluatorRequest& request) = 0;
    virtual int32_t preferredImageSize() const = 0;
};

using VisionEvaluatorRequestHandlerPtr = std::shared_ptr<VisionEvaluatorRequestHandler>;

class TESSEL_EXPORT VisionEvaluatorRequestHandlerFactory
{
public:
    virtual ~VisionEvaluatorRequestHandlerFactory() = default;
    virtual VisionEvaluatorRequestHandlerPtr create() const = 0;
};

using VisionEvaluatorRequestHandlerFactoryPtr = std::shared_ptr<const VisionEvaluatorRequestHandlerFactory>;

class TESSEL_EXPORT VisionEvaluatorPlugin
{
public:
    virtual ~VisionEvaluatorPlugin() = default;
    virtual VisionEvaluatorRequestHandlerFactoryPtr createHandlerFactory() const = 0;
};

// The installed handler factories, in order.
class TESSEL_EXPORT VisionEvaluatorConfiguration
{
public:
    void install(VisionEvaluatorRequestHandlerFactoryPtr factory) { myFactories.push_back(std::move(factory)); }
    const std::vector<VisionEvaluatorRequestHandlerFactoryPtr>& factories() const { return myFactories; }

private:
    std::vector<VisionEvaluatorRequestHandlerFactoryPtr> myFactories;
};

// Runs its handlers one after another on the same image and lays each
// partial result over the ones before.
class TESSEL_EXPORT VisionEvaluator : public VisionEvaluatorRequestHandler, public util::internal::Closeable
{
public:
    class TESSEL_EXPORT PreferredSizeException : public tessel::internal::Failure
    {
    public:
        PreferredSizeException() : Failure("Couldn't get preferred image size since no plugins were installed") {}
        std::string kindName() const override { return "PreferredSizeException"; }
    };

    explicit VisionEvaluator(std::vector<VisionEvaluatorRequestHandlerPtr> handlers) : myHandlers(std::move(handlers)) {}

    // A handler's failure ends the evaluation; a handler without descriptors fails with NullReference.
    data::VisionDescriptorsPtr handle(const image::PlatformImage& image,
                                      const request::VisionEvaluatorRequest& request) override;
    // The largest preferred size, of the first handler that has it.
    int32_t preferredImageSize() const override;
    // Once: closes the handlers that can be closed, in order.
    void close() override;
    const std::vector<VisionEvaluatorRequestHandlerPtr>& handlers() const { return myHandlers; }

private:
    std::vector<VisionEvaluatorRequestHandlerPtr> myHandlers;
    std::atomic<bool> myClosed{false};
};

TESSEL_EXPORT std::shared_ptr<VisionEvaluator>
tessel_vision(const std::function<void(VisionEvaluatorConfiguration&)>& configure);

} // namespace tessel::vision
