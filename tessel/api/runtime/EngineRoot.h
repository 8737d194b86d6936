#pragma once

#include <string>

// The engine library's own version object.
namespace tessel::api {

struct Version
{
    std::string getValue() const { return "3.6.2"; }
    std::string toString() const { return "Version(value=3.6.2)"; }
};

} // namespace tessel::api
