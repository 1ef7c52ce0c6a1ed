#pragma once
// The story mode's squad editor. The scripts open it by its menu id and hand it their
// table through "storyHerosSignalCallBack": the candidate hero words, the squad word, the
// map, the largest squad and the formations to offer. The player edits the squad on the
// formation field as in the squad order window, and the confirm sends the squad to the
// server (C_Story_Squad_0xA43, whose answer goes to the scripts) and hides the window.

#include "core/Hook.h"
#include "heroes/formationview/AdjustFormationView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vek::Core {
class PacketManager;
}
namespace Vek::Engine {
class LuaTable;
}
namespace Vek::Module {
class LuaSignalBridge;
}

namespace Vek::Module::Story {

// The scripts' table, keys 1 to 5.
struct StoryHeroTable {
    std::optional<std::string> heroes; // decimal hero words separated by ","
    std::uint64_t squad = 0;
    int mapId = 0;
    int maxNum = 5;
    std::optional<std::string> formations; // formation ids to offer, separated by ","
};

// The table as the window reads it; a value of the wrong kind is logged and read as absent.
StoryHeroTable ReadStoryHeroTable(const Engine::LuaTable& table);

class StoryFormatioinView
    : public Engine::CloneableComponent<StoryFormatioinView, UIFormation::AdjustFormationView> {
public:
    static constexpr int kMenuId = 871;

    std::string_view TypeName() const override { return "StoryFormatioinView"; }
    void Init() override;

    // The packet manager the squad goes through, set by the client's wiring.
    static inline Core::Hook<Core::PacketManager*> pm{"StoryFormatioinView.pm"};
    // The scripts' signal bridge that hands over the table; the running client's when unset.
    LuaSignalBridge* luaBridge = nullptr;

    int mapId() const { return _mapid; }

private:
    void ShowStory();
    void SendSquad(std::uint64_t word);

    int _mapid = 0;
};

} // namespace Vek::Module::Story
