/*
 * Presents a hero card to the item tips by joining the card with a hero built for it. Of does the
 * checking and building, and returns null when either part is missing. The item getters pass
 * straight to the card, while Stats reads the hero.
 */
#include "items/core/HeroCardTipsItem.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroProperty.h"
#include "items/core/ItemKinds.h"

#include <algorithm>

namespace Vek::Module::Inventory {

HeroCardTipsItem::HeroCardTipsItem(std::shared_ptr<Inventory::HeroItem> card,
                                   std::shared_ptr<Hero::HeroInfo> hero, std::string typeName)
    : card_(std::move(card)), hero_(std::move(hero)), typeName_(std::move(typeName)) {}

std::shared_ptr<CommonUI::HeroCardItem> HeroCardTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item,
                                                             const std::vector<std::string>& rangeTypeNames) {
    auto card = std::dynamic_pointer_cast<Inventory::HeroItem>(item);
    if (!card) return nullptr;
    // An owned hero shown as an item names its hero; a card names it by its item id.
    const auto* owned = dynamic_cast<const AdapterHeroItem*>(card.get());
    // Card item ids are hero ids shifted by HERO_FIX, so HERO_FIX + 12 stands for hero 12.
    const int heroId = owned && owned->Hero() ? owned->Hero()->id
                                              : static_cast<int>(card->ItemId()) - Inventory::Item::HERO_FIX;
    std::shared_ptr<Hero::HeroInfo> hero = Hero::HeroInfo::CreateInstance(heroId, true);
    if (!hero) return nullptr;
    // Range types start at 1 and the names at index 0: type 1 takes the first name, and type 4 of
    // three names gives an empty one. A negative type becomes huge in the cast and fails the upper
    // bound.
    const auto range = static_cast<std::size_t>(hero->config.rangeType());
    std::string typeName =
        range >= 1 && range <= rangeTypeNames.size() ? rangeTypeNames[range - 1] : std::string();
    // Both pointers are known to be set here, which the getters and Stats rely on as they do not
    // check again.
    return std::make_shared<HeroCardTipsItem>(std::move(card), std::move(hero), std::move(typeName));
}

std::uint32_t HeroCardTipsItem::Key() const { return card_->Key(); }
std::string HeroCardTipsItem::AssetName() const { return card_->AssetName(); }
int HeroCardTipsItem::Color() const { return card_->Color(); }
std::int64_t HeroCardTipsItem::Count() const { return card_->Count(); }
std::optional<int> HeroCardTipsItem::IconStyle() const { return card_->IconStyle(); }
int HeroCardTipsItem::ItemTypeId() const { return card_->ItemTypeId(); }
std::string HeroCardTipsItem::FullName() const { return card_->FullName(); }
std::string HeroCardTipsItem::HtmlName() const { return card_->HtmlName(); }
std::string HeroCardTipsItem::Description() const { return card_->Description(); }

CommonUI::HeroCardStats HeroCardTipsItem::Stats() const {
    CommonUI::HeroCardStats stats;
    stats.typeName = typeName_;
    stats.potential = std::to_string(hero_->potential());
    if (Hero::HeroProperty* props = hero_->heroProp.get()) {
        // Negative points become 0 first, because the unsigned cast would turn -1 into an enormous
        // number.
        stats.battlePoints = static_cast<std::uint64_t>(std::max<std::int64_t>(0, props->BattlePoints()));
        stats.hp = std::to_string(props->HeroHP());
        stats.atk = std::to_string(props->HeroAttack());
    }
    return stats;
}

} // namespace Vek::Module::Inventory
