/*
 * Fills and lays out a cost row from ready-made text and a sprite name, so the windows decide on
 * the amount and its format and this code only on how the row looks.
 */
#include "player/farmview/FarmCostRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/farm/FarmPrices.h"
#include "ui/util/TransformUtils.h"

#include <array>

namespace Vek::Module::Farmland {
namespace {
constexpr int kGap = 4;
} // namespace

std::string CurrencySprite(std::int32_t currencyItem) {
    return currencyItem == kSilverItemId ? "T_CommonUI_MoneyIcon1" : "T_CommonUI_MoneyIcon0";
}

void ShowCost(Engine::GameObject* row, const std::string& text, const std::string& sprite) {
    if (!row) return;
    auto* icon = row->GetComponentAt<Engine::UISprite>("Icon");
    auto* label = row->GetComponentAt<Engine::UILabel>("Label");
    if (label) label->text(text);
    if (icon && !sprite.empty()) icon->spriteName = sprite;
    const std::array<Engine::UIWidget*, 2> widgets{icon, label};
    // Runs last because the label's width depends on the text set above.
    Utils::TransformUtils::HorizonQueueAlignCenter(widgets, 0, 2, kGap, 0);
}

} // namespace Vek::Module::Farmland
