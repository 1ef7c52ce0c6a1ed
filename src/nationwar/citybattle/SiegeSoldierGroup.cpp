/*
 * Passes one look and one action on to a group of soldier sprites and keeps both in fields for
 * later use. SiegeUnit calls the action methods alongside its own figure, so the two change
 * together.
 */
#include "nationwar/citybattle/SiegeSoldierGroup.h"

#include "battle/core/data/AvatarData.h"
#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::NationWar {

void SiegeSoldierGroup::Start() {
    avatars = GetGameObject()->GetComponentsInChildren<Battle::AvatarSprite>(true);
    // Until here the list is empty, so a look or action set earlier waits in the fields and
    // reaches the soldiers with this call.
    ChangeAvatar(avatarData);
}

void SiegeSoldierGroup::ChangeAvatar(std::shared_ptr<Battle::AvatarData> data) {
    avatarData = std::move(data);
    // A new look keeps the action the soldiers are playing.
    for (Battle::AvatarSprite* soldier : avatars) {
        soldier->action(action);
        soldier->ChangeAvatar(avatarData);
    }
}

void SiegeSoldierGroup::SetAction(const std::string& name, bool force) {
    action = name;
    for (Battle::AvatarSprite* soldier : avatars) soldier->SetAction(name, force);
}

void SiegeSoldierGroup::Fight() {
    state = State::Fight;
    SetAction("attack", true);
}

void SiegeSoldierGroup::Die() {
    state = State::Die;
    SetAction("die", false);
}

void SiegeSoldierGroup::Win() {
    state = State::Win;
    SetAction("win", false);
}

void SiegeSoldierGroup::Idle() {
    state = State::Idle;
    SetAction("idle", false);
}

} // namespace Vek::Module::NationWar
