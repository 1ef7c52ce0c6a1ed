/*
 * Switches the parts of one soul slot between locked, empty and filled, and loads its animated
 * picture. The state is not kept in a field: the active flag of the "Lock" child is the lock, and
 * OnClick and ExistSoul read it through Locked(). Pictures arrive later, so ChangeColor records
 * what is wanted and OnAtlas applies it if it still matches.
 */
#include "items/horseview/HorseSoulAI.h"

#include "core/Debugger.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::Horse {

void HorseSoulAI::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    FindParts();
    MView::Awake();
}

void HorseSoulAI::FindParts() {
    // One part found counts as a finished search; a slot with none of the three is searched again
    // at each call.
    if (lockSprite || rollIamge || labelUnLockLevel) return;
    lockSprite = GetGameObject()->FindChild("Lock");
    rollIamge = GetGameObject()->FindChild("Roll");
    labelUnLockLevel = GetGameObject()->GetComponentAt<Engine::UILabel>("UnlockLevel");
}

// A copied slot begins with references to the source's children, and FindParts would take them as
// already found. Without this mapping, locking the copy would switch the source's parts.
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
    // Asks for the part's own flag, not its visibility, so a slot in a hidden ring still reports
    // its lock correctly. A missing part counts as not shown.
    return part && part->ActiveSelf();
}

// Empties the slot and hides it whole. The slot number, the click callback and the lock mark are
// left as they were.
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
    // This also makes Locked() true, which blocks clicks.
    if (lockSprite) lockSprite->SetActive(true);
    ShowPart("Plus", false);
    ShowPart("Sprite", false);
    ShowPart("Level", false);
}

// Removes just the lock marks; whether the "+" or a soul shows next is decided by ExistSoul.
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

// "Roll" and "Bg" exclude each other: a hole shows the first, an ordinary slot the second.
void HorseSoulAI::ChangeBg(bool hole) {
    FindParts();
    if (rollIamge) rollIamge->SetActive(hole);
    ShowPart("Bg", !hole);
}

void HorseSoulAI::ChangeColor(int colour, const std::string& icon, int frameRate) {
    auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>("Sprite");
    if (!sprite) return;
    // The current atlas names the family; its last character is the colour.
    std::string atlas = sprite->atlas && !sprite->atlas->name.empty() ? sprite->atlas->name : "HorseSoul2";
    // One character is replaced: "HorseSoul2" with colour 5 becomes "HorseSoul" and then
    // "HorseSoul5". Both the old and the new colour therefore have to be a single digit.
    atlas.pop_back();
    wantedAtlas_ = atlas + std::to_string(colour);
    icon_ = icon;
    frameRate_ = frameRate;
    // A weak reference, as the slot may be destroyed before the atlas arrives.
    Engine::Ref<HorseSoulAI> self(this);
    CommonUI::LoadWidgetAsset(wantedAtlas_, true,
                              [self](const std::string& name, const Engine::AssetPtr& asset) {
                                  if (HorseSoulAI* slot = self.Get()) slot->OnAtlas(name, asset);
                              });
}

void HorseSoulAI::OnAtlas(const std::string& name, const Engine::AssetPtr& asset) {
    const auto* sheet = dynamic_cast<const Engine::AtlasAsset*>(asset.get());
    // An answer for an atlas no longer wanted is ignored silently; a warning is logged just when
    // the wanted one brings no atlas. After two calls for the same atlas, either answer applies
    // the latest icon and frame rate.
    if (name != wantedAtlas_ || !sheet) {
        if (name == wantedAtlas_) Core::Debugger::LogWarning("HorseSoulAI: no atlas " + name);
        return;
    }
    auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>("Sprite");
    if (!sprite) return;
    sprite->atlas = sheet->atlas();
    sprite->spriteName = icon_;
    if (auto* animation = sprite->GetGameObject()->GetComponent<Engine::SpriteFrameAnimation>()) {
        animation->sprite = sprite;
        // The first three characters select the frames, so an icon "abc01" plays those whose names
        // begin with "abc".
        animation->namePrefix = icon_.substr(0, 3);
        animation->framesPerSecond = static_cast<float>(frameRate_);
        animation->RebuildSpriteList();
        animation->Play();
        Core::Debugger::Log("HorseSoulAI: slot " + std::to_string(slot) + " plays " +
                            std::to_string(animation->frames.size()) + " frames of " + icon_ + " from " +
                            name);
    }
    // Set again after the animation was started on this same sprite, so the slot ends on the icon
    // asked for whatever the start did to the name.
    sprite->spriteName = icon_;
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
