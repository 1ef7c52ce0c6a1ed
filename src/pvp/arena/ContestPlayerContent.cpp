/*
 * Creates the avatar of a slot on demand and passes the record, the tip and touches on to it.
 * Setting a record or a tip is enough to create it, so the window can do these in either order
 * once contestGameObj is set.
 */
#include "pvp/arena/ContestPlayerContent.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/ContestPlayer.h"
#include "pvp/arena/ContestPlayerTip.h"

namespace Vek::Module::NationWar {

ContestPlayer* ContestPlayerContent::player() {
    if (ContestPlayer* made = player_.Get()) return made;
    if (!contestGameObj) return nullptr;
    // The copy becomes a child of the slot at its origin and is itself active, so the slot's own
    // active flag decides whether it is seen.
    Engine::GameObject* copy = Engine::Object::Instantiate(*contestGameObj, GetGameObject());
    copy->SetName("player");
    copy->SetLocalPosition(Engine::Vector3::Zero());
    copy->SetActive(true);
    player_ = copy->GetComponent<ContestPlayer>();
    return player_.Get();
}

void ContestPlayerContent::source(std::shared_ptr<CommonUI::CommonPlayer> record) {
    source_ = std::move(record);
    // The record goes in before the slot shows, so that the avatar draws it as it wakes.
    if (ContestPlayer* avatar = player()) avatar->playerVO(source_);
    GetGameObject()->SetActive(source_ != nullptr);
}

void ContestPlayerContent::OnPlayerClick() {
    if (!source_) return;
    if (ContestPlayer* avatar = player()) avatar->OnPlayerClick();
}

void ContestPlayerContent::playerTip(ContestPlayerTip* tip) {
    if (ContestPlayer* avatar = player()) avatar->playerTip = tip;
}

} // namespace Vek::Module::NationWar
