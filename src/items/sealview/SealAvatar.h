#pragma once
// A seal's model: the asset "item_seal_" + item id, loaded on demand; the answer of a
// load that is no longer wanted is dropped. In stripe mode the model's effect hides. An
// avatar with `hasAnimation` floats up and down from its first frame.

#include "data/AssetLoadTypes.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Vek::Module::Seal {

class SealItem;

class SealAvatar : public Engine::CloneableComponent<SealAvatar> {
public:
    std::string_view TypeName() const override { return "SealAvatar"; }
    static constexpr float kFloatRise = 20.f, kFloatSeconds = 1.f;

    bool hasAnimation = false;
    bool hasEffet = true;
    std::string key;

    void SetItem(int itemId);
    void SetItem(const SealItem& seal);
    void toStripe(bool value);
    void Clean();
    bool loaded() const { return loaded_; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLoaded(const std::string& name, const Engine::AssetPtr& object);
    void RefreshEffect();
    // The avatar may be handed a seal before it first woke (its window part still hidden).
    void FindParts();

    // The model and its effect. Held weakly: children of the avatar, gone before it at teardown.
    Engine::Ref<Engine::GameObject> avatarObj, avatarEffectObj;

    bool isStripe_ = false;
    bool loaded_ = false;
};

} // namespace Vek::Module::Seal
