#pragma once
// The camp map's background catcher: a touch on the ground beside the camps puts away
// the camp pop-up when it is open. The pop-up is the one in the catcher's window unless
// set.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Module::GuildWar {

class GWEnterCampView;

class GuildWarDrag : public Engine::CloneableComponent<GuildWarDrag> {
public:
    GuildWarDrag() = default;
    GuildWarDrag(const GuildWarDrag& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildWarDrag"; }

    Engine::Ref<GWEnterCampView> enterCampView;

    void OnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::GuildWar
