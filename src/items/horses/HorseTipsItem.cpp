/*
 * Presents a horse to the tips display as a read-only view. Each getter asks the horse at the time
 * of the call, so later changes to the horse show up. The horse must not be null, as no getter
 * tests for it.
 */
#include "items/horses/HorseTipsItem.h"

#include "items/horses/HorseItem.h"
#include "player/props/Prop.h"

namespace Vek::Module::Horse {

// Keeps the order but skips null attributes, so there may be fewer rows than props.
std::vector<CommonUI::Prop> HorsePropRows(const std::vector<std::shared_ptr<Props::Prop>>& props) {
    std::vector<CommonUI::Prop> rows;
    rows.reserve(props.size());
    for (const auto& prop : props)
        if (prop) rows.push_back({prop->Name(), prop->ValueStr()});
    return rows;
}

// The shared pointer keeps the horse alive as long as the view.
HorseTipsItem::HorseTipsItem(std::shared_ptr<const Horse::HorseItem> horse) : horse_(std::move(horse)) {}

std::uint32_t HorseTipsItem::Key() const { return horse_->Key(); }
std::string HorseTipsItem::AssetName() const { return horse_->AssetName(); }
int HorseTipsItem::Color() const { return horse_->Color(); }
std::int64_t HorseTipsItem::Count() const { return horse_->Count(); }
std::optional<int> HorseTipsItem::IconStyle() const { return horse_->IconStyle(); }
int HorseTipsItem::TipStyle() const { return horse_->TipStyle(); }
std::string HorseTipsItem::FullName() const { return horse_->FullName(); }
std::string HorseTipsItem::HtmlName() const { return horse_->HtmlName(); }
std::string HorseTipsItem::Description() const { return horse_->Description(); }
std::int64_t HorseTipsItem::Position() const { return horse_->Position(); }
int HorseTipsItem::Stars() const { return horse_->Stars(); }

// Gives a list even when it is empty, whereas HorseSoulItem::Props gives none for no attributes.
std::optional<std::vector<CommonUI::Prop>> HorseTipsItem::props() const {
    return HorsePropRows(horse_->props);
}

std::vector<CommonUI::Prop> HorseTipsItem::propsEx() const { return HorsePropRows(horse_->propsEx); }

// A missing row gives a skill with empty texts, as this result cannot be absent.
CommonUI::HorseSkill HorseTipsItem::horseInfoConfig() const {
    if (!horse_->horseInfoConfig) return {};
    return {horse_->horseInfoConfig->skillName(), horse_->horseInfoConfig->skillDes()};
}

// Here a missing second skill is reported as absent.
std::optional<CommonUI::HorseSkill> HorseTipsItem::secSkill() const {
    if (!horse_->horseSecSkillConfig) return std::nullopt;
    return CommonUI::HorseSkill{horse_->horseSecSkillConfig->skillName(),
                                horse_->horseSecSkillConfig->skillDes()};
}

// No value means there is no awake row, which differs from a row with 0 holes.
std::optional<int> HorseTipsItem::horseAwakeHoleCount() const {
    if (!horse_->horseAwakeConfig) return std::nullopt;
    return horse_->horseAwakeConfig->holeCount();
}

} // namespace Vek::Module::Horse
