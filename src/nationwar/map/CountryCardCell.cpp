/*
 * Fills a country's cell with its flag and side sprites, keeps its toggle state, and sets the
 * list's spacing by the number of countries.
 */
#include "nationwar/map/CountryCardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace Vek::Module::NationWar {

void CountryCardCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { isOn(!on_); },
                                                              this, "toggle"};
}

// The state is stored even when the cell has no checkmark object, so isOn() stays right for cells
// without one.
void CountryCardCell::isOn(bool on) {
    on_ = on;
    if (Engine::GameObject* mark = GetGameObject()->FindChild("checkmark")) mark->SetActive(on);
}

void CountryCardCell::source(const SiegeCountryPtr& value) {
    countryVO_ = value;
    // Goes through the setter so that a reused cell also loses the checkmark of its former
    // country.
    isOn(false);
    Engine::GameObject* self = GetGameObject();
    if (auto* flag = self->GetComponentAt<Engine::UISprite>("flagSprite"))
        flag->spriteName = value ? kFlagSprite + std::to_string(value->faction) : std::string();
    if (auto* side = self->GetComponentAt<Engine::UISprite>("sideSprite"))
        side->spriteName =
            value ? kSideSprite + std::to_string(static_cast<int>(value->side)) : std::string();
}

void CountryCardList::UpdateCells() {
    // The width is set before the base class updates the cells: 178 for up to two items, 146 from
    // three on.
    if (grid) grid->cellWidth = _items.size() <= 2 ? kTwoWide : kManyWide;
    CommonList::UpdateCells();
}

} // namespace Vek::Module::NationWar
