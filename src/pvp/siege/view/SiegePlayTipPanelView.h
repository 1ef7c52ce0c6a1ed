#pragma once
// The rob window (menu 143): the holder of a plot, the amount a rob would bring and its
// stamina cost, and the verdict: a house guarded by its palace (text 895), a target of
// another faction (the challenge), or one of the player's own faction, the player's own
// plot included (no challenge).

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class SiegePlayTipPanelView : public Engine::CloneableComponent<SiegePlayTipPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 143;
    static constexpr int kBattleText = 420, kSameSideText = 421, kSameFactionText = 422, kEnemyText = 423,
                         kGuardedText = 895, kNoStaminaMessage = 480;

    // What the window says of a target and whether it may be challenged.
    struct Verdict {
        int isSelfDesc = 0;
        int desc = 0; // 0: empty
        bool challenge = false;
    };
    // The target's faction and step-and-name against the player's; the palace holder
    // (none when the palace is free) guards the houses of a guarded city.
    static Verdict RobVerdict(std::uint32_t pos, bool guardedCity, const SiegePlayerVO* palace,
                              std::uint32_t targetFaction, const std::string& targetName,
                              std::uint32_t ownFaction, const std::string& ownName);
    static bool CanAfford(int stamina, int cost) { return stamina >= cost; }

    SiegePlayTipPanelView() = default;
    SiegePlayTipPanelView(const SiegePlayTipPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegePlayTipPanelView"; }

    void SetGrowup(std::uint32_t pos, std::uint32_t uid, std::uint32_t cityId);
    void updateView();
    void attakClick();

protected:
    void Awake() override;

private:
    std::uint32_t _pos = 0, _uid = 0, cityId_ = 0;
    SiegeConfigRow config_;
};

} // namespace Vek::Module::NationWar
