#pragma once
// The event currencies an activity row names in `get_condition2`: up to two item ids joined
// by a comma, a first id of 0 naming none. Each shows its picture and "x" with the player's
// count; a hero item (item type 31) counts the heroes that may pay with it.

#include <array>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

// The image and count label of each of the two places, by path under the root.
struct CurrencyPlaces {
    std::array<std::string, 2> images, labels;
};

// Whether the row names any currency (its first id is not 0).
bool NamesCurrency(const std::string& itemIds);
// Fills the places; a place without an id is hidden. An id without an item row logs a
// warning and leaves that place and the next as they were. Returns whether the second
// place is shown.
bool ShowActCurrencies(Engine::GameObject* root, const std::string& itemIds, const CurrencyPlaces& places);

} // namespace Vek::Module::Activity
