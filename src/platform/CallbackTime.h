#pragma once
// The date and time the SDK callback log lines carry ("2027-01-01 20:15:03", local time).

#include <cstdint>
#include <string>

namespace Vek::Core {

std::string CallbackTime(std::int64_t unixSeconds);

} // namespace Vek::Core
