/*
 * Shows, hides and animates the lord figure in a slot the caller passes in. Nothing is kept
 * between calls: the animator is looked up again by the player's sex each time, so Show and Play
 * reach the same object for the same player.
 */
#include "pvp/arena/LadderFigure.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <array>

namespace Vek::Module::NationWar::LadderFigure {

namespace {

// Indexed by SexIndex like kFigures below, so both arrays must keep the order man, woman.
constexpr std::array<const char*, 2> kAnimators{"man", "woman"};
// The standing lord's window figure by sex.
constexpr std::array<const char*, 2> kFigures{"zhugongnanstandfront", "zhugongnvstandfront"};
constexpr int kFigureFrameRate = 8;

std::size_t SexIndex(const CommonUI::CommonPlayer& player) {
    // Any value other than WOMAN gives the man's figure.
    return player.sex == CommonUI::CommonPlayer::WOMAN ? 1 : 0;
}

Engine::GameObject* Animator(Engine::GameObject* slot, std::size_t sex) {
    return slot ? slot->FindChild(kAnimators[sex]) : nullptr;
}

// The figure's weapons switch by rank; made once, when the figure has both.
void WearLord(Engine::GameObject* figure, std::uint32_t lord) {
    // A figure shown before already has the component, so only the lord is set anew on it.
    auto* look = figure->GetComponent<CommonUI::Player3DAvatar>();
    if (!look) {
        Engine::GameObject* weapon = figure->FindChild("weapon");
        Engine::GameObject* kingWeapon = figure->FindChild("kingWeapon");
        if (!weapon || !kingWeapon) return;
        look = figure->AddComponent<CommonUI::Player3DAvatar>();
        // The weapons are assigned before the lord is set below, as the choice between them
        // depends on it. The plain weapon comes first.
        look->weapons = {weapon, kingWeapon};
    }
    look->lord(lord);
}

} // namespace

void RegisterTemplateComponent() {
    UI::RegisterSharedTemplateComponent<CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
}

void Hide(Engine::GameObject* slot) {
    for (std::size_t sex = 0; sex < kAnimators.size(); ++sex)
        if (Engine::GameObject* animator = Animator(slot, sex)) animator->SetActive(false);
}

void Show(Engine::GameObject* slot, const CommonUI::CommonPlayer& player) {
    // Both sexes are hidden first, since the slot may still show the other one from an earlier
    // player.
    Hide(slot);
    const std::size_t sex = SexIndex(player);
    Engine::GameObject* animator = Animator(slot, sex);
    if (!animator) return;
    animator->SetActive(true);
    Engine::GameObject* figure = animator->FindChild("figure");
    if (!figure) return;
    // The looping picture and the weapons are independent: without an avatar component the lord is
    // still applied.
    if (auto* avatar = figure->GetComponent<CommonUI::UIAvatar>())
        avatar->UpdateViewlua(kFigures[sex], "", kFigureFrameRate);
    WearLord(figure, player.lord());
}

void Play(Engine::GameObject* slot, const CommonUI::CommonPlayer& player, std::string_view clip) {
    Engine::GameObject* animator = Animator(slot, SexIndex(player));
    // A null slot, a missing animator or one without clips ends here without playing.
    if (auto* clips = animator ? animator->GetComponent<Engine::Animation>() : nullptr) clips->Play(clip);
}

} // namespace Vek::Module::NationWar::LadderFigure
