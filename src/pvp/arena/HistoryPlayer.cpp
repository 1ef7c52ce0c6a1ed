/*
 * Draws one past champion from a stored record: source() keeps the record and UpdateView rebuilds
 * the whole slot from it, as a figure or as a placeholder card.
 */
#include "pvp/arena/HistoryPlayer.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderFigure.h"
#include "pvp/arena/LadderViewKit.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kBefore = 116, kAfter = 117;
} // namespace

void HistoryPlayer::source(std::shared_ptr<CommonUI::CommonPlayer> player) {
    source_ = std::move(player);
    UpdateView();
}

void HistoryPlayer::UpdateView() {
    Engine::GameObject* at = GetGameObject();
    at->SetActive(source_ != nullptr);
    // Runs before the null check, so an emptied slot does not keep the figure of its last
    // champion.
    LadderFigure::Hide(at->FindChild("gameWidget"));
    if (!source_) return;
    // The figure and the placeholder card carry the same two lines.
    const std::string stint = LV::Text(kBefore) + std::to_string(source_->params1) + LV::Text(kAfter);
    // Both variants are filled whichever is shown; only the visibility set below differs.
    for (const char* name : {"nameLabel", "ketchWidget/nameLabel1"}) LV::SetLabel(at, name, source_->name);
    for (const char* bp : {"bpLabel", "ketchWidget/bpLabel1"}) LV::SetLabel(at, bp, stint);
    LV::SetSprite(at, "countrySprite", "T_CommonUI_SmallCountryFlag" + std::to_string(source_->faction));
    // Faction 20 is still a real champion, 21 is the first placeholder.
    const bool champion = source_->faction < kFirstPlaceholderFaction;
    LV::SetShown(at, "gameWidget", champion);
    LV::SetShown(at, "ketchWidget", !champion);
    if (champion) LadderFigure::Show(at->FindChild("gameWidget"), *source_);
}

void HistoryPlayer::OnPlayerClick() {
    // An empty slot ignores the touch.
    if (source_) LadderFigure::Play(GetGameObject()->FindChild("gameWidget"), *source_, LadderFigure::kPress);
}

} // namespace Vek::Module::NationWar
