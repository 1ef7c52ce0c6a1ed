#pragma once
// The host API's calls that hand the client's records to the scripts and take them
// back: display items, hero records, attribute entries and lists, jewels and battle
// records. The scripts hold them as host records of the type names below and read the
// fields bound here ("hero.uid", "item.count").

#include <memory>
#include <string>

namespace Vek::Engine {
class LuaRecord;
class LuaState;
} // namespace Vek::Engine

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module {

inline constexpr const char* kItemRecord = "Item";
inline constexpr const char* kHeroRecord = "HeroInfo";
inline constexpr const char* kPropRecord = "Prop";
inline constexpr const char* kPropListRecord = "PropList";
inline constexpr const char* kBattleRecord = "BattleVO";

void BindVekHostRecordAPI(Engine::LuaState& state);

// Refills `list` from attribute numbers separated by "," without notifying, then
// notifies once (also for the empty text). A piece that is no number, or a number
// without an attribute entry, throws before the list is touched.
void ChangeProps(Props::PropList& list, const std::string& propsKeys);

} // namespace Vek::Module
