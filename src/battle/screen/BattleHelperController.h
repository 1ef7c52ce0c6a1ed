#pragma once
// The skill hint of the battle screen: it points at a head whose gauge filled until the
// player has cast once from that head position while the hint pointed at it. The steps
// done stay in the account (its battle-guide word), read and set through two ports.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class BattleHeadControl;
class BattleUIHeroCell;

class BattleHelperController : public Engine::CloneableComponent<BattleHelperController> {
public:
    static constexpr const char* kGuidePath = "HelperGuide";
    static constexpr float kHintOffsetX = 65.0f;

    BattleHelperController() = default;
    BattleHelperController(const BattleHelperController& other) : CloneableComponent(other) {}

    // The account's battle-guide steps: whether a step is done, and marking one done.
    std::function<bool(int step)> stepDone;
    std::function<void(int step)> markStep;
    int showIndex = 0;

    void SetData(std::function<bool(int)> done, std::function<void(int)> mark, BattleHeadControl* heads);
    void ShowBattleHelper(BattleUIHeroCell* head, int step);
    void HideBattleHelper(BattleUIHeroCell* head, int step, bool success);
    Engine::GameObject* helperGuide() const { return guide_; }
    std::string_view TypeName() const override { return "BattleHelperController"; }

protected:
    void Awake() override;
    void OnDestroy() override { Detach(); }

private:
    struct Hooked {
        Engine::Ref<BattleUIHeroCell> head;
        Engine::ListenerId full;
        Engine::ListenerId cast;
    };
    Engine::GameObject* guide_ = nullptr;
    std::vector<Hooked> hooked_;
    void Detach();
    // The hint's handlers of the heads' events: a long row's heads hint their own index,
    // a short row's one step on.
    void MpFullAction(int index, BattleUIHeroCell* head);
    void MpFullActionSmall(int index, BattleUIHeroCell* head);
    void CastingSkillAction(int index, BattleUIHeroCell* head, bool success);
    void CastingSkillActionSmall(int index, BattleUIHeroCell* head, bool success);
};

} // namespace Vek::Module::Battle
