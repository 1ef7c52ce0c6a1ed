/*
 * Wraps the shared item icon found at kIconPath: item, signet and selection are passed on to it,
 * and a click on this object runs the added actions in the order they were added. The child icon
 * is looked up on each use, and without one the setters that forward to it skip that step and
 * Selected reports false.
 */
#include "social/otherplayer/OtherEquipIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::OtherPlayer {

CommonUI::ItemIcon* OtherEquipIcon::Icon() const {
    return GetGameObject()->GetComponentAt<CommonUI::ItemIcon>(kIconPath);
}

void OtherEquipIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  // Runs over a copy, so an action that adds another
                                                                  // one cannot invalidate the loop; the new one first
                                                                  // runs on the next click.
                                                                  auto actions = onClick;
                                                                  for (auto& action : actions) action(*this);
                                                              },
                                                              this, "OnClick"};
}

void OtherEquipIcon::Start() {
    for (const char* part : {"eqable", "label", "dotSprite", "arrowSprite"})
        if (Engine::GameObject* hidden = GetGameObject()->FindChild(part)) hidden->SetActive(false);
}

void OtherEquipIcon::Source(std::shared_ptr<CommonUI::Item> item) {
    // Compares pointers, so an item changed in place is not handed to the icon again.
    if (item == source) return;
    source = std::move(item);
    if (CommonUI::ItemIcon* icon = Icon()) icon->MItem(source);
}

void OtherEquipIcon::signetShow(bool shown) {
    signetshow = shown;
    if (CommonUI::ItemIcon* icon = Icon()) icon->signetShow(shown);
}

bool OtherEquipIcon::Selected() const {
    const CommonUI::ItemIcon* icon = Icon();
    return icon && icon->IsSelected();
}

void OtherEquipIcon::Selected(bool selected) {
    if (CommonUI::ItemIcon* icon = Icon()) icon->IsSelected(selected);
}

void OtherEquipIcon::AddOnClick(std::function<void(OtherEquipIcon&)> action) {
    onClick.push_back(std::move(action));
}

} // namespace Vek::Module::OtherPlayer
