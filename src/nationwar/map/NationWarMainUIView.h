#pragma once
// The world's head-up display over the map: the gold, food and honour, the kill streak,
// the revive countdown after a defeat, red points for calls and tasks, and the buttons to
// the other screens of the war. Shown by the controller once the world has loaded; it
// follows the own record's changes while it lives.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "platform/ScreenManager.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class NationWarModel;
struct NationWarPorts;

class NationWarMainUIView : public Engine::CloneableComponent<NationWarMainUIView, UI::MView> {
public:
    static constexpr int kReviveQuestion = 515, kReviveFood = 309;
    static constexpr const char* kComboState = "Base Layer.lianzhan";
    static constexpr const char* kComboIdleState = "Base Layer.idle";
    static constexpr float kComboSeconds = 0.5f;
    static constexpr const char* kTaskButton = "taskBtn";
    // How far the head list keeps clear of a notch on either side.
    static constexpr float kNotchMargin = 30.f;

    // Whether the screen has a notch.
    static inline Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};

    NationWarMainUIView() = default;
    NationWarMainUIView(const NationWarMainUIView& other) : CloneableComponent(other) {}

    NationWarModel* model = nullptr;
    const NationWarPorts* ports = nullptr;
    // The streak changed since the badge last played.
    bool isComboChange = false;
    // The task model has tasks to show.
    bool taskRedPoint = false;
    // The call button's red point, shown while the model holds calls.
    Engine::Ref<Engine::GameObject> callRedPoint;

    void Show() override;
    void OnAssetChanged();
    // The roster changed: the heads follow while the screen is shown.
    void OnHeroChange();
    void OnSelfPlayerStateChange(bool isMoving);
    void OnChainChange();
    void SetTaskRedPointActive(bool active);
    void UpdateCombo();
    // The countdown panel and the call red point, as every frame sets them.
    void UpdateFrame();

    void OnBackCityBtnClick();
    void OnWarSituationBtnClick();
    void OnRankBtnClick();
    void OnCallBtnClick();
    void OnTaskBtnClick();
    void OnFormationClick();
    void OnBuyFoodClick();
    void OnBuyGoldClick();
    void OnReviveInstantClick();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    const NationWarPorts& Ports() const;
    // Every button first stops the map from following the own figure; all but the revive
    // button close the city ring.
    void Pressed(bool closeRing);
    // The heads of the team's fighting heroes.
    void FillHeads();
    void Subscribe();
    void Unsubscribe();
    int assetListener_ = 0, stateListener_ = 0, chainListener_ = 0;
    // The model whose records the listeners sit on.
    Engine::Ref<NationWarModel> subscribed_; // the world may go first
    Engine::Subscription heroList_;
    Engine::Subscription taskRedPoint_;
};

} // namespace Vek::Module::NationWar
