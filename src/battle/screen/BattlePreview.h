#pragma once
// The preview window (menu 190) of a battle settled headless: both sides' line-ups with
// their remaining HP, shown a moment after the window, and a win or lose banner. The
// statistics of the settled battle open from it; closing it clears them and, once the
// window is disabled, tells the record (OnPreviewClose), which ends the battle.

#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Core::PB {
class BattlePreviewConfig;
}

namespace Vek::Module::Battle {

class BattleVO;
class HeroInfo;

class BattlePreview : public Engine::CloneableComponent<BattlePreview, UI::Window> {
public:
    static constexpr int kMenuId = 190;
    static constexpr int kBattleDataMenuId = 1105;
    static constexpr const char* kResultPath = "Result";
    static constexpr const char* kBannerPath = "Banner";
    static constexpr const char* kLineAPath = "LineA";
    static constexpr const char* kLineBPath = "LineB";
    static constexpr const char* kDataPath = "Data";
    static constexpr const char* kSideAPath = "SideA";
    static constexpr const char* kSideBPath = "SideB";
    static constexpr const char* kBodyPath = "Body";
    static constexpr const char* kClosePath = "Close";
    static constexpr float kHeroesDelay = 1.1f;
    // Text ids of the outcome.
    static constexpr int kWinText = 1000;
    static constexpr int kLossText = 1001;

    BattlePreview() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattlePreview(const BattlePreview& other) : CloneableComponent(other) {}

    // Clears the battle statistics when the preview closes.
    static std::function<void()> resetRecordData;
    std::function<void()> OnClose;

    // The outcome, both sides' names (faction and name) and their line-ups.
    void SetPlayers(BattleVO& battle);
    // The same, from the preview row that chose this window, with the row's body picture.
    void SetBattleVO(BattleVO& battle, const Core::PB::BattlePreviewConfig& row);
    void SetResult(bool win);
    // One side's line-up: each hero with its remaining HP share.
    static std::string LineUp(const std::vector<std::shared_ptr<HeroInfo>>& heroes);
    void OnCloseClick();
    void OpenBattleResultData();
    std::string_view TypeName() const override { return "BattlePreview"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::UILabel* result_ = nullptr;
    Engine::UISprite* banner_ = nullptr;
    Engine::UILabel* lineA_ = nullptr;
    Engine::UILabel* lineB_ = nullptr;
};

} // namespace Vek::Module::Battle
