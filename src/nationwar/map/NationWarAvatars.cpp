/*
 * Applies looks, an action, a material or a draw depth to a whole figure by visiting the avatar
 * sprites under its node. Nothing is stored here, and a null figure makes each call do nothing.
 */
#include "nationwar/map/NationWarAvatars.h"

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::NationWar {
namespace {

// The renderer that draws the picture, also before the avatar has woken and found it.
Engine::SpriteRenderer* Frames(const Battle::AvatarSprite& avatar) {
    if (avatar.renderer) return avatar.renderer;
    // Without a body the result is null as well, so both callers test it and pass over that
    // avatar.
    return avatar.body ? avatar.body->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

} // namespace

void DressFigure(Engine::GameObject* figure, const std::shared_ptr<Battle::AvatarData>& looks,
                 const std::string& action) {
    // Missing looks leave the action untouched too.
    if (!figure || !looks) return;
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true)) {
        // The action first, so that the new looks open on its clip.
        avatar->SetAction(action, false);
        avatar->ChangeAvatar(looks);
    }
}

void ShowFigureAction(Engine::GameObject* figure, const std::string& action) {
    if (!figure) return;
    // An avatar already on the action is skipped, so the repeated calls from the king's sync don't
    // set the same action again.
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true))
        if (avatar->action() != action) avatar->SetAction(action, true);
}

void SetFigureMaterial(Engine::GameObject* figure, const std::shared_ptr<Engine::Material>& material) {
    if (!figure) return;
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true))
        if (Engine::SpriteRenderer* frames = Frames(*avatar)) frames->material(material);
}

void SetFigureDepth(Engine::GameObject* figure, int depth) {
    if (!figure) return;
    // Widgets take a depth and sprite renderers a sorting order, so the one number is written to
    // both.
    if (auto* widget = figure->GetComponent<Engine::UIWidget>()) widget->depth(depth);
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true))
        if (Engine::SpriteRenderer* frames = Frames(*avatar)) frames->sortingOrder = depth;
}

} // namespace Vek::Module::NationWar
