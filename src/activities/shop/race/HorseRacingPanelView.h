#pragma once
// The race window (menu 330) replays the race the server decided: after its intro each
// horse runs its lane at the server's speeds, the race clock advances one second per
// tick of the time manager's counter, the map scrolls with the leader, the side list
// shows the order on the track, and as the horses arrive the first three badges and the
// final order are always the server's. The sixth arrival opens the rank window.

#include "activities/shop/race/RaceLayout.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <array>
#include <vector>

namespace Vek::Module::HorseRacing {

class HorseRacingService;
class HRItem;
class HRMap;
class HRSpeedRankItem;

// Children: "map" (with the HRMap, its "Tiles" and the lanes "Lanes/0" to "Lanes/5"),
// "Intro" (its animator plays "sh_j"), "cell_parent" and its "CellTemplate", "Close".
class HorseRacingPanelView : public Engine::CloneableComponent<HorseRacingPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 330, kBadges = 3;
    static constexpr const char* kIntroState = "Base Layer.sh_j";
    static constexpr float kIntroSeconds = 1.5f;
    // The side list's cells slide in from the left, one after the other.
    static constexpr float kCellFromX = -400.f, kCellToX = -480.f, kCellTopY = 195.f, kCellStep = 80.f,
                           kCellDelay = 0.05f, kCellSlide = 0.01f;

    HorseRacingPanelView() = default;
    HorseRacingPanelView(const HorseRacingPanelView& other) : CloneableComponent(other) {}

    HorseRacingService* service = nullptr;
    HRMap* map = nullptr;
    std::array<HRItem*, RaceLayout::kLanes> horses{};
    std::vector<HRSpeedRankItem*> cells;
    int arriveNum = 0;
    std::vector<int> allRankList;
    std::vector<HRItem*> disItems;
    HRItem* firstHorse = nullptr;
    int lastSpeed = 0;
    // 0 until the intro has played, then 1.
    int status = 0;

    void updateInfo();
    void EndRace(int arrived);
    std::string_view TypeName() const override { return "HorseRacingPanelView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RaceStart();
    void LeaderAndMap();
    void SideList();
    void ShowLane(std::size_t cell, int lane);

    Engine::Subscription arrivals_, counter_;
};

} // namespace Vek::Module::HorseRacing
