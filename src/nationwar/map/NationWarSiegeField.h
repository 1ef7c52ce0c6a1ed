#pragma once
// The stage of the city battle screen: the shared city-battle stage playing out the counts
// and the fight queues of the city battle model, with the own figure in the player's looks
// carrying the player's buff models.

#include "nationwar/citybattle/SiegeStage.h"

namespace Vek::Module::NationWar {

class NationWarModel;
class PlayerBuffContainer;

class NationWarSiegeField : public Engine::CloneableComponent<NationWarSiegeField, SiegeStage> {
public:
    NationWarSiegeField() = default;
    NationWarSiegeField(const NationWarSiegeField& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarSiegeField"; }

    // The world's model: its city battle model holds the fights, its own record the
    // player's looks and its player buffs the models on the own figure.
    NationWarModel* model = nullptr;
    // Shows the buff models on the own figure's effect container; none shows none.
    PlayerBuffContainer* playerBuffContainer = nullptr;

    // Puts the player's current buffs on the own figure.
    void ShowSelfBuffs();

protected:
    SiegeFights* Fights() override;
    void ShowSelf(SiegeUnit* self) override;
    void OnSelfLeaving() override;
    int SelfSex() const override;
};

} // namespace Vek::Module::NationWar
