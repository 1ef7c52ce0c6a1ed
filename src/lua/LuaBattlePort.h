#pragma once
// What the battle bridge needs of the battle core, the preview table and the preview
// window. The client installs ScriptBattles; until it does, a stand-in starts nothing
// and says so once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module {

// A replay battle against the computer, from the hero-fight replay answer.
struct LuaReplayOrder {
    int ownLegion = 0; // legion ids of the battle data bundle
    int enemyLegion = 0;
    int ownOptional = 0;   // optional-data ids (0: none); slot 0 takes the own one's entry 0,
    int enemyOptional = 0; // slot 1 the enemy one's entry 1, in a new record of id -101
    int settingsType = 28; // the battle type whose settings the battle is made with (DebugPVP)
    int battleType = 42;   // the type the battle then carries (HeroFight)
    std::int32_t seed = 0;
};

// A row of the battle preview table.
struct LuaPreviewRow {
    int id = 0;
    int battleType = 0;
    int legionId = 0;
    int menuId = 0;
    std::string npcName;
    std::vector<int> enemyIds;
};

class ILuaBattles {
public:
    virtual ~ILuaBattles() = default;
    // Builds the battle from a copy of the bundle's first guide battle (the bundle's
    // record stays as loaded) and starts it; false when there is no such template.
    virtual bool StartReplay(const LuaReplayOrder& order) = 0;
    // The last row of that id, walking all rows.
    virtual std::optional<LuaPreviewRow> FindPreviewRow(int previewId) = 0;
    // Opens the row's preview window: the player (with that faction) against the row's
    // computer side of level-1 heroes.
    virtual void OpenPreview(const LuaPreviewRow& row, std::uint32_t ownFaction) = 0;

    static ILuaBattles& Current();
    static void Install(std::shared_ptr<ILuaBattles> battles);
};

} // namespace Vek::Module
