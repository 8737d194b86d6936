#include "OrtSession.h"

#include <algorithm>

#include "OrtException.h"

namespace Ort {

Session::Session(const Env&, const void* modelData, size_t modelLength, const SessionOptions&)
{
    if (!modelData || modelLength == 0)
        throw Exception("no model data to load", ErrorCode::InvalidArgument);
    try {
        myNet = cv::dnn::readNetFromONNX(static_cast<const char*>(modelData), modelLength);
        myNet.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        myNet.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        myOutputNames = myNet.getUnconnectedOutLayersNames();
    } catch (const cv::Exception& e) {
        throw Exception(std::string("cannot load the model: ") + e.what(), ErrorCode::InvalidGraph);
    }
    if (myNet.empty())
        throw Exception("cannot load the model: it holds no layers", ErrorCode::InvalidGraph);
}

std::vector<Value> Session::Run(const std::string& inputName, const Value& input,
                                const std::vector<std::string>& outputNames)
{
    for (const std::string& name : outputNames)
        if (std::find(myOutputNames.begin(), myOutputNames.end(), name) == myOutputNames.end())
            throw Exception("the model has no output \"" + name + "\"", ErrorCode::InvalidArgument);
    std::vector<cv::Mat> outputs;
    try {
        const std::lock_guard<std::mutex> lock(myRunLock);
        myNet.setInput(input.mat(), inputName);
        myNet.forward(outputs, outputNames);
    } catch (const cv::Exception& e) {
        throw Exception(std::string("running the model failed: ") + e.what(), ErrorCode::RuntimeException);
    }
    std::vector<Value> values;
    values.reserve(outputs.size());
    // The network reuses its buffers on the next run: the results are copied out.
    for (cv::Mat& m : outputs)
        values.push_back(Value::fromMat(m.clone()));
    return values;
}

} // namespace Ort
