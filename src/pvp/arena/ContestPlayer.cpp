/*
 * Draws one arena opponent and reacts to a touch on it. A record can be set at any time, but
 * drawing waits until the component is enabled: OnEnable draws whatever was stored meanwhile, and
 * later records redraw at once. The vacancy test in isDie decides the labels, the fall animation
 * and whether a touch counts.
 */
#include "pvp/arena/ContestPlayer.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/ContestPlayerTip.h"
#include "pvp/arena/LadderFigure.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr const char* kFlag = "T_CommonUI_SmallCountryFlag";
constexpr int kNameColour = 9;
} // namespace

bool ContestPlayer::isDie(const CommonUI::CommonPlayer* player) {
    // Only rank 1 can be vacant through an empty name; a nameless record of rank 5 still counts as
    // an opponent.
    return !player || (player->params1 == 1 && player->name.empty());
}

void ContestPlayer::Awake() {
    LV::OnClick(
        GetGameObject(), "avatar", [this] { OnPlayerClick(); }, this, "OnPlayerClick");
    MView::Awake();
}

void ContestPlayer::OnEnable() {
    MView::OnEnable();
    _isEnable = true;
    UpdateView();
}

void ContestPlayer::OnDisable() {
    _isEnable = false;
    MView::OnDisable();
}

void ContestPlayer::playerVO(std::shared_ptr<CommonUI::CommonPlayer> shown) {
    playerVO_ = std::move(shown);
    // While disabled the record is only kept; OnEnable draws it later.
    if (_isEnable) UpdateView();
}

void ContestPlayer::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    if (!playerVO_) {
        LadderFigure::Hide(self);
        return;
    }
    const CommonUI::CommonPlayer& player = *playerVO_;
    LV::SetLabel(self, "lableContainer/nameLabel", Utils::StringUtils::AddColor(player.name, kNameColour));
    LV::SetLabel(self, "lableContainer/bpLabel", LV::Text(kRankText) + std::to_string(player.params1));
    LV::SetLabel(self, "lableContainer/levelLabel", std::to_string(player.level));
    LV::SetSprite(self, "countrySprite", kFlag + std::to_string(player.faction));
    LadderFigure::Show(self, player);
    const bool vacant = isDie(&player);
    // The labels and the "lost" node are set on each redraw, in opposite ways, so a figure that
    // changes from vacant to occupied gets its labels back.
    LV::SetShown(self, "lableContainer", !vacant);
    LV::SetShown(self, "lost", vacant);
    if (vacant) PlayAnimation();
}

void ContestPlayer::PlayAnimation() {
    if (playerVO_ && isDie(playerVO_.get()))
        LadderFigure::Play(GetGameObject(), *playerVO_, LadderFigure::kVacant);
}

void ContestPlayer::OnPlayerClick() {
    // isDie is also true for a missing record, so the record can be dereferenced below.
    if (isDie(playerVO_.get())) return;
    LadderFigure::Play(GetGameObject(), *playerVO_, LadderFigure::kPress);
    ContestPlayerTip* tip = playerTip.Get();
    if (!tip) return;
    // The opponent goes in before the tip is shown, so the tip does not open with the previous
    // one.
    tip->player(playerVO_);
    tip->GetGameObject()->SetActive(true);
}

} // namespace Vek::Module::NationWar
