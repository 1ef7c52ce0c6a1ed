/*
 * Ties the parts of the war scene together and routes the go button of a call. On waking, the
 * world takes the model, service and factory from its own object unless they were set before; the
 * master and the cities have to be set from outside. Code without a pointer to the world reaches
 * it through the hook, which is cleared here when that world is destroyed.
 */
#include "nationwar/map/NationWarWorld.h"

#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarRecords.h"
#include "nationwar/map/NationWarService.h"

namespace Vek::Module::NationWar {
namespace {

constexpr int kSiegeMenu = 151, kCallInCityMenu = 158, kCallOutCityMenu = 159;

} // namespace

Core::Hook<NationWar*> NationWarUtility::world{"NationWarUtility.world"};

UI::Hook& NationWarSignals::onAppearTreasure() {
    static UI::Hook hook;
    return hook;
}

UI::Hook& NationWarSignals::onCartCityChanged() {
    static UI::Hook hook;
    return hook;
}

NationWarCity* NationWar::FindCity(int id) const {
    // Entries must not be null; an unknown id gives null.
    for (NationWarCity* city : cities)
        if (city->id == id) return city;
    return nullptr;
}

void NationWar::OnGoToClickCall(const NationWarCallVO& call) {
    const CityPtr current = model ? model->currCityVO() : nullptr;
    // A missing model or current city counts as being elsewhere. Past this block the model is
    // therefore set, and once ports is found the master is too, so both are used below without a
    // check.
    if (!current || current->id != call.cityId) {
        if (service) service->SendNationWarAccCall(call.type, call.cityId);
        return;
    }
    const NationWarPorts* ports = master ? master->ports : nullptr;
    if (!ports) return;
    for (const int menu : {kCallInCityMenu, kCallOutCityMenu})
        if (ports->Visible(menu)) ports->Close(menu);
    if (!ports->Visible(kSiegeMenu)) master->OpenNationWarSeigeView(model->GetNationWarCity(call.cityId));
}

void NationWar::Awake() {
    Engine::GameObject* object = GetGameObject();
    if (!object) return;
    if (!model) model = object->GetComponent<NationWarModel>();
    if (!service) service = object->GetComponent<NationWarService>();
    if (!creator) creator = object->GetComponent<NationWarFactory>();
}

void NationWar::OnDestroy() {
    // Only the running world clears the hook, so a late end of an earlier world leaves its
    // successor in place.
    if (NationWarUtility::world == this) NationWarUtility::world = nullptr;
}

} // namespace Vek::Module::NationWar
