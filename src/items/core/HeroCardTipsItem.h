#pragma once
// A hero card as the item tips read it: the hero it stands for (an owned hero shown as an
// item names its hero, a card its item id) made from its row, with its battle points,
// range-type name, potential, hit points and attack.

#include "widgets/icons/ItemModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Inventory {

class HeroItem;

class HeroCardTipsItem final : public CommonUI::HeroCardItem {
public:
    HeroCardTipsItem(std::shared_ptr<Inventory::HeroItem> card, std::shared_ptr<Hero::HeroInfo> hero,
                     std::string typeName);

    // The card's tip view, or null when the item is no hero card or names no hero row;
    // `rangeTypeNames` are the names of range types 1 and up.
    static std::shared_ptr<CommonUI::HeroCardItem> Of(const std::shared_ptr<CommonUI::Item>& item,
                                                      const std::vector<std::string>& rangeTypeNames);

    std::uint32_t Key() const override;
    std::string AssetName() const override;
    int Color() const override;
    std::int64_t Count() const override;
    // A tip never changes the card's count.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override;
    int ItemTypeId() const override;
    std::string FullName() const override;
    std::string HtmlName() const override;
    std::string Description() const override;

    CommonUI::HeroCardStats Stats() const override;

private:
    std::shared_ptr<Inventory::HeroItem> card_;
    std::shared_ptr<Hero::HeroInfo> hero_;
    std::string typeName_;
};

} // namespace Vek::Module::Inventory
