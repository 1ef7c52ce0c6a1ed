#pragma once
// The bet ranking of the race (menu 332): one row per lane, most bets first, with the
// rank badge, the lane's horse, its icon and the number of bets all players placed.

#include "activities/shop/race/RaceWords.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <array>
#include <string>
#include <vector>

namespace Vek::Module::HorseRacing {

class HorseRacingService;

// The horse's icon: the images of horses 0 to 2 ("Icon2"), the sprite "HRace_Icon" + id
// for the others ("Icon1").
void ShowHorseIcon(Engine::GameObject* row, int horseId);

// One row: "cellBg", "Rank", "Name", "Count", "Icon1", "Icon2".
class HRBetItem : public Engine::CloneableComponent<HRBetItem> {
public:
    int iconIndex = 1;
    void SetData(int row, const HRBetVO& bet, const HorseRaceVO* horse);
    std::string_view TypeName() const override { return "HRBetItem"; }
};

class HRBetView : public Engine::CloneableComponent<HRBetView, UI::Window> {
public:
    static constexpr int kMenuId = 332;
    static constexpr float kFirstRowY = 180.f, kRowStep = 100.f;

    HRBetView() = default;
    HRBetView(const HRBetView& other) : CloneableComponent(other) {}

    HorseRacingService* service = nullptr;
    std::vector<HRBetItem*> voList;
    std::string_view TypeName() const override { return "HRBetView"; }

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vek::Module::HorseRacing
