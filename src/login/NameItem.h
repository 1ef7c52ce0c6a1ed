#pragma once
// One weighted part of a random lord name.

#include <cstdint>
#include <string>

namespace Vek::Core {

struct NameItem {
    std::string name;
    std::int32_t weight = 0;
};

} // namespace Vek::Core
