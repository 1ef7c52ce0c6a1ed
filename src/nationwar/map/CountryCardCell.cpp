#include "nationwar/map/CountryCardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace Vek::Module::NationWar {

void CountryCardCell::source(const SiegeCountryPtr& value) {
    source_ = value;
    Engine::GameObject* self = GetGameObject();
    if (auto* flag = self->GetComponentAt<Engine::UISprite>("flagSprite"))
        flag->spriteName = value ? kFlagSprite + std::to_string(value->faction) : std::string();
    if (auto* side = self->GetComponentAt<Engine::UISprite>("sideSprite"))
        side->spriteName =
            value ? kSideSprite + std::to_string(static_cast<int>(value->side)) : std::string();
}

void CountryCardList::UpdateCells() {
    if (grid) grid->cellWidth = _items.size() <= 2 ? kTwoWide : kManyWide;
    CommonList::UpdateCells();
}

} // namespace Vek::Module::NationWar
