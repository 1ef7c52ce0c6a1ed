/*
 * Loads and shows a seal's picture by item id, with an optional effect and floating motion.
 * SetItem hides the old model, sets a new key and starts a load; OnLoaded then shows the model and
 * sets its texture. The key links the two steps, so a result for any other name is dropped.
 */
#include "items/sealview/SealAvatar.h"

#include "core/Debugger.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/seals/SealItem.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::Seal {

void SealAvatar::Awake() { FindParts(); }

void SealAvatar::Start() {
    if (hasAnimation) {
        Engine::GameObject* self = GetGameObject();
        const Engine::Vector3 at = self->LocalPosition();
        // The position is read once, at Start, and the drift swings between that height and
        // kFloatRise above it.
        if (auto* drift = Engine::TweenPosition::Begin(self, kFloatSeconds, {at.x, at.y + kFloatRise, at.z}))
            drift->style = Engine::UITweener::Style::PingPong;
    }
    Component::Start();
}

// Maps both references through the clone map, so that a copy drives its own children and not those
// of its source.
void SealAvatar::RemapReferences(const Engine::CloneMap& map) {
    avatarObj = map.Map(avatarObj.Get());
    avatarEffectObj = map.Map(avatarEffectObj.Get());
}

void SealAvatar::FindParts() {
    // Clean calls this too, so SetItem works even before Awake; parts already found are kept.
    if (avatarObj) return;
    avatarObj = GetGameObject()->FindChild("Model");
    avatarEffectObj = GetGameObject()->FindChild("Model/EffectContainer");
}

void SealAvatar::SetItem(int itemId) {
    Clean();
    key = "item_seal_" + std::to_string(itemId);
    Engine::Ref<SealAvatar> self(this);
    CommonUI::LoadWidgetAsset(key, true, [self](const std::string& name, Engine::AssetPtr object) {
        if (auto* avatar = self.Get()) avatar->OnLoaded(name, object);
    });
}

void SealAvatar::SetItem(const SealItem& seal) { SetItem(static_cast<int>(seal.ItemId())); }

void SealAvatar::OnLoaded(const std::string& name, const Engine::AssetPtr& object) {
    // If item 5 is requested and then item 7, a late "item_seal_5" no longer equals the key and
    // cannot replace the newer picture.
    if (IsDestroying() || name != key) return;
    if (!object) Core::Debugger::LogWarning("SealAvatar: no model " + name);
    loaded_ = object != nullptr;
    if (avatarObj) avatarObj->SetActive(true);
    const auto* picture = dynamic_cast<const Engine::TextureAsset*>(object.get());
    // A failed load or an asset that is not a texture clears the picture, so the previous seal's
    // image does not stay.
    if (auto* texture = GetGameObject()->GetComponentAt<Engine::UITexture>("Model/Picture"))
        texture->mainTexture = picture ? picture->texture() : nullptr;
    RefreshEffect();
}

void SealAvatar::toStripe(bool value) {
    isStripe_ = value;
    RefreshEffect();
}

void SealAvatar::RefreshEffect() {
    if (avatarEffectObj) avatarEffectObj->SetActive(!key.empty() && !isStripe_ && hasEffet);
}

void SealAvatar::Clean() {
    FindParts();
    key.clear();
    loaded_ = false;
    // The effect container sits below Model, so hiding the model hides the effect with it.
    if (avatarObj) avatarObj->SetActive(false);
}

} // namespace Vek::Module::Seal
