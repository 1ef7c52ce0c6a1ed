#pragma once
// A reply's failure code and the system message it shows, for the timed-activity
// model's replies; codes a table does not list show nothing.

#include <cstddef>
#include <cstdint>

namespace Vek::Module::Activity {

struct ResultMessage {
    std::uint32_t result;
    int message;
    const char* argument = nullptr;
};

template <std::size_t N>
const ResultMessage* Find(const ResultMessage (&table)[N], std::uint32_t result) {
    for (const ResultMessage& row : table)
        if (row.result == result) return &row;
    return nullptr;
}

} // namespace Vek::Module::Activity
