/*
 * Fills the duel window's player cells and carries a click on one of them to the list. A figure
 * cell sends its player up the object tree, and the list compares that pointer with the player of
 * each of its cells to move the selection. Both kinds of cell redraw through UpdateView, share the
 * helpers below and treat a null player as an empty slot. Parts are looked up by name on each
 * redraw, and one the cell lacks is skipped.
 */
#include "nationwar/cards/OneOnOnePlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/CommonPlayer.h"

#include <string>

namespace Vek::Module::NationWar {
namespace {

void SetText(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void ShowPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root->FindChild(path)) part->SetActive(shown);
}

// The sprite name is the prefix followed by the faction number: faction 2 gives
// "T_CommonUI_SmallCountryFlag2".
void SetFlag(Engine::GameObject* root, const CommonUI::CommonPlayer& player) {
    if (auto* flag = root->GetComponentAt<Engine::UISprite>("factionSprite"))
        flag->spriteName = OneOnOnePlayer::kFlagSprite + std::to_string(player.faction);
}

} // namespace

void OneOnOnePlayer::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void OneOnOnePlayer::isSelected(bool selected) {
    if (selected == isSelected_) return;
    isSelected_ = selected;
    ShowPart(GetGameObject(), "selectionCircle", selected);
}

void OneOnOnePlayer::source(const DuelPlayerPtr& value) {
    player_ = value;
    // A ring left from the previous player would otherwise mark the new one as selected.
    isSelected(false);
    UpdateView();
}

void OneOnOnePlayer::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    self->SetActive(player_ != nullptr);
    if (!player_) return;
    const CommonUI::CommonPlayer& player = *player_;
    SetText(self, "nameLabel", player.name);
    SetText(self, "killLabel", std::to_string(CommonUI::CommonPlayer::GetKills(player)));
    SetText(self, "levelLabel", std::to_string(player.level));
    SetFlag(self, player);
    // The effect restarts on each redraw with a player, even the same one; its object is activated
    // before its particles and animation play.
    if (Engine::GameObject* refresh = self->FindChild("refreshCircle")) {
        refresh->SetActive(true);
        if (auto* particles = refresh->GetComponent<Engine::ParticleSystem>()) particles->Play();
        if (auto* animation = refresh->GetComponent<Engine::Animation>()) animation->Play();
    }
    // One figure per sex, in the sex's order.
    if (Engine::GameObject* avatars = self->FindChild("playerAvatars")) {
        const std::vector<Engine::GameObject*> figures = avatars->Children();
        // Sex 0 shows the first child and sex 1 the second; a sex without a matching child leaves
        // all figures hidden.
        for (std::size_t i = 0; i < figures.size(); ++i) figures[i]->SetActive(i == player.sex);
    }
}

void OneOnOnePlayer::OnClick() {
    if (!player_) return;
    for (Engine::GameObject* object = GetGameObject(); object; object = object->Parent())
        object->SendMessage(kClickMessage, player_);
}

void OneOnOnePlayerIcon::UpdateView() {
    PlayerIcon::UpdateView();
    Engine::GameObject* self = GetGameObject();
    const bool empty = _player == nullptr;
    if (headSprite) headSprite->GetGameObject()->SetActive(!empty);
    ShowPart(self, "emptySprite", empty);
    ShowPart(self, "emptyGO", empty);
    ShowPart(self, "levelGO", !empty);
    ShowPart(self, "infoGO", !empty);
    // The texts and the flag read through _player, so an empty slot has to stop here.
    if (empty) return;
    SetText(self, "killLabel", std::to_string(CommonUI::CommonPlayer::GetKills(*_player)));
    SetText(self, "bpLabel", std::to_string(_player->battlePoint));
    SetText(self, "nameLabel", _player->name);
    SetFlag(self, *_player);
}

void OneOnOnePlayerList::Awake() {
    RegisterMessage(OneOnOnePlayer::kClickMessage, [this](const std::any& argument) {
        OnClickPlayer(Engine::MessageArgument<DuelPlayerPtr>(argument, nullptr));
    });
}

void OneOnOnePlayerList::OnClickPlayer(const DuelPlayerPtr& player) {
    // Pointers are compared, so a separate record of the same player does not match. The null test
    // keeps empty cells, whose source also equals null, from being ringed; a null player thus
    // clears the selection.
    for (OneOnOnePlayer* cell : cells) cell->isSelected(player && cell->source() == player);
}

} // namespace Vek::Module::NationWar
