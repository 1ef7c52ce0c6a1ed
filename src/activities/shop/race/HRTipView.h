#pragma once
// The tip window of one horse (menu 331): its name and description, the two stakes'
// prices, how many bets all players placed on its lane, and the small and big stake
// buttons while the player may still bet on it; once the player bet on the lane, the
// stake taken instead.

#include "activities/shop/race/RaceWords.h"
#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <optional>

namespace Vek::Module::HorseRacing {

class HorseRacingService;

class HRTipView : public Engine::CloneableComponent<HRTipView, UI::Window> {
public:
    static constexpr int kMenuId = 331;
    static constexpr int kBetsText = 777, kBetsTailText = 719, kNoBetsLeftText = 720, kBetClosedText = 721;
    // The stake buttons show while fewer bets than this are held, whatever the bet count.
    static constexpr int kStakeButtonBets = 3;

    HRTipView() = default;
    HRTipView(const HRTipView& other) : CloneableComponent(other) {}

    HorseRacingService* service = nullptr;
    std::optional<HorseRaceVO> vo;
    int betNum = 0;

    void setData(const HorseRaceVO& horse);
    void BetRefresh();
    std::string_view TypeName() const override { return "HRTipView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StakeDisplay();

    Engine::Subscription betListener_;
};

} // namespace Vek::Module::HorseRacing
