/*
 * Supplies the shared stage with the model's fights and dresses the own figure in the account's
 * looks, then its buff models, which are cleared when the figure leaves.
 */
#include "nationwar/map/NationWarSiegeField.h"

#include "engine/scene/GameObject.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

SiegeFights* NationWarSiegeField::Fights() { return model ? model->siegeModel.get() : nullptr; }

int NationWarSiegeField::SelfSex() const { return account ? static_cast<int>(account->sex) : 0; }

void NationWarSiegeField::ShowSelf(SiegeUnit* self) {
    if (account) self->player(CommonUI::CommonPlayer::CloneFrom(*account, nullptr));
    // This reads selfPlayer, not the argument, so selfPlayer must already be set or no buffs are
    // shown.
    ShowSelfBuffs();
}

void NationWarSiegeField::ShowSelfBuffs() {
    SiegeUnit* self = selfPlayer.Get();
    if (!playerBuffContainer || !self || !model) return;
    // A figure without an effect container carries the models on its own object.
    playerBuffContainer->container(self->fxContainer ? self->fxContainer : self->GetGameObject());
    // The model lists pointers; the container is handed copies of the buffs.
    std::vector<NationWarBuffVO> shown;
    for (const NationWarBuffVO* buff : model->GetPlayerBuffList()) shown.push_back(*buff);
    playerBuffContainer->buffs(std::move(shown));
}

void NationWarSiegeField::OnSelfLeaving() {
    if (playerBuffContainer) playerBuffContainer->Clear();
}

} // namespace Vek::Module::NationWar
