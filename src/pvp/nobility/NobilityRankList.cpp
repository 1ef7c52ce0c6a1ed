/*
 * Draws one row of a country's nobility rank list. Setting a different record stores it and
 * redraws; UpdateView then fills the row, or leaves it to ShowNoPlayer when there is no player.
 * Which title, crown and background appear is decided by NobilityRankLook from lord and country,
 * while the title's colour comes from the model's table row.
 */
#include "pvp/nobility/NobilityRankList.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityModel.h"
#include "pvp/nobility/NobilityRankLook.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
// Text ids: the title reads text 163, the step as a number word, text 342 and the nobility name.
constexpr int kTitleBefore = 163, kTitleBetween = 342, kBattlePointText = 343;
} // namespace

void NobilityRankCell::source(const NobilityRankRecord& player) {
    if (player == player_) return;
    player_ = player;
    UpdateView();
}

void NobilityRankCell::UpdateView() {
    Engine::GameObject* at = GetGameObject();
    // Without a game object nothing is drawn, though source has already stored the record.
    if (!at) return;
    // Set ahead of the empty check, so the icon is handed a missing player as well.
    if (auto* icon = at->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(player_);
    if (!player_) return ShowNoPlayer();
    const CommonUI::CommonPlayer& player = *player_;
    lord = player.lord();
    const NobilityModel* model = NobilityViewPorts::Current().model;
    const NobilityRankLook look = NobilityRankLook::Of(player.lord(), player.faction);
    // Either the model or the row may be missing; the title then takes colour 0.
    const NobilityConfig* rank = model ? model->GetNobilityRow(player.lord()) : nullptr;
    LV::SetSprite(at, "flagSprite", "T_CommonUI_SmallCountryFlag" + std::to_string(player.faction));
    LV::SetShown(at, "titleLabel", look.titleText);
    LV::SetLabel(at, "titleLabel",
                 look.titleText
                     ? Utils::StringUtils::AddColor(LV::Text(kTitleBefore) +
                                                        Utils::StringUtils::Number2Text(player.nobilityStep) +
                                                        LV::Text(kTitleBetween) + player.nobilityName,
                                                    rank ? rank->color() : 0)
                     : "");
    // An empty sprite name from the look means the row has none, so the same name decides both
    // visibility and picture.
    LV::SetShown(at, "titleSprite", !look.titleSprite.empty());
    LV::SetSprite(at, "titleSprite", look.titleSprite);
    LV::SetShown(at, "crownSprite", !look.crownSprite.empty());
    LV::SetSprite(at, "crownSprite", look.crownSprite);
    LV::SetSprite(at, "bgSprite", look.background);
    LV::SetLabel(at, "nameLabel", player.name);
    LV::SetLabel(at, "bpLabel",
                 LV::Text(kBattlePointText) +
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(player.battlePoint)));
}

// A cell given no player keeps nothing of the one it showed before.
void NobilityRankCell::ShowNoPlayer() {
    // UpdateView has already returned if there is no game object, so it is not checked again here.
    Engine::GameObject* at = GetGameObject();
    lord = 0;
    for (const char* label : {"titleLabel", "nameLabel", "bpLabel"}) LV::SetLabel(at, label, "");
    for (const char* sprite : {"titleSprite", "crownSprite", "flagSprite"}) LV::SetSprite(at, sprite, "");
    // The background is not blanked but set to the look of lord 0 and country 0, so an empty row
    // still has one.
    LV::SetSprite(at, "bgSprite", NobilityRankLook::Of(0, 0).background);
}

} // namespace Vek::Module::NationWar
