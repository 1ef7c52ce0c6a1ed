#pragma once
// A horse as the item tips read it: its stars, attribute rows, skills and awakening
// holes, taken from the horse and its table rows when the tip is drawn.

#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Horse {

class HorseItem;

// Attribute rows as the tips list them: each attribute's name and value text.
std::vector<CommonUI::Prop> HorsePropRows(const std::vector<std::shared_ptr<Props::Prop>>& props);

class HorseTipsItem final : public CommonUI::HorseItem {
public:
    explicit HorseTipsItem(std::shared_ptr<const Horse::HorseItem> horse);

    std::uint32_t Key() const override;
    std::string AssetName() const override;
    int Color() const override;
    std::int64_t Count() const override;
    // The horse's count is always one; a tip never changes it.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override;
    int TipStyle() const override;
    std::string FullName() const override;
    std::string HtmlName() const override;
    std::string Description() const override;
    std::int64_t Position() const override;

    int Stars() const override;
    std::optional<std::vector<CommonUI::Prop>> props() const override;
    std::vector<CommonUI::Prop> propsEx() const override;
    CommonUI::HorseSkill horseInfoConfig() const override;
    std::optional<CommonUI::HorseSkill> secSkill() const override;
    std::optional<int> horseAwakeHoleCount() const override;

private:
    std::shared_ptr<const Horse::HorseItem> horse_;
};

} // namespace Vek::Module::Horse
