#pragma once
// One opponent standing on the arena's stage: the lord figure of its sex with its name,
// rank and level, and its country's flag. A vacant place (first place, nobody in it)
// falls down, shows no labels and takes no touch; a touch on anyone else hands the
// opponent to the window's tip. The figure redraws only while it is active.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class ContestPlayerTip;

class ContestPlayer : public Engine::CloneableComponent<ContestPlayer, UI::MView> {
public:
    static constexpr int kRankText = 109;

    ContestPlayer() = default;
    ContestPlayer(const ContestPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestPlayer"; }

    // No record, or the first place without a name.
    static bool isDie(const CommonUI::CommonPlayer* player);

    // Stores the record; redraws when the figure is active.
    void playerVO(std::shared_ptr<CommonUI::CommonPlayer> shown);
    const std::shared_ptr<CommonUI::CommonPlayer>& playerVO() const { return playerVO_; }
    // The tip a touch fills.
    Engine::Ref<ContestPlayerTip> playerTip;

    void UpdateView();
    void OnPlayerClick();
    // The fall of a vacant place.
    void PlayAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<CommonUI::CommonPlayer> playerVO_;
    bool _isEnable = false;
};

} // namespace Vek::Module::NationWar
