#pragma once
// The firework fortress window (menu 251): one fortress's building, rations cost,
// suggested strength, rewards and guards; touching a standing guard starts its fight
// when the fortress is attackable and, before its first fight, the rations suffice.

#include "activities/shop/firework/FireworkModel.h"
#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Firework {

// How a guard looks: its figure's asset (without the "UIAvatar_" prefix), its name and
// its quality (-1 for a player).
struct GuardLook {
    std::string asset, name;
    int quality = -1;
};
// A computer guard by the hero row of its id, a player by its lord figure of its sex.
struct FireworkViewPorts {
    Core::Hook<GuardLook(int heroId)> heroLook{"FireworkViewPorts.heroLook"};
    static FireworkViewPorts& Current();
};
GuardLook LookOf(const CommonUI::CommonPlayer& guard);

// The refusal of a fight with guard k, or 0 when it may start.
int FightRefusal(const NodeInfo& node, std::size_t guard, const ItemPtr& rations);

// The building picture's place and size by its icon (0 to 8).
struct BuildingPlace {
    float x = 0.f, y = 0.f;
    int width = 1, height = 1;
};
BuildingPlace BuildingOf(int icon);

class FireworkAvatar : public Engine::CloneableComponent<FireworkAvatar, UI::MView> {
public:
    static constexpr int kBattlePointText = 500, kColonText = 46, kLordNameColour = 9;

    FireworkAvatar() = default;
    FireworkAvatar(const FireworkAvatar& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "FireworkAvatar"; }

    std::function<void(FireworkAvatar*)> clickHandler;
    void InitView(const GuardLook& look, std::uint64_t battlePoints, bool beaten);
    void UpdateStatus(bool beaten);

protected:
    void Awake() override;
};

class FireworkFortressMediator;

class FireworkFortressView : public Engine::CloneableComponent<FireworkFortressView, UI::Window> {
public:
    static constexpr int kMenuId = 251, kRationText = 572, kSuggestText = 573;
    static constexpr int kGuardStep = 174;

    FireworkFortressView();
    FireworkFortressView(const FireworkFortressView& other);
    ~FireworkFortressView() override;
    std::string_view TypeName() const override { return "FireworkFortressView"; }

    // New parameters name the fortress to show, asked for at once once set up.
    void OnSetParam();
    void UpdateView(NodeInfo* node);
    void UpdateStatus(NodeInfo* node);
    void OnClickAvatar(const FireworkAvatar* avatar);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FireworkModel* Model() const { return FireworkModel::instance; }
    void ReadFortId();
    FireworkAvatar* AvatarAt(std::size_t k);
    Engine::GameObject* IconAt(std::size_t k);

    int fortId_ = -1;
    bool initialized_ = false;
    std::vector<Engine::Ref<FireworkAvatar>> avatars_;
    std::vector<Engine::Ref<Engine::GameObject>> icons_;
    std::unique_ptr<FireworkFortressMediator> mediator_;
};

} // namespace Vek::Module::Firework
