#pragma once
// One timed activity as the server's packed record describes it, its reward cells, and
// the bit fields of the activity and cell words.

#include "activities/timed/OpenActConfigManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Activity {

// Client cell states: 0 claimable, 1 not reached yet, 2 claimed, 3 expired.
enum CellState : int { kClaimable = 0, kNotReached = 1, kClaimed = 2, kExpired = 3 };
// The server's codes 0, 1, 2, 3 are the client's 1, 2, 0, 3; an unknown code is not reached.
constexpr int MapCellState(std::uint32_t code) {
    constexpr int kMap[] = {kNotReached, kClaimed, kClaimable, kExpired};
    return code < 4 ? kMap[code] : kNotReached;
}

struct ActivityWord {
    int id = 0, state = 0, day = 0;
    int redState = 0, newState = 0;
};
constexpr ActivityWord DecodeActivityWord(std::uint64_t word) {
    return {.id = static_cast<int>((word >> 32) & 0xFFFF),
            .state = static_cast<int>((word >> 48) & 0xF),
            .day = static_cast<int>((word >> 54) & 0xFF),
            .redState = static_cast<int>((word >> 52) & 1),
            .newState = static_cast<int>((word >> 53) & 1)};
}

struct CellWord {
    int state = 0, secondId = 0, maxCount = 0;
};
constexpr CellWord DecodeCellWord(std::uint32_t word) {
    return {.state = MapCellState(word & 0xFF),
            .secondId = static_cast<int>(((word >> 8) & 0xFF) + 1),
            .maxCount = static_cast<int>(word >> 16)};
}

struct OpenActCellVO {
    int index = 0, state = kNotReached, secondId = 0, maxCount = 0;
    int buyPersonsNum = 0, discountNum = 0;
    OpenActConfigPtr configVO;
};
using OpenActCellPtr = std::shared_ptr<OpenActCellVO>;

struct OpenActVO {
    int id = 0, state = 0, redState = 0, newState = 0, day = 0;
    int sortId = 0, vip = 0, typeId = 0, iconId = 0;
    // Set by a successful claim.
    int gid = 0;
    std::uint32_t startTime = 0, endTime = 0;
    std::vector<std::uint32_t> progressList;
    std::vector<OpenActCellPtr> cellList;
    OpenActConfigPtr config;
};
using OpenActPtr = std::shared_ptr<OpenActVO>;

// One top-up of the ordered purchase and the items ordered with it.
struct OrderBuyVO {
    int topupId = 0;
    std::vector<int> itemIds;
};

} // namespace Vek::Module::Activity
