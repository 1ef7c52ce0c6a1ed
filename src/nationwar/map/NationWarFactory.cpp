#include "nationwar/map/NationWarFactory.h"

#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

void NationWarFactory::Start() {
    Setup();
    MView::Start();
}

void NationWarFactory::Setup() {
    if (!world && GetGameObject()) world = GetGameObject()->GetComponent<NationWar>();
    if (!world) return;
    worldAlive_ = world;
    model = world->model;
    world->creator = this;
    if (loadListener_ == 0)
        loadListener_ = world->signals.onLoadFromServerFinished.Add([this] { OnLoadFromServerFinished(); });
}

void NationWarFactory::OnDestroy() {
    if (NationWar* alive = worldAlive_.Get()) alive->signals.onLoadFromServerFinished.Remove(loadListener_);
    MView::OnDestroy();
}

void NationWarFactory::OnLoadFromServerFinished() {
    LoadAssetAvatar();
    StartRoutine(OnLoadingFinished());
}

void NationWarFactory::LoadAssetAvatar() {
    if (!world || !model) return;
    if (world->map) {
        world->cities = world->map->GetComponentsInChildren<NationWarCity>(true);
        const NWUnionService* union_ = model->unionService;
        for (NationWarCity* city : world->cities) {
            city->isCapital = union_ && union_->IsCapital(city->id);
            city->Bind(model->GetNationWarCityVO(city->id), world->cities);
        }
    }
    if (world->master) world->master->SetMapBorder();
    if (world->mAssetList) world->mAssetList->remain -= 1;
    if (model->selfPlayerVO) {
        auto self = std::make_shared<NationWarPlayer>();
        self->playerVO = model->selfPlayerVO;
        self->isSelf = true;
        self->currCity = world->FindCity(model->selfPlayerVO->cityID);
        if (model->selfPlayerVO->comPlayer)
            self->country = static_cast<Country>(model->selfPlayerVO->comPlayer->faction);
        model->selfPlayer = std::move(self);
        if (world->master && model->selfPlayer->currCity)
            world->master->SetMapLocalPosition(-model->selfPlayer->currCity->X(),
                                               -model->selfPlayer->currCity->Y());
    }
    if (world->map) world->map->SetActive(true);
}

Engine::Routine NationWarFactory::OnLoadingFinished() {
    co_await Engine::EndOfFrame{};
    co_await Engine::NextFrame{};
    if (world) world->signals.onLoadingFinished();
}

} // namespace Vek::Module::NationWar
