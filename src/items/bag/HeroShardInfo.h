#pragma once
// The info panel of shards: the description with the target and the pieces held, the
// shard's sources, and one assembly once enough pieces are held.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class HeroShardInfo final : public Engine::CloneableComponent<HeroShardInfo, ItemInfoBase> {
public:
    static constexpr int kTooFewMessage = 5;

    std::string_view TypeName() const override { return "HeroShardInfo"; }

    void ItemGet();
    void Exchange();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
};

// The info panel of lord-avatar shards: assembled while the avatar is missing, sold as a
// whole once it is owned or its target is held.
class ItemAvatarShardInfo final : public Engine::CloneableComponent<ItemAvatarShardInfo, ItemInfoBase> {
public:
    static constexpr int kTooFewMessage = 5;

    ItemAvatarShardInfo() = default;
    // A copy finds its own parts.
    ItemAvatarShardInfo(const ItemAvatarShardInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ItemAvatarShardInfo"; }

    void OnSell();
    void OnAssemble();
    bool Surplus() const;

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;

private:
    // Finds the sale and assembly parts on first use: the panel is drawn only once filled.
    void Bind();

    bool bound_ = false;
    Engine::Ref<Engine::GameObject> sellButton_, assembleButton_, sellInfo_;
    Engine::Ref<Engine::UILabel> totalPriceLabel_;
};

} // namespace Vek::Module::Inventory
