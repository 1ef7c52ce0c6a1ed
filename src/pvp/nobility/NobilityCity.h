#pragma once
// The nobility city (menu 68): one house per rank (house i stands for lord i + 1), the
// own icon on the house of the own rank, and the panel of title, salary, harvest and
// attempts. A rise of the own rank is played as a move of the map to the new house,
// once the nobility battle that won it has exited and the city is shown.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "pvp/nobility/NobilityModel.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {
class BattleVO;
}

namespace Vek::Module::NationWar {

class NobilityCity : public Engine::CloneableComponent<NobilityCity, UI::Window> {
public:
    static constexpr int kMenuId = 68, kHouseMenu = 69, kRankMenu = 77, kReplayMenu = 78;
    // The move to a new house: a pause, the slide of the map, a pause before the house's effect.
    static constexpr double kMoveDelay = 0.5, kSlideSeconds = 1.0, kEffectDelay = 0.2;

    NobilityCity() = default;
    NobilityCity(const NobilityCity& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NobilityCity"; }

    void UpdateNobility();
    void OnLordChange();
    void battleEnd(Battle::BattleVO& battle);
    void OnMaisonClick(std::size_t house);
    void OnBuyTimesClick();
    bool isUpgrade() const { return isUpgrade_; }
    const std::vector<std::shared_ptr<NobilityHouseVO>>& Houses() const { return houses_; }

protected:
    void Awake() override;
    void OnEnable() override;
    // The harvest count follows the iron the account accumulates, frame by frame.
    void Update() override;
    void OnDestroy() override;

private:
    void CityStart();
    void ApplyNotchMargin();
    void PlacePlayer(bool moveMap);
    void UpgradeMove();
    Engine::Routine PlayUpgradeMove();

    bool isUpgrade_ = false;
    bool started_ = false;
    std::vector<std::shared_ptr<NobilityHouseVO>> houses_;
    Engine::Subscription battleExit_;
    int lordListener_ = -1;
};

} // namespace Vek::Module::NationWar
