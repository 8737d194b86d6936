#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "OrtEnv.h"
#include "OrtSessionOptions.h"
#include "OrtValue.h"
#include "RkTesselExport.h"

namespace Ort {

// One loaded model, ready to run. Built from the model's bytes in memory.
// OpenCV's networks keep their intermediate results inside the network, so two
// runs must not overlap: a session runs one call at a time (the session pools
// give each running job a session of its own, so this lock is rarely contended).
class RKTESSEL_EXPORT Session
{
public:
    // Fails with an Exception when the bytes are not a model OpenCV can load.
    Session(const Env& env, const void* modelData, size_t modelLength, const SessionOptions& options);

    size_t GetOutputCount() const { return myOutputNames.size(); }
    // The outputs' names; the order is the loader's, so read outputs by name.
    const std::vector<std::string>& outputNames() const { return myOutputNames; }

    // Runs the model on one input and returns the named outputs in the order
    // asked for. An unknown output name fails with an Exception.
    std::vector<Value> Run(const std::string& inputName, const Value& input,
                           const std::vector<std::string>& outputNames);

private:
    std::mutex myRunLock;
    cv::dnn::Net myNet;
    std::vector<std::string> myOutputNames;
};

} // namespace Ort
