#include "battle/screen/BattlePreview.h"

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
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
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <cmath>

namespace Vek::Module::Battle {

Core::Hook<void()> BattlePreview::resetRecordData{"BattlePreview.resetRecordData"};
Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> BattlePreview::ownPlayer{"BattlePreview.ownPlayer"};

namespace {
UI::MenuManager* Menus() {
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    return modules != nullptr ? modules->menuManager : nullptr;
}

constexpr const char* kPlainFlag = "T_CommonUI_SmallCountryFlag";

std::string LordPicture(std::uint32_t sex) { return "Hero_FullBody_zhugong" + std::to_string(sex + 1); }
} // namespace

BattlePreview::PlayerLook BattlePreview::LookOf(const CommonUI::CommonPlayer* player,
                                                const BattlePreviewConfig* row, bool own) {
    if (player == nullptr) return {};
    using Utils::Text;
    PlayerLook look;
    const std::string prefix = row == nullptr ? "" : own ? row->myFactionFix() : row->enemyFactionFix();
    look.flag = (prefix.empty() ? std::string(kPlainFlag) : prefix) + std::to_string(player->faction);
    if (row != nullptr)
        look.picture = !own && !row->bodyImage().empty() ? row->bodyImage() : LordPicture(player->sex);
    else if (player->name == Text(kRaiderText))
        look.picture = "Hero_FullBody_manbing";
    else if (player->name == Text(kWarlordText))
        look.picture = "Hero_FullBody_manwang";
    else
        look.picture = LordPicture(player->sex);
    look.name = player->name + " " + std::to_string(player->level) + Text(kLevelText);
    look.points = Text(kBattlePointText) + " " + Utils::NumberUtil::FormatNumber(player->battlePoint);
    return look;
}

std::shared_ptr<CommonUI::CommonPlayer> BattlePreview::EnemyOf(const BattleVO& battle,
                                                               const BattlePreviewConfig* row) {
    if (battle.msg != nullptr && battle.msg->enemy != nullptr)
        return CommonUI::CommonPlayer::ParsePlayerInfo(*battle.msg->enemy, nullptr, false);
    auto npc = std::make_shared<CommonUI::CommonPlayer>();
    npc->isNpc = true;
    npc->faction = 3;
    npc->level = battle.enemyLevel;
    npc->name = row != nullptr && !row->npcName().empty() ? row->npcName() : Utils::Text(kRaiderText);
    return npc;
}

void BattlePreview::ShowPlayer(Engine::GameObject* block, const PlayerLook& look) {
    if (block == nullptr) return;
    if (auto* picture = block->GetComponentAt<Engine::UISprite>("Picture"))
        picture->spriteName = look.picture;
    if (auto* flag = block->GetComponentAt<Engine::UISprite>("Flag")) flag->spriteName = look.flag;
    if (auto* name = block->GetComponentAt<Engine::UILabel>("Name")) name->text(look.name);
    if (auto* points = block->GetComponentAt<Engine::UILabel>("Points")) points->text(look.points);
}

void BattlePreview::ShowBattle(BattleVO& battle, const BattlePreviewConfig* row) {
    const std::shared_ptr<CommonUI::CommonPlayer> own = ownPlayer ? ownPlayer() : nullptr;
    const std::shared_ptr<CommonUI::CommonPlayer> enemy = EnemyOf(battle, row);
    ShowPlayer(GetGameObject()->FindChild(kPlayerAPath), LookOf(own.get(), row, true));
    ShowPlayer(GetGameObject()->FindChild(kPlayerBPath), LookOf(enemy.get(), row, false));
}

void BattlePreview::SetBattleVO(BattleVO& battle, const BattlePreviewConfig& row) {
    ShowBattle(battle, &row);
    SetPlayersLineUps(battle);
}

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
    ShowBattle(battle, nullptr);
    SetPlayersLineUps(battle);
}

void BattlePreview::SetPlayersLineUps(BattleVO& battle) {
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
