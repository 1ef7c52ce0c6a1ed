#pragma once
// A row of the battle-type table ("battleType"), keyed by battle type, and the readings
// its users take from it. The row is the generated message class; the accessors the
// battle code, the preview handler and the result windows use are these functions.

#include "data/config/ConfigRow.h"
#include "proto/BattleTypeConfig.h"

#include <cstdint>
#include <string>

VEK_CONFIG_ROW(BattleTypeConfig, "Vek.Module.Battle", "battleType", std::int32_t, row.battleType());

namespace Vek::Module::Battle {

using BattleTypeConfig = Core::PB::BattleTypeConfig;

// Visibility of the auto-play switch (the first element of autoPlayVisibleTypes).
enum class AutoPlayerVisibleType : int { Hide = 0, Show = 1, Condition = 2 };

// The battle step, the float nearest 0.01667 s.
inline constexpr float kBattleStep = 0.01667f;
// The step budget a headless settlement has when the row leaves it open.
inline constexpr int kDefaultQuickFrames = 18000;

inline int Key(const BattleTypeConfig& row) { return row.battleType(); }
inline int ResultType(const BattleTypeConfig& row) { return row._t(); }
inline bool IsReplay(const BattleTypeConfig& row) { return row._r() != 0; }
inline bool IsContinue(const BattleTypeConfig& row) { return row._c() != 0; }
inline bool IsBattleData(const BattleTypeConfig& row) { return row._d() != 0; }
inline bool IsStart(const BattleTypeConfig& row) { return row._s() != 0; }
// The preview handler's treatment, a signed 16-bit column.
inline std::int16_t quickResultType(const BattleTypeConfig& row) {
    return static_cast<std::int16_t>(row.quickResultType());
}

// The steps of a headless settlement within the shown timer: the time limit divided by
// the step in single precision, rounded up; 0 leaves the budget to the caller.
int quicklyFrame(const BattleTypeConfig& row);

// The first element of autoPlayVisibleTypes as an integer (Hide when absent or not a number).
AutoPlayerVisibleType autoPlayVisibleType(const BattleTypeConfig& row);
bool IsShowAutoPlayVisibleTypeCondition(const BattleTypeConfig& row);
// The campaign level that must be open for the switch to show (battle type 1 only).
std::string GetAutoPlayVisibleTypeCondition(const BattleTypeConfig& row);

} // namespace Vek::Module::Battle
