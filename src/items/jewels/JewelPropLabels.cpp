/*
 * Fills one attribute row from the first attribute alone, then moves the bonus label according to
 * the width of the value label.
 */
#include "items/jewels/JewelPropLabels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"

#include <cmath>
#include <string>

namespace Vek::Module::Inventory {

void SetPropLabels(const std::vector<std::shared_ptr<Props::Prop>>* props, const JewelItem& jewel,
                   Engine::UILabel* type, Engine::UILabel* value, Engine::UILabel* bonus) {
    const std::shared_ptr<Props::Prop> first = props && !props->empty() ? props->front() : nullptr;
    if (type) type->text(first ? first->Name() : std::string());
    if (value) value->text(first ? Props::PlusValue(first->ValueStr()) : std::string());
    if (!bonus) return;
    // The bonus is emptied rather than skipped, since labels that are reused would keep showing
    // the previous jewel's bonus.
    if (!first || jewel.CraftLevel() <= 0) {
        bonus->text(std::string());
        return;
    }
    // Halves round to even, as nearbyint does in the default rounding mode.
    bonus->text(Props::PlusValue(Props::Prop::GetValueStr(
        first->config.get(), std::nearbyint(first->pvalue() * jewel.CraftPowerup()))));
    // The value's text is already set here, as its width decides the place: x 40 and width 60 put
    // the bonus at 40 + 60 + 10 = 110.
    if (!value) return;
    Engine::Vector3 at = bonus->GetGameObject()->LocalPosition();
    at.x = value->GetGameObject()->LocalPosition().x + static_cast<float>(value->width()) + kCraftBonusGap;
    bonus->GetGameObject()->SetLocalPosition(at);
}

} // namespace Vek::Module::Inventory
