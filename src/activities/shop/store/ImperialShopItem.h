#pragma once
// Cells of the fixed shops: the imperial cell is sold out once its limit is bought; the
// guild cell is also locked below the guild level its good needs.

#include "activities/shop/store/ShopItem.h"

namespace Vek::Module::Shop {

class ImperialShopItem : public Engine::CloneableComponent<ImperialShopItem, ShopItem> {
public:
    ImperialShopItem() = default;
    ImperialShopItem(const ImperialShopItem& other) : CloneableComponent(other) {}

    // Sold out when the row has a limit (`maxNum` not 0) and it is bought up.
    static bool SoldOut(const ShopVO& vo) { return vo.maxNum != 0 && vo.hadNum >= vo.maxNum; }

    void setNum(int index, ShopVOPtr vo) override;
    // The good's data, its sold-out mark and its labels, again for the good it holds.
    void updateView();
    void updateIcon();
    void onClickHandler() override;
    std::string_view TypeName() const override { return "ImperialShopItem"; }
};

class GuildShopItem : public Engine::CloneableComponent<GuildShopItem, ImperialShopItem> {
public:
    static constexpr int kLockedText = 407, kLockedTailText = 408, kLockedColour = 7, kPriceColour = 3;
    static constexpr Engine::Vector3 kLockedPricePlace{-63.f, -63.f, 0.f}, kPricePlace{-9.f, -63.f, 0.f};

    GuildShopItem() = default;
    GuildShopItem(const GuildShopItem& other) : CloneableComponent(other) {}

    bool Locked() const;
    void updateLabel() override;
    void onClickHandler() override;
    std::string_view TypeName() const override { return "GuildShopItem"; }
};

} // namespace Vek::Module::Shop
