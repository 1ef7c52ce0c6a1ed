#pragma once
// The red-hero dungeon's chapters as the table builds them and the server's unit
// states fill them, and the day's tries. A unit's state is the number of its steps
// passed; its shown boss is the one of its current step, the last once all are passed.

#include "items/core/IItemSubSys.h"
#include "pve/trialdup/TrialDupTables.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupUintVO {
    std::uint32_t state = 0;
    int heroid = 0;
    int dupIndex = 0;
    std::vector<std::vector<Inventory::ItemPtr>> itemList;
    const TrialDupConfig* config = nullptr;
};

struct TrialDupVO {
    std::uint32_t chapterid = 0;
    std::string chapterName, mapIDStr, buildingImage;
    std::vector<int> posArr;
    int battleMapId = 0;
    int openLevel = 0;
    bool isOpen = false;
    bool isStoC = false;
    std::vector<TrialDupUintVO> list;
};

struct TrialDupModel {
    std::vector<TrialDupVO> dupVOList;
    int challengeCount = 0;
    int todayBuyCount = 0;
};

// The index of the boss a unit in `state` shows, clamped to the list; none (-1) for a
// unit without boss ids.
int BossIndex(std::size_t bossCount, std::uint32_t state);
// The boss a unit in `state` shows (0 without boss ids): the boss of its step, the last
// one for a state at the list's end, the first one (with a log line naming `where`) for
// a state past it.
int BossOf(const TrialDupConfig& row, std::uint32_t state, const char* where);
// The state of unit i of an info word: four bits each, so units past 16 have none (0).
std::uint32_t UnitState(std::uint64_t info, std::size_t i);
// The entry of a constant list at i, or its last one past the end; 0 with a log line
// when the list is empty.
int AtOrLast(std::span<const std::int32_t> values, std::size_t i, int constId);
// The price of `count` purchases after `bought` of them today (constant 821).
std::int64_t BuyPrice(std::span<const std::int32_t> prices, int bought, int count);

} // namespace Vek::Module::TrialDup
