#pragma once
// The month's sign-in state as the server reports it, and the records the window shows.

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::Activity {

// Today's sign state: 0 not taken, 1 taken once (a VIP day may be taken again), else done.
// A cumulative-award word: the reward id in bits 0-7, the state (1 taken) in bits 16-31.
constexpr int AwardIdOf(std::uint32_t word) { return static_cast<int>(word & 0xFFu); }
constexpr int AwardStateOf(std::uint32_t word) { return static_cast<int>(word >> 16); }

struct RegisterVO {
    int days = 0, itemId = 0, itemNum = 0, vip = 0;
};

struct RegisterAddUpVO {
    int id = 0, totalDays = 0, itemId = 0, itemNum = 0, state = 0;
};

struct RegisterModel {
    std::map<int, RegisterAddUpVO> addUpDic;
    int alreadySignDay = 0;
    int registerState = 0;
    std::vector<std::uint32_t> allAward;
    int totalState = 1;
    int totalReceiveId = 0;
};

} // namespace Vek::Module::Activity
