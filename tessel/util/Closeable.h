#pragma once

namespace tessel::util::internal {

// An object that holds something to be given back.
class Closeable
{
public:
    virtual ~Closeable() = default;
    virtual void close() = 0;
};

} // namespace tessel::util::internal
