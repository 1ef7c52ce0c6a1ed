#pragma once
// The strategy card window of the city battle screen (menu 153): one cell per card of the
// model under "cardList" (copies of its "item"), the large card of the picked one in the
// panel "main" with its animator (show, hide, idle, play), the hint while nothing is
// picked, and the own food. The large card ("main/cardCell") is made from the template
// "MainStrategyCard" when the window is first set up; its use button plays the card.
// Playing asks the service; once the server accepted the card the play animation runs and
// the window closes. The window is reused: the picked card stays across openings.

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class Animator;
}

namespace Vek::Module::NationWar {

class NationWarModel;
class NationWarPlayerVO;
class NationWarService;
class StrategyCardCell;

class NationWarStrategyView : public Engine::CloneableComponent<NationWarStrategyView, UI::Window> {
public:
    static constexpr int kMenuId = 153, kBuyFoodMenu = 156;
    static constexpr const char* kLargeCardTemplate = "MainStrategyCard";
    static constexpr float kCloseSeconds = 1.5f;
    static constexpr const char* kShowState = "Base Layer.show";
    static constexpr const char* kHideState = "Base Layer.hide";
    static constexpr const char* kIdleState = "Base Layer.idle";
    static constexpr const char* kPlayState = "Base Layer.play";

    NationWarStrategyView() = default;
    NationWarStrategyView(const NationWarStrategyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarStrategyView"; }

    // Set by the city battle screen when it opens the window.
    NationWarService* service = nullptr;
    NationWarModel* model = nullptr;

    // One cell per card of the model, in the model's order; the food follows the model's
    // own record from now on while the window is shown.
    void SetCards();
    StrategyCardCell* selectedCell() const { return selected_.Get(); }
    StrategyCardCell* cardCell() const;
    Engine::Animator* cardAnimator() const;
    // The hint while no card is picked ("hint"), the picked card's panel ("main") and the
    // window's effects (the children of "fx").
    Engine::GameObject* hintGO() const;
    Engine::GameObject* mainGO() const;
    std::vector<Engine::GameObject*> cardFxList() const;
    const std::vector<Engine::Ref<StrategyCardCell>>& cells() const { return cells_; }

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnToggleCard();
    void OnClickOKButton();
    void OnClickBuyFood();
    void Close();
    // The server accepted the large card: the cards show their new counts.
    void PlayCard();
    void LockToggles(bool locked);
    void UpdateView();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Puts a copy of the large card's template under "main" in place of any card there.
    void PlaceLargeCard(const Engine::GameObject* cardTemplate);
    void Pick();
    void HideEffects();
    void Play(const char* state);
    void FollowFood(bool follow);
    void UpdateFood();
    Engine::Routine CloseLater();
    Engine::Ref<StrategyCardCell> selected_;
    std::vector<Engine::Ref<StrategyCardCell>> cells_;
    bool bToggle = false;
    int foodListener_ = 0;
    // The own record whose food the label follows while the window is shown.
    std::shared_ptr<NationWarPlayerVO> followed_;
};

} // namespace Vek::Module::NationWar
