#pragma once
// The auto-play switch of the battle screen: it hands all casting of the own side to
// the units themselves. A battle type may lock it; the change itself is not recorded
// for replays, only the casts are.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class BattleVO;

class BattleAutoPalyerControl : public Engine::CloneableComponent<BattleAutoPalyerControl> {
public:
    static constexpr const char* kShowPath = "On";
    static constexpr const char* kHidePath = "Off";
    static constexpr const char* kLockPath = "Lock";

    BattleAutoPalyerControl() = default;
    BattleAutoPalyerControl(const BattleAutoPalyerControl& other) : CloneableComponent(other) {}

    Engine::Signal<> OnClick;
    BattleVO* vo = nullptr;

    void Initialization(BattleVO* record);
    void OnClickAutoPlay();
    void ChangeBtn();
    std::string_view TypeName() const override { return "BattleAutoPalyerControl"; }

protected:
    void Awake() override;

private:
    Engine::GameObject *showImg = nullptr, *hideImg = nullptr, *lockImg = nullptr;
};

} // namespace Vek::Module::Battle
