#pragma once
// One pedestal of the first tournament's hall of kings: the shared pedestal, with the name
// and server rows centred under the model.

#include "engine/scene/Component.h"

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPKingPlayer : public Engine::CloneableComponent<GlobalPVPKingPlayer> {
public:
    GlobalPVPKingPlayer() = default;
    GlobalPVPKingPlayer(const GlobalPVPKingPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPKingPlayer"; }

    // Where the name and the server labels start inside their rows.
    static constexpr float kNameX = 30.f, kServerX = 56.f;

    // `index` is the 1-based rank.
    void UpdateKingAvatar(int index, const CommonUI::CommonPlayer& player);
};

} // namespace Vek::Module::NationWar
