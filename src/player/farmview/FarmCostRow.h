#pragma once
// The price row of the farm windows: a cost label and its currency sprite, laid out as
// one row centred on the row's own object.

#include <cstdint>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Farmland {

// The sprite of a cost list's currency (its element 0): silver for 20002, else gold.
std::string CurrencySprite(std::int32_t currencyItem);

// Shows `text` on the row's "Label" and `sprite` on its "Icon" (an empty sprite keeps the
// template's), then centres the two, 4 units apart, on x 0 of `row`.
void ShowCost(Engine::GameObject* row, const std::string& text, const std::string& sprite = {});

} // namespace Vek::Module::Farmland
