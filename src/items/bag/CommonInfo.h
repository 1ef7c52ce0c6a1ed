#pragma once
// The info panel of general items: description, count and price, with a sell button
// when the item has a price and a source button when its row lists sources. The
// recruit panel is the same with a use button that opens the item's feature.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class CommonInfo : public Engine::CloneableComponent<CommonInfo, ItemInfoBase> {
public:
    static constexpr const char* kSellPath = "BtnSell";
    static constexpr const char* kSourcePath = "BtnSrc";
    static constexpr const char* kUsePath = "BtnUse";
    static constexpr const char* kCostPath = "CostGroup";

    std::string_view TypeName() const override { return "CommonInfo"; }

    void ItemSell();
    void ItemUse();
    void Resource();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
    // Shows the price, the cost group and the buttons.
    virtual void PlaceButtons(int price);

    Engine::Ref<Engine::GameObject> btnSell_, btnSrc_, btnUse_, costGroup_;
};

class RecruitInfo final : public Engine::CloneableComponent<RecruitInfo, CommonInfo> {
public:
    std::string_view TypeName() const override { return "RecruitInfo"; }

protected:
    void PlaceButtons(int price) override;
};

} // namespace Vek::Module::Inventory
