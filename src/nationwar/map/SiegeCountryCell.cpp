/*
 * Writes one country's head count and faction sprite into linked widgets, so faction 2 gives
 * NW_CountryName_2.
 */
#include "nationwar/map/SiegeCountryCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::NationWar {

void SiegeCountryCell::Awake() {
    if (!numLabel) numLabel = GetGameObject()->GetComponentAt<Engine::UILabel>("numLabel");
    if (!countrySprite) countrySprite = GetGameObject()->GetComponentAt<Engine::UISprite>("countrySprite");
}

// Missing widgets are skipped, and Awake does not apply source_, so the widgets must be linked
// before this call.
void SiegeCountryCell::source(const SiegeCountryPtr& value) {
    source_ = value;
    if (numLabel) numLabel->text(value ? std::to_string(value->playerNum) : "0");
    if (countrySprite)
        countrySprite->spriteName = value ? kCountrySprite + std::to_string(value->faction) : "";
}

} // namespace Vek::Module::NationWar
