/*
 * Fills the preview window for a settled battle and takes it down again. SetBattleVO and
 * SetPlayers both run ShowBattle for the two player blocks, then setBattleArgs for the closing
 * callback, the banner, the side labels and the delayed line-ups. They draw into parts that Awake
 * looks up, so Awake has to come first; a part that was not found is skipped. OnClose is the state
 * shared by the closing paths: Hide and OnDisable each take it out of the member before calling
 * it, so it runs once per battle whichever comes first.
 */
#include "battle/screen/BattlePreview.h"

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/screen/BattlePreviewPlayer.h"
#include "core/CallUtil.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Battle {

// Both hooks may be left unset: Hide then skips the reset, and ShowBattle passes on a null own
// player, which the block draws as empty.
Core::Hook<void()> BattlePreview::resetRecordData{"BattlePreview.resetRecordData"};
Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> BattlePreview::ownPlayer{"BattlePreview.ownPlayer"};

namespace {
// Looked up anew at each call and null while there is no module manager, so callers test the
// result.
UI::MenuManager* Menus() {
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    return modules != nullptr ? modules->menuManager : nullptr;
}

} // namespace

std::shared_ptr<CommonUI::CommonPlayer> BattlePreview::EnemyOf(const BattleVO& battle,
                                                               const BattlePreviewConfig* row) {
    // The enemy sent with the request wins over the row; the row's name is read only when the
    // battle carries no such player.
    if (battle.msg != nullptr && battle.msg->enemy != nullptr)
        return CommonUI::CommonPlayer::ParsePlayerInfo(*battle.msg->enemy, nullptr, false);
    auto npc = std::make_shared<CommonUI::CommonPlayer>();
    npc->isNpc = true;
    npc->faction = 3;
    npc->level = battle.enemyLevel;
    // The fallback name is the same text BattlePreviewPlayer::LookOf compares with, so in the
    // plain form this enemy also gets that name's own picture.
    npc->name = row != nullptr && !row->npcName().empty() ? row->npcName()
                                                          : Utils::Text(BattlePreviewPlayer::kRaiderText);
    return npc;
}

void BattlePreview::ShowBattle(BattleVO& battle, const BattlePreviewConfig* row) {
    // The battle's own summaries carry the line-ups' battle points, summed again when the
    // battle was settled; a battle without them falls back to the account and a plain enemy.
    const std::shared_ptr<CommonUI::CommonPlayer> own = battle.playerA != nullptr ? battle.playerA
                                                        : ownPlayer               ? ownPlayer()
                                                                                  : nullptr;
    // Held as shared pointers until the end of the method, because SetPlayer receives raw pointers
    // and EnemyOf may have just made the player.
    const std::shared_ptr<CommonUI::CommonPlayer> enemy =
        battle.playerB != nullptr ? battle.playerB : EnemyOf(battle, row);
    if (row != nullptr) {
        if (playerInfoA != nullptr) playerInfoA->SetPlayer(own.get(), *row, true);
        if (playerInfoB != nullptr) playerInfoB->SetPlayer(enemy.get(), *row, false);
        return;
    }
    if (playerInfoA != nullptr) playerInfoA->SetPlayer(own.get());
    if (playerInfoB != nullptr) playerInfoB->SetPlayer(enemy.get());
}

void BattlePreview::SetBattleVO(BattleVO& battle, const BattlePreviewConfig& row) {
    ShowBattle(battle, &row);
    setBattleArgs(battle);
}

// The press handlers capture this and also name it as their owner. The lookups may yield null,
// which the other methods check before use.
void BattlePreview::Awake() {
    Engine::GameObject* self = GetGameObject();
    result_ = self->GetComponentAt<Engine::UILabel>(kResultPath);
    winSprite = self->GetComponentAt<Engine::UISprite>(kBannerPath);
    battleDataBtn = self->GetComponentAt<Engine::UISprite>(kDataPath);
    playerInfoA = self->GetComponentAt<BattlePreviewPlayer>(kPlayerAPath);
    playerInfoB = self->GetComponentAt<BattlePreviewPlayer>(kPlayerBPath);
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    if (battleDataBtn != nullptr)
        Engine::UIEventListener::Get(battleDataBtn->GetGameObject())->onClick = {
            [this](Engine::GameObject*) { OpenBattleResultData(); }, this, "OpenBattleResultData"};
    Window::Awake();
}

// A win shows BP_Win with text 1000, a loss BP_Lose with text 1001.
void BattlePreview::SetResult(bool win) {
    if (winSprite != nullptr) winSprite->spriteName = win ? "BP_Win" : "BP_Lose";
    if (result_ != nullptr) result_->text(Utils::Localized::Instance().Replace(win ? kWinText : kLossText));
}

void BattlePreview::SetPlayers(BattleVO& battle) {
    ShowBattle(battle, nullptr);
    setBattleArgs(battle);
}

void BattlePreview::setBattleArgs(BattleVO& battle) {
    // Copied from the battle on every showing, replacing whatever callback an earlier battle left.
    OnClose = battle.OnPreviewClose;
    SetResult(battle.resultVO.isWin);
    // The labels read the battle's own summaries directly, without ShowBattle's fallbacks; a side
    // without a summary keeps the label text it had.
    const std::pair<const char*, CommonUI::CommonPlayer*> sides[] = {{kSideAPath, battle.playerA.get()},
                                                                     {kSideBPath, battle.playerB.get()}};
    for (const auto& side : sides)
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(side.first);
            label != nullptr && side.second != nullptr)
            label->text(side.second->FactionAndName());
    // The line-ups follow a moment after the window.
    Engine::Ref<BattlePreview> self(this);
    // The callback owns copies of both line-up lists, so it does not need the battle to outlive
    // the delay. The window is held through a Ref and tested, since it may be destroyed before the
    // delay ends.
    Core::CallUtil::Instance().SetTimeOut(
        [self, a = battle.heroInfosA, b = battle.heroInfosB] {
            BattlePreview* view = self.Get();
            if (view == nullptr) return;
            if (view->playerInfoA != nullptr) view->playerInfoA->SetHeroes(a);
            if (view->playerInfoB != nullptr) view->playerInfoB->SetHeroes(b);
        },
        kHeroesDelay);
}

void BattlePreview::OpenBattleResultData() {
    if (UI::MenuManager* menus = Menus()) menus->OpenMenu(kBattleDataMenuId);
}

void BattlePreview::Hide() {
    // The manager that opened the window is preferred; the global one serves when none was set.
    UI::MenuManager* menus = menuManager != nullptr ? menuManager : Menus();
    if (menus != nullptr) menus->CloseMenu(MenuId(), false);
    if (resetRecordData) resetRecordData();
    // A window the manager keeps hidden is not disabled at once: the record is told here.
    std::function<void()> close = std::move(OnClose);
    // Emptied explicitly because a moved-from std::function has an unspecified state. If CloseMenu
    // already led to OnDisable, the member was empty before the move and nothing is called a
    // second time.
    OnClose = nullptr;
    if (close) close();
}

// Covers a window that is disabled without Hide. After Hide the callback is already gone and only
// the base class's work remains.
void BattlePreview::OnDisable() {
    std::function<void()> close = std::move(OnClose);
    OnClose = nullptr;
    if (close) close();
    Window::OnDisable();
}

} // namespace Vek::Module::Battle
