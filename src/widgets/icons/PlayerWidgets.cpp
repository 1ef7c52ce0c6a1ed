/*
 * Copies a shared player record into sprites and labels. The source and player setters store the
 * record and redraw at once, so a change made inside the record later shows only after another
 * UpdateView. A null record blanks the texts and sprite names, and an unset widget is skipped. The
 * tip window passes its record on to its icon and sends an attack click up the object tree, while
 * the lord figure works from a rank alone.
 */
#include "widgets/icons/PlayerWidgets.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIColorLabel.h"

#include <initializer_list>
#include <string_view>

namespace Vek::Module::CommonUI {

// Player icon ------------------------------------------------------------------------

void PlayerIcon::RemapReferences(const Engine::CloneMap& map) {
    headSprite = map.Map(headSprite);
    levelLabel = map.Map(levelLabel);
    countryLabel = map.Map(countryLabel);
}

// The parts are taken here as well as in Awake, so the returned icon can be filled even if it has
// not woken yet. An existing icon is reused, so repeated calls do not stack components.
PlayerIcon* PlayerIcon::On(Engine::GameObject* object) {
    if (!object) return nullptr;
    auto* icon = object->GetComponent<PlayerIcon>();
    if (!icon) icon = object->AddComponent<PlayerIcon>();
    icon->TakeParts();
    return icon;
}

void PlayerIcon::Awake() { TakeParts(); }

namespace {
// The label of the first own child bearing one of `names`; a portrait may have none, so
// its absence is not reported.
Engine::UILabel* LabelChild(const Engine::GameObject& holder, std::initializer_list<std::string_view> names) {
    // Names form the outer loop, so "levelLabel" wins over "level" whatever the order of the
    // children. A child with the right name but no label is passed over and the search goes on.
    for (std::string_view name : names)
        for (Engine::GameObject* child : holder.Children())
            if (child && child->Name() == name)
                if (auto* label = child->GetComponent<Engine::UILabel>()) return label;
    return nullptr;
}
} // namespace

// Templates name the level label "levelLabel" or "level".
void PlayerIcon::TakeParts() {
    // Only unset parts are looked up, which makes repeated calls harmless to parts assigned by
    // hand or by a template.
    if (!headSprite) headSprite = GetComponent<Engine::UISprite>();
    if (!levelLabel) levelLabel = LabelChild(*GetGameObject(), {"levelLabel", "level"});
    if (!countryLabel) countryLabel = LabelChild(*GetGameObject(), {"countryLabel"});
}

// A row filled while its list is hidden reaches the icon before the icon wakes.
void PlayerIcon::source(CommonPlayerPtr value) {
    TakeParts();
    _player = std::move(value);
    UpdateView();
}

void PlayerIcon::UpdateView() {
    // The sprite name ends in the record's sex number: 1 gives "T_PlayerIcon_1".
    if (headSprite) headSprite->spriteName = _player ? "T_PlayerIcon_" + std::to_string(_player->sex) : "";
    if (levelLabel) levelLabel->text(_player ? std::to_string(_player->level) : "");
    if (countryLabel) {
        // The faction indexes the name table, so a value of 3 or more must not reach it; the label
        // is blanked instead.
        const bool known = _player && _player->faction < 3;
        countryLabel->text(known ? CommonPlayer::FactionName2()[_player->faction] : "");
    }
}

// Name and flag ----------------------------------------------------------------------

void PlayerNameAndFaction::RemapReferences(const Engine::CloneMap& map) {
    factionSprite = map.Map(factionSprite);
    playerNameLabel = map.Map(playerNameLabel);
}

void PlayerNameAndFaction::source(CommonPlayerPtr value) {
    _player = std::move(value);
    UpdateView();
}

// Faction 2 gives "T_CommonUI_SmallCountryFlag2"; no value clears the sprite name. The optional
// keeps "no player" apart from faction 0, which has a flag name of its own.
void PlayerNameAndFaction::SetFlag(std::optional<std::int64_t> faction) {
    if (factionSprite)
        factionSprite->spriteName = faction ? "T_CommonUI_SmallCountryFlag" + std::to_string(*faction) : "";
}

void PlayerNameAndFaction::UpdateView() {
    SetFlag(_player ? std::optional<std::int64_t>(_player->faction) : std::nullopt);
    if (playerNameLabel) playerNameLabel->text(_player ? _player->StepAndName() : "");
}

// Writes straight to the widgets and leaves the stored record alone, so a later UpdateView puts
// that record's name and flag back.
void PlayerNameAndFaction::setNameAndFaction(const std::string& name, std::int32_t faction) {
    SetFlag(faction);
    if (playerNameLabel) playerNameLabel->text(name);
}

void PlayerNameAndFaction::setServerNameAndFaction(const std::string& name, std::int32_t faction,
                                                   const std::string& serverName) {
    SetFlag(faction);
    // Server "S1" and name "Ann" give "S1.Ann"; without a server name there is no leading dot.
    if (playerNameLabel) playerNameLabel->text(serverName.empty() ? name : serverName + "." + name);
}

// Player tip -------------------------------------------------------------------------

void CommonPlayerTip::RemapReferences(const Engine::CloneMap& map) {
    UI::Window::RemapReferences(map);
    playerIcon = map.Map(playerIcon);
    nameLabel = map.Map(nameLabel);
    bpLabel = map.Map(bpLabel);
}

void CommonPlayerTip::player(CommonPlayerPtr value) {
    _player = std::move(value);
    UpdateView();
}

void CommonPlayerTip::UpdateView() {
    // The icon redraws itself from the record it is given, and a null record clears it too.
    if (playerIcon) playerIcon->source(_player);
    if (nameLabel) nameLabel->text(_player ? _player->StepAndName() : "");
    if (bpLabel)
        bpLabel->text(_player ? Utils::Localized::Instance().Replace(STR_BATTLE_POINTS) +
                                    std::to_string(_player->battlePoint)
                              : "");
}

void CommonPlayerTip::OnClickAttack() {
    // The tip closes on the click even when it holds no player; the message is sent only with one.
    GetGameObject()->SetActive(false);
    if (!_player) return;
    // Up through the parents; no receiver is required.
    for (Engine::GameObject* at = GetGameObject(); at != nullptr; at = at->Parent())
        at->SendMessage("OnClickAttackPlayer", _player);
}

void PlayerAvatar::RemapReferences(const Engine::CloneMap& map) {
    nameLabel = map.Map(nameLabel);
    factionSprite = map.Map(factionSprite);
}

// Lord figure ------------------------------------------------------------------------

void Player3DAvatar::RemapReferences(const Engine::CloneMap& map) {
    for (auto*& w : weapons) w = map.Map(w);
}

void Player3DAvatar::lord(std::uint32_t rank) {
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (weapons[i] == nullptr) {
            Core::Debugger::LogError("Missing weapon in " + Name() + " id=" + std::to_string(i));
            continue;
        }
        // Weapon 0 stands for the ranks other than MAX_LORD and weapon 1 for MAX_LORD: rank 31
        // shows the first, rank 32 the second. Further entries are hidden, and a null entry is
        // logged without stopping the loop.
        const bool shown = (i == 0 && rank != MAX_LORD) || (i == 1 && rank == MAX_LORD);
        weapons[i]->SetActive(shown);
    }
}

} // namespace Vek::Module::CommonUI
