#pragma once
// The race's start window (menu 333), its home while betting is open and after the race:
// the phase's countdown, the player's bet count, six horse cells (a touch asks for the
// horse's bets and opens its tip window), a speech bubble that moves every ten seconds,
// the bet-ranking and replay buttons. Showing the finished race marks it as seen.

#include "activities/shop/race/RaceWords.h"
#include "core/Hook.h"
#include "core/RandomDraw.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::HorseRacing {

class HorseRacingService;

// One horse of the start window: "Name", the star "StarSp" when the player bet on it, its
// figure under "Model".
class HRaceCell : public Engine::CloneableComponent<HRaceCell> {
public:
    std::optional<HorseRaceVO> vo;
    std::function<void(const HorseRaceVO&)> onTouch;

    void SetHorse(std::optional<HorseRaceVO> horse);
    void SetStar(bool shown);
    std::string_view TypeName() const override { return "HRaceCell"; }

protected:
    void Awake() override;
    // Shown again, the figure idles.
    void OnEnable() override;

private:
    Engine::Ref<Engine::GameObject> figure_;
};

// The cell's name: the trait's name, text 430, the horse's name.
std::string HorseTitle(const HorseRaceVO& horse);

class HRaceStartView : public Engine::CloneableComponent<HRaceStartView, UI::Window> {
public:
    static constexpr int kMenuId = 333, kCells = 6, kTitleJoinText = 430, kEndedText = 718;
    // The race's rules in the rule table.
    static constexpr int kRuleType = 10;
    static constexpr float kBubbleSeconds = 10.f;

    HRaceStartView() = default;
    HRaceStartView(const HRaceStartView& other) : CloneableComponent(other) {}

    HorseRacingService* service = nullptr;
    // The bubble's slot, 0 to 5; a uniform draw unless a test sets it.
    Core::Hook<int()> randomSlot{[] { return Core::RandomBelow(kCells); }};

    const std::vector<HRaceCell*>& Cells() const { return cells_; }
    void BetRefresh();
    void StatusRefresh(int status);
    void ShowBubble();
    std::string_view TypeName() const override { return "HRaceStartView"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The program's end destroys the window with the window manager: nothing to close then.
    void OnApplicationQuit() override { quitting_ = true; }

private:
    void FollowSeconds();

    std::vector<HRaceCell*> cells_;
    std::vector<Engine::Subscription> model_;
    Engine::Subscription seconds_;
    float bubbleLeft_ = kBubbleSeconds;
    bool started_ = false, quitting_ = false;
};

} // namespace Vek::Module::HorseRacing
