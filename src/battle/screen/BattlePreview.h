#pragma once
// The preview window (menu 190, or a preview row's menu) of a battle settled headless:
// both players (full-body picture, faction flag, name with level, battle points), both
// sides' line-ups with their remaining HP, shown a moment after the window, and a win or
// lose banner. The statistics of the settled battle open from it; closing it clears them
// and, once the window is disabled, tells the record (OnPreviewClose), which ends the battle.

#include "battle/core/model/BattlePreviewConfig.h"
#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <memory>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Battle {

class BattlePreviewPlayer;
class BattleVO;

class BattlePreview : public Engine::CloneableComponent<BattlePreview, UI::Window> {
public:
    static constexpr int kMenuId = 190;
    static constexpr int kBattleDataMenuId = 1105;
    static constexpr const char* kResultPath = "Result";
    static constexpr const char* kBannerPath = "Banner";
    static constexpr const char* kDataPath = "Data";
    static constexpr const char* kSideAPath = "SideA";
    static constexpr const char* kSideBPath = "SideB";
    static constexpr const char* kClosePath = "Close";
    static constexpr const char* kPlayerAPath = "PlayerA";
    static constexpr const char* kPlayerBPath = "PlayerB";
    static constexpr float kHeroesDelay = 1.1f;
    // Text ids of the outcome.
    static constexpr int kWinText = 1000;
    static constexpr int kLossText = 1001;

    BattlePreview() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattlePreview(const BattlePreview& other) : CloneableComponent(other) {}

    // Clears the battle statistics when the preview closes.
    static Core::Hook<void()> resetRecordData;
    // The own player as the account holds it.
    static Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> ownPlayer;
    std::function<void()> OnClose;

    // A settled battle with its preview row: side A with the row's own-side settings, side
    // B (named by the row) with its enemy-side ones.
    void SetBattleVO(BattleVO& battle, const BattlePreviewConfig& row);
    // A settled battle without a row: both players in the plain form.
    void SetPlayers(BattleVO& battle);
    // Side B of a settled battle: the request's enemy player, else a computer player named
    // by the row (or, without one, by text 865).
    static std::shared_ptr<CommonUI::CommonPlayer> EnemyOf(const BattleVO& battle,
                                                           const BattlePreviewConfig* row);
    void SetResult(bool win);
    // Closes its own menu without destroying the window (the next preview shows it again),
    // clears the battle statistics and tells the record.
    // The close button's press.
    void Hide() override;
    void OpenBattleResultData();
    std::string_view TypeName() const override { return "BattlePreview"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowBattle(BattleVO& battle, const BattlePreviewConfig* row);
    // The outcome, the closing callback and, a moment later, the line-ups.
    void setBattleArgs(BattleVO& battle);
    Engine::UILabel* result_ = nullptr;
    Engine::UISprite* winSprite = nullptr;
    Engine::UISprite* battleDataBtn = nullptr;
    BattlePreviewPlayer* playerInfoA = nullptr;
    BattlePreviewPlayer* playerInfoB = nullptr;
};

} // namespace Vek::Module::Battle
