/*
 * Fills and runs the tip that offers a free plot. setData keeps the three ids, paints the tip and
 * follows the city's own second signal; a click on the occupy button either sends these ids at
 * once or waits for a confirmation. Hiding the tip, reaching zero and destruction each drop the
 * time listener, and the next setData with a known city makes a new one.
 */
#include "pvp/siege/view/SiegeEmptyCity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/TimeToString.h"

namespace Vek::Module::NationWar {

void SiegeEmptyCity::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"OccupyEmptyTip/OccupyButton", [this] { OccupyEmptyCityClick(); }},
                                         {"OccupyEmptyTip/CloseButton", [this] { hideOccupyEmptyTip(); }}});
    MView::Awake();
}

// The listener captures this, so it must be gone before the component is.
void SiegeEmptyCity::OnDestroy() {
    timeListener_.Remove();
    MView::OnDestroy();
}

void SiegeEmptyCity::setData(std::uint32_t uid, std::uint32_t pos, std::uint32_t cityId, std::uint32_t) {
    // Kept before any early return, because Occupy sends exactly these values later, possibly
    // after a confirmation.
    _uid = uid;
    _pos = pos;
    _city_id = cityId;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "OccupyEmptyTip", true);
    SiegeManager* service = Service();
    SiegeCityVO* city = service ? &service->Model().cityVO : nullptr;
    const Core::PB::SiegeConfig* row = city ? city->config.get() : nullptr;
    // A row implies a service and a city, so neither is checked again below.
    if (!row) return;
    const std::string title = CityTitle(row->cityName(), city->isRedSiege ? 3 : 0, _uid);
    Guild::SetLabel(self, "OccupyEmptyTip/city_name",
                    Colored(title + "  " + service->getItemName(row->itemId()),
                            Utils::ColorPalette::QualityText(row->city_pon())));
    Guild::SetLabel(self, "OccupyEmptyTip/prodect_speed",
                    Text(kSpeedText) + std::to_string(row->city_product()) + Text(kHourText));
    Engine::GameObject* picture = self->FindChild("OccupyEmptyTip/city_sp");
    // Plot 0 shows the picture of the city itself, chosen by its quality; other plots show the
    // house of the product.
    if (pos != 0) {
        SetSprite(self, "OccupyEmptyTip/city_sp", service->getHouseName(row->itemId()));
        if (picture) picture->SetLocalPosition({-10.f, 0.f, 0.f});
        // Comes after the new sprite is set, so that the size is taken from this sprite and not
        // from the one before.
        if (auto* house = picture ? picture->GetComponent<Engine::UISprite>() : nullptr)
            house->MakePixelPerfect();
    } else {
        SetSprite(self, "OccupyEmptyTip/city_sp", "T_Siege_City" + std::to_string(row->city_pon()));
        if (picture) {
            picture->SetLocalPosition({-2.f, 36.f, 0.f});
            const float scale = row->city_pon() == 7 ? 0.7f : 1.f;
            picture->SetLocalScale({scale, scale, 1.f});
        }
    }
    // Painted directly, so that the label does not wait for the next second.
    updateTime(city->lave_time);
    timeListener_.Remove();
    timeListener_ = Engine::Subscription(
        &city->onCitySecond,
        city->onCitySecond.AddListener([this](std::uint32_t left) { updateTime(left); }));
}

// Zero is still written to the label before the listener goes.
void SiegeEmptyCity::updateTime(std::uint32_t remaining) {
    Guild::SetLabel(GetGameObject(), "OccupyEmptyTip/time_label",
                    Text(kTimeText) + Utils::TimeToString::ToHHMMSS(remaining));
    if (remaining == 0) timeListener_.Remove();
}

void SiegeEmptyCity::OccupyEmptyCityClick() {
    SiegeManager* service = Service();
    if (!service) return;
    const SiegeModel& model = service->Model();
    // Only a player with neither a normal nor a red plot skips the question. SiegeMyCityInfo sets
    // these two states to 1 when it finds the player among the plots.
    if (model.occupyState == 0 && model.occupyRedState == 0) return Occupy();
    if (const auto& confirm = SiegeViewPorts::Current().confirm)
        confirm(kAlreadyHoldingMessage, [alive = Engine::Ref<SiegeEmptyCity>(this)] {
            if (SiegeEmptyCity* tip = alive.Get()) tip->Occupy();
        });
}

void SiegeEmptyCity::Occupy() {
    hideOccupyEmptyTip();
    if (SiegeManager* service = Service())
        service->on_CS_Siege_Occupy(_uid, _pos, _city_id, SiegeManager::kOccupyFree);
}

void SiegeEmptyCity::hideOccupyEmptyTip() {
    Guild::SetShown(GetGameObject(), "OccupyEmptyTip", false);
    timeListener_.Remove();
}

} // namespace Vek::Module::NationWar
