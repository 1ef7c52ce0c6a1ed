#include "battle/screen/BattlePreview.h"

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <cmath>

namespace Vek::Module::Battle {

std::function<void()> BattlePreview::resetRecordData;

namespace {
UI::MenuManager* Menus() {
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    return modules != nullptr ? modules->menuManager : nullptr;
}
} // namespace

void BattlePreview::Awake() {
    Engine::GameObject* self = GetGameObject();
    result_ = self->GetComponentAt<Engine::UILabel>(kResultPath);
    banner_ = self->GetComponentAt<Engine::UISprite>(kBannerPath);
    lineA_ = self->GetComponentAt<Engine::UILabel>(kLineAPath);
    lineB_ = self->GetComponentAt<Engine::UILabel>(kLineBPath);
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { OnCloseClick(); }, this,
                                                        "OnCloseClick"};
    if (Engine::GameObject* data = self->FindChild(kDataPath))
        Engine::UIEventListener::Get(data)->onClick = {
            [this](Engine::GameObject*) { OpenBattleResultData(); }, this, "OpenBattleResultData"};
    Window::Awake();
}

std::string BattlePreview::LineUp(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    std::string line;
    for (const std::shared_ptr<HeroInfo>& hero : heroes) {
        // The siege engine stands apart from the line-up.
        if (hero == nullptr || hero->config.clazz == 1) continue;
        if (!line.empty()) line += "  ";
        line +=
            hero->name + " " + std::to_string(static_cast<int>(std::lround(hero->leftHpPer * 100.f))) + "%";
    }
    return line;
}

void BattlePreview::SetResult(bool win) {
    if (banner_ != nullptr) banner_->spriteName = win ? "BP_Win" : "BP_Lose";
    if (result_ != nullptr) result_->text(Utils::Localized::Instance().Replace(win ? kWinText : kLossText));
}

void BattlePreview::SetPlayers(BattleVO& battle) {
    OnClose = battle.OnPreviewClose;
    SetResult(battle.resultVO.isWin);
    const std::pair<const char*, CommonUI::CommonPlayer*> sides[] = {{kSideAPath, battle.playerA.get()},
                                                                     {kSideBPath, battle.playerB.get()}};
    for (const auto& side : sides)
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(side.first);
            label != nullptr && side.second != nullptr)
            label->text(side.second->FactionAndName());
    // The line-ups follow a moment after the window.
    Engine::Ref<BattlePreview> self(this);
    const std::string a = LineUp(battle.heroInfosA);
    const std::string b = LineUp(battle.heroInfosB);
    Core::CallUtil::Instance().SetTimeOut(
        [self, a, b] {
            BattlePreview* view = self.Get();
            if (view == nullptr) return;
            if (view->lineA_ != nullptr) view->lineA_->text(a);
            if (view->lineB_ != nullptr) view->lineB_->text(b);
        },
        kHeroesDelay);
}

void BattlePreview::SetBattleVO(BattleVO& battle, const Core::PB::BattlePreviewConfig& row) {
    SetPlayers(battle);
    if (auto* body = GetGameObject()->GetComponentAt<Engine::UISprite>(kBodyPath);
        body != nullptr && !row.bodyImage().empty())
        body->spriteName = row.bodyImage();
}

void BattlePreview::OpenBattleResultData() {
    if (UI::MenuManager* menus = Menus()) menus->OpenMenu(kBattleDataMenuId);
}

void BattlePreview::OnCloseClick() {
    if (UI::MenuManager* menus = Menus()) menus->CloseMenu(kMenuId);
    if (resetRecordData) resetRecordData();
    // A window the manager keeps hidden is not disabled at once: the record is told here.
    std::function<void()> close = std::move(OnClose);
    OnClose = nullptr;
    if (close) close();
}

void BattlePreview::OnDisable() {
    std::function<void()> close = std::move(OnClose);
    OnClose = nullptr;
    if (close) close();
    Window::OnDisable();
}

} // namespace Vek::Module::Battle
