#pragma once
// The scripts' battles through the battle service: the hero-fight replay against the
// computer and the scripted battle preview window.

#include "core/Hook.h"
#include "lua/LuaBattlePort.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
class HeroInfo;
class OptionalData;
} // namespace Vek::Module::Battle

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module {

class ScriptBattles final : public ILuaBattles {
public:
    explicit ScriptBattles(std::weak_ptr<Battle::BattleManager> battles);
    ~ScriptBattles() override;

    // The signed-in player, copied for the preview's own side, and its fighting heroes
    // (the own side's line-up).
    Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> ownPlayer{"ScriptBattles.ownPlayer"};
    Core::Hook<std::vector<std::shared_ptr<Battle::HeroInfo>>()> ownHeroes{"ScriptBattles.ownHeroes"};

    bool StartReplay(const LuaReplayOrder& order) override;
    std::optional<LuaPreviewRow> FindPreviewRow(int previewId) override;
    void OpenPreview(const LuaPreviewRow& row, std::uint32_t ownFaction) override;

    // The record the preview window shows: both sides with their line-ups, the player's
    // fighting heroes against the computer's level-1 heroes.
    std::shared_ptr<Battle::BattleVO> PreviewRecord(const LuaPreviewRow& row, std::uint32_t ownFaction) const;

private:
    std::weak_ptr<Battle::BattleManager> battles_;
    // The replays' optional-data records: the battles point at them while they run.
    std::vector<std::unique_ptr<Battle::OptionalData>> replayOptions_;
    // The preview window reads its record while it is open.
    std::shared_ptr<Battle::BattleVO> preview_;
};

} // namespace Vek::Module
