#pragma once
// A line of a second-tournament bracket joining two sub-groups: lit once the later one
// has been reached (stage 1 by the round, the final by the player who advanced on it).

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class GlobalPVPExLineCell : public Engine::CloneableComponent<GlobalPVPExLineCell, UI::MView> {
public:
    GlobalPVPExLineCell() = default;
    GlobalPVPExLineCell(const GlobalPVPExLineCell& other)
        : CloneableComponent(other), fromGroup(other.fromGroup), toGroup(other.toGroup) {}
    std::string_view TypeName() const override { return "GlobalPVPExLineCell"; }

    // The sub-groups joined, from the template.
    int fromGroup = 0;
    int toGroup = 0;

    void UpdateView();
    bool Lit() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Light(bool lit);
    Engine::Subscription listener_;
};

} // namespace Vek::Module::NationWar
