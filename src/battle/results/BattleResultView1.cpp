/*
 * Sorts the window's child panels by name into a winning and a losing list, then shows the one
 * that fits a battle's outcome and result type. NewCreatUIText sets vo and config before
 * SelectResultPanel reads them, wires the chosen panel's callbacks and starts its animation.
 * Closing goes through the panel, whose battleOnHide callback leads to OnCompeletHide; without a
 * panel it goes there directly. That method clears vo and ends the battle.
 */
#include "battle/results/BattleResultView1.h"

#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/results/BattleResultPanel.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "ui/framework/MenuManager.h"

#include <cstdlib>
#include <string>

namespace Vek::Module::Battle {

Core::Hook<void()> BattleResultView1::resetRecordData{"BattleResultView1.resetRecordData"};
Core::Hook<std::optional<double>(int)> BattleResultView1::levelExp{"BattleResultView1.levelExp"};
Core::Hook<void(const char*)> BattleResultView1::playSound{"BattleResultView1.playSound"};

void BattleResultView1::Awake() {
    for (Engine::GameObject* child : GetGameObject()->Children()) {
        auto* found = child->GetComponent<BattleResultPanel>();
        if (found == nullptr) continue;
        const std::string& name = child->Name();
        const bool win = name.starts_with(kWinPrefix);
        // The number starts right after the prefix: "Win3" skips 3 characters and gives 3,
        // "Fail12" skips 4 and gives 12. A name with neither prefix is dropped below before this
        // count is used.
        const std::size_t digits =
            win ? std::string_view(kWinPrefix).size() : std::string_view(kFailPrefix).size();
        if (!win && !name.starts_with(kFailPrefix)) continue;
        // atoi gives 0 when no digit follows, so a panel named just "Win" serves result type 0.
        found->state = std::atoi(name.c_str() + digits);
        (win ? winPanels : failPanels).push_back(found);
    }
    dataBtn_ = GetGameObject()->FindChild(kDataPath);
    if (dataBtn_ != nullptr)
        Engine::UIEventListener::Get(dataBtn_)->onClick = {
            [this](Engine::GameObject*) { OpenBattleResultData(); }, this, "OpenBattleResultData"};
    if (Engine::GameObject* close = GetGameObject()->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { CloseClick(); }, this,
                                                        "CloseClick"};
    Window::Awake();
}

void BattleResultView1::CloseResultPanel() {
    for (BattleResultPanel* each : winPanels) each->GetGameObject()->SetActive(false);
    for (BattleResultPanel* each : failPanels) each->GetGameObject()->SetActive(false);
}

BattleResultPanel* BattleResultView1::SelectResultPanel() {
    if (vo == nullptr || config == nullptr) return nullptr;
    BattleResultPanel* chosen = nullptr;
    // There is no early exit: if two panels share a type, the one found last is taken.
    for (BattleResultPanel* each : vo->resultVO.isWin ? winPanels : failPanels)
        if (each->state == ResultType(*config)) chosen = each;
    if (chosen == nullptr) return nullptr;
    Engine::Ref<BattleResultView1> self(this);
    // Goes through the Ref instead of a bare pointer, so a call that finds the window gone does
    // nothing.
    chosen->battleOnHide = [self] {
        if (BattleResultView1* window = self.Get()) window->OnCompeletHide();
    };
    chosen->GetGameObject()->SetActive(true);
    return chosen;
}

void BattleResultView1::NewCreatUIText(BattleVO& battle) {
    // Hides all panels first, so one left open by an earlier battle cannot stay beside the new
    // one.
    CloseResultPanel();
    vo = &battle;
    config = battle.config;
    if (dataBtn_ != nullptr) dataBtn_->SetActive(config != nullptr && IsBattleData(*config));
    panel = SelectResultPanel();
    if (panel != nullptr) {
        panel->levelExp = levelExp.Plugged();
        Engine::Ref<BattleResultView1> self(this);
        panel->openBattleData = [self] {
            if (BattleResultView1* window = self.Get()) window->OpenBattleResultData();
        };
        panel->NewCreatUIText(battle, config);
        // The window's opening ends here; its timed part starts at once.
        PlayStarAnimation();
    } else {
        Core::Debugger::LogWarning("BattleResultView1: no result panel for this result type and outcome");
    }
    if (playSound) playSound(battle.resultVO.isWin ? "audio_BattleResult_Win" : "audio_BattleResult_fail");
}

void BattleResultView1::PlayStarAnimation() {
    if (panel != nullptr) panel->PlayStarAnimation();
}

void BattleResultView1::OpenBattleResultData() {
    if (menuManager != nullptr) menuManager->OpenMenu(kBattleDataMenuId);
}

void BattleResultView1::CloseClick() {
    if (panel != nullptr)
        panel->Hide();
    else
        OnCompeletHide();
}

void BattleResultView1::OnCompeletHide() {
    // Clears vo before Exit, so a call back into this method while the battle ends finds none and
    // cannot end it twice.
    BattleVO* battle = vo;
    vo = nullptr;
    if (battle != nullptr) battle->Exit();
    if (resetRecordData) resetRecordData();
}

} // namespace Vek::Module::Battle
