#pragma once

#include "vision/matrix/OpenCVMat.h"

namespace tessel::vision::quality::ai::internal {

// Releases its host matrix when it goes, also when a failure unwinds the
// analysis, so that no temporary matrix is left in the host.
class OwnedMat
{
public:
    OwnedMat() = default;
    explicit OwnedMat(opencv::OpenCVMatPtr mat) : myMat(std::move(mat)) {}
    OwnedMat(OwnedMat&& other) noexcept : myMat(std::move(other.myMat)) {}
    OwnedMat& operator=(OwnedMat&& other) noexcept
    {
        if (this != &other) {
            reset();
            myMat = std::move(other.myMat);
        }
        return *this;
    }
    OwnedMat(const OwnedMat&) = delete;
    OwnedMat& operator=(const OwnedMat&) = delete;
    ~OwnedMat() { reset(); }

    opencv::OpenCVMat& operator*() const { return *myMat; }
    opencv::OpenCVMat* operator->() const { return myMat.get(); }
    const opencv::OpenCVMatPtr& get() const { return myMat; }
    // Releases now.
    void reset()
    {
        if (myMat) {
            try {
                myMat->release();
            } catch (...) {
            }
            myMat.reset();
        }
    }
    // Gives the matrix away without releasing it.
    opencv::OpenCVMatPtr take() { return std::move(myMat); }

private:
    opencv::OpenCVMatPtr myMat;
};

} // namespace tessel::vision::quality::ai::internal
