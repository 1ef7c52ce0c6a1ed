#pragma once
// Players as the scripts see them: a player's summary ("CommonPlayer") and the record
// the other-player panel holds of a viewed player ("OtherPlayerInfo"), with the fields
// the scripts read.

#include "engine/lua/LuaValue.h"
#include "ui/framework/MenuChangeVO.h"

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

inline constexpr const char* kCommonPlayerRecord = "CommonPlayer";
inline constexpr const char* kOtherPlayerRecord = "OtherPlayerInfo";

void BindPlayerRecordFields(Engine::LuaState& state);

// The viewed player's record when the first window parameter is one; nil otherwise.
Engine::LuaValue OtherPlayerValue(const UI::Parameters& parameters);

} // namespace Vek::Module
