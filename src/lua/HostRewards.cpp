/*
 * Unpacks the scripts' item words into a display plan; a bad word is logged and skipped while the
 * others keep their order.
 */
#include "lua/HostRewards.h"

#include "core/Debugger.h"
#include "engine/lua/LuaValue.h"

#include <limits>

namespace Vek::Module::HostRewards {

ItemCount FromWord(std::uint64_t word) {
    // The count can have 48 bits, so it is capped at the largest int. Word 0x30005 is item 5,
    // count 3.
    const std::uint64_t count = word >> 16;
    return {int(word & 0xFFFF), count > std::uint64_t(std::numeric_limits<int>::max())
                                    ? std::numeric_limits<int>::max()
                                    : int(count)};
}

WordRewards PlanWordRewards(const std::vector<double>& words, bool hasCloseFunction) {
    WordRewards plan;
    for (double word : words) {
        // Comparing the converted word with the script's number refuses any value the conversion
        // changed.
        if (const auto whole = Engine::NumberAs<std::uint64_t>(word); whole && double(*whole) == word)
            plan.items.push_back(FromWord(*whole));
        else
            Core::Debugger::LogWarning("OpenItemGetView: " + std::to_string(word) +
                                       " is no item word; skipped");
    }
    plan.opens = !plan.items.empty() || hasCloseFunction;
    return plan;
}

} // namespace Vek::Module::HostRewards
