/*
 * Small helpers shared by the escort-cart windows; they reach the rest of the program through one
 * shared set of hooks, and each hook used here is tested first, so an unset one is skipped.
 */
#include "guild/cart/view/CartViewKit.h"

#include "engine/scene/GameObject.h"
#include "guild/cart/model/CartService.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>

namespace Vek::Module::Cart {

CartViewPorts& CartViewPorts::Current() {
    static CartViewPorts ports;
    return ports;
}

CartService* Service() { return CartService::instance; }

using Utils::Text;

void ShowSysmsg(int id, std::vector<std::string> args) {
    if (const auto& show = CartViewPorts::Current().showSysmsg) show(id, std::move(args));
}

// Negative input counts as 0, and 3700 becomes 100 because whole hours drop out.
std::string MinutesSeconds(int seconds) {
    return Utils::StringUtils::SecondsToString(std::max(seconds, 0) % 3600);
}

// An empty or reversed range gives low without advancing the generator; in [3, 7) a raw draw of 10
// gives 3 + 10 % 4 = 5.
int DrawIn(std::minstd_rand& generator, int low, int high) {
    return high <= low ? low : low + static_cast<int>(generator() % static_cast<unsigned>(high - low));
}

void ShowItemCell(Engine::GameObject* cell, int itemId, int count) {
    if (!cell) return;
    cell->SetActive(true);
    auto* icon = cell->GetComponent<CommonUI::ItemIcon>();
    const auto& make = CartViewPorts::Current().makeItem;
    if (icon && make) icon->MItem(make(itemId, count));
}

} // namespace Vek::Module::Cart
