#include "items/horseview/HorseSoulAI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

void HorseSoulAI::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    FindParts();
    MView::Awake();
}

void HorseSoulAI::FindParts() {
    if (lockSprite || rollIamge || labelUnLockLevel) return;
    lockSprite = GetGameObject()->FindChild("Lock");
    rollIamge = GetGameObject()->FindChild("Roll");
    labelUnLockLevel = GetGameObject()->GetComponentAt<Engine::UILabel>("UnlockLevel");
}

void HorseSoulAI::RemapReferences(const Engine::CloneMap& map) {
    MView::RemapReferences(map);
    lockSprite = map.Map(lockSprite.Get());
    rollIamge = map.Map(rollIamge.Get());
    labelUnLockLevel = map.Map(labelUnLockLevel.Get());
}

void HorseSoulAI::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

bool HorseSoulAI::PartShown(const char* path) const {
    const Engine::GameObject* part = GetGameObject()->FindChild(path);
    return part && part->ActiveSelf();
}

void HorseSoulAI::Clear() {
    id = 0;
    item.reset();
    SetLevelMark("");
    ShowPart("Level", false);
    ShowPart("Sprite", false);
    GetGameObject()->SetActive(false);
}

void HorseSoulAI::LockSlot(int unlockLevel) {
    FindParts();
    if (Engine::UILabel* label = labelUnLockLevel.Get()) {
        label->text(std::to_string(unlockLevel) + Utils::Localized::Instance().Replace(kUnlockSuffixText));
        label->GetGameObject()->SetActive(true);
    }
    if (lockSprite) lockSprite->SetActive(true);
    ShowPart("Plus", false);
    ShowPart("Sprite", false);
    ShowPart("Level", false);
}

void HorseSoulAI::UnLockSlot() {
    FindParts();
    if (lockSprite) lockSprite->SetActive(false);
    if (labelUnLockLevel) labelUnLockLevel->GetGameObject()->SetActive(false);
}

void HorseSoulAI::ExistSoul(bool isExist) {
    if (Locked()) UnLockSlot();
    ShowPart("Level", isExist);
    ShowPart("Sprite", isExist);
    ShowPart("Plus", !isExist);
}

void HorseSoulAI::ChangeBg(bool hole) {
    FindParts();
    if (rollIamge) rollIamge->SetActive(hole);
    ShowPart("Bg", !hole);
}

void HorseSoulAI::ChangeColor(const std::string& icon) {
    if (auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>("Sprite")) sprite->spriteName = icon;
}

void HorseSoulAI::SetLevelMark(const std::string& mark) {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Level")) label->text(mark);
}

void HorseSoulAI::SetRedPointActive(bool active) { ShowPart("RedPoint", active); }

void HorseSoulAI::OnClick() {
    if (Locked()) return;
    if (OnClickItem) OnClickItem(slot);
}

bool HorseSoulAI::Locked() const { return PartShown("Lock"); }

} // namespace Vek::Module::Horse
