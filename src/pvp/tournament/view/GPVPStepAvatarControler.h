#pragma once
// The figures of the stage-1 arena: the three or four offered opponents on their places,
// and the player's own figure that walks to a clicked opponent (then hands it up), walks
// alone towards the gate during a promotion, and walks into the arena afterwards. The
// places are the template's objects; positions are local to the arena.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core {
class UserData;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPModel;
class GPVPStep1Avatar;

class GPVPStepAvatarControler : public Engine::CloneableComponent<GPVPStepAvatarControler> {
public:
    GPVPStepAvatarControler() = default;
    GPVPStepAvatarControler(const GPVPStepAvatarControler& other)
        : CloneableComponent(other), speed(other.speed) {}
    std::string_view TypeName() const override { return "GPVPStepAvatarControler"; }

    static constexpr int kCoolDownMessage = 800, kNoChallengeMessage = 460;
    static constexpr int kPromotionSlot = 3;
    static constexpr float kEnterExtraStep = 2.f;
    static constexpr const char* kMissingError = "myHero = null || toMyAvatarPosition = null";

    GPVPStep1Avatar* myAvatar = nullptr;
    Engine::GameObject* moveMyPosition = nullptr;
    Engine::GameObject* myAvatarPosition = nullptr;
    Engine::GameObject* toMyAvatarPosition = nullptr;
    std::vector<GPVPStep1Avatar*> avatars;
    std::vector<Engine::GameObject*> avatarPosition3;
    std::vector<Engine::GameObject*> avatarPosition4;
    const GlobalPVPModel* model = nullptr;
    float speed = 4.f;
    bool isMove = false;
    bool isAutoMove = false;
    bool isEnterMove = false;
    std::function<void(std::shared_ptr<CommonUI::CommonPlayer>, int)> ClickPlayerAction;
    int attackId = 0;
    std::shared_ptr<CommonUI::CommonPlayer> attackePlaye;

    void UpdateAvatar(const GlobalPVPModel& model, const Core::UserData& user, bool opponentsOnly);
    void EnterSence(const GlobalPVPModel& model, const Core::UserData& user, bool keepOwn);
    void HideEnemyAvatar();
    void HideAvatar(bool keepOwn);
    void ResetMyAvatar();
    void HideAllAvatar();
    void ClickAvatar(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindParts();
    void UpdateEnemyposition(const std::vector<Engine::GameObject*>& places,
                             const std::vector<std::shared_ptr<CommonUI::CommonPlayer>>& opponents);
    const std::vector<Engine::GameObject*>& PlacesFor(std::size_t opponents) const;
    void StepChallengeWalk();
    void StepEnterWalk();
    void EndChallengeWalk();
    bool found_ = false;
};

} // namespace Vek::Module::NationWar
