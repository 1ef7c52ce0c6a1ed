#pragma once
// Players as the scripts see them: a player's summary ("CommonPlayer"), the signed-in
// player's own record ("AccountVO") and the record the other-player panel holds of a
// viewed player ("OtherPlayerInfo"), with the fields the scripts read.

#include "engine/lua/LuaValue.h"
#include "ui/framework/MenuChangeVO.h"

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

inline constexpr const char* kCommonPlayerRecord = "CommonPlayer";
inline constexpr const char* kOtherPlayerRecord = "OtherPlayerInfo";
// The signed-in player's own record: a player summary with the account's figures.
inline constexpr const char* kAccountRecord = "AccountVO";
// The signed-in player's data root: its "Account" and "serverOpenDay".
inline constexpr const char* kUserDataRecord = "UserData";

// The record fields, and "VekHostAPI.userData" and "VekHostAPI.AccountVO": the
// signed-in player's data root and own record, read at each use (nil before the
// player's data exists).
void BindPlayerRecordFields(Engine::LuaState& state);

// The viewed player's record when the first window parameter is one; nil otherwise.
Engine::LuaValue OtherPlayerValue(const UI::Parameters& parameters);

} // namespace Vek::Module
