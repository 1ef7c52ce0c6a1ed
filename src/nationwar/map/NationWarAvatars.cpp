#include "nationwar/map/NationWarAvatars.h"

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::NationWar {

void DressFigure(Engine::GameObject* figure, const std::shared_ptr<Battle::AvatarData>& looks,
                 const std::string& action) {
    if (!figure || !looks) return;
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true)) {
        // The action first, so that the new looks open on its clip.
        avatar->SetAction(action, false);
        avatar->ChangeAvatar(looks);
    }
}

void ShowFigureAction(Engine::GameObject* figure, const std::string& action) {
    if (!figure) return;
    for (Battle::AvatarSprite* avatar : figure->GetComponentsInChildren<Battle::AvatarSprite>(true))
        if (avatar->action() != action) avatar->SetAction(action, true);
}

} // namespace Vek::Module::NationWar
