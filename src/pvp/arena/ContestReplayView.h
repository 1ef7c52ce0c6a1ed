#pragma once
// The arena's report window (menu 120): tab 0 the defences (side 1, the ones that raise
// the red point), tab 1 the attacks (side 0). Opening it clears the red point at once,
// before the reports arrive.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class ContestReplayView : public Engine::CloneableComponent<ContestReplayView, UI::Window> {
public:
    static constexpr int kMenuId = 120;
    static constexpr std::int32_t kShareMessage = 910;

    ContestReplayView() = default;
    ContestReplayView(const ContestReplayView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestReplayView"; }

    void OnToggleHandler(int tab);
    void UpdateView();
    int side() const { return _side; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int _side = 1;
    Engine::Subscription listener_;
};

} // namespace Vek::Module::NationWar
