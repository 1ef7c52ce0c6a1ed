#pragma once
// The guild clash's main bar (menu 370), shown above every phase screen: the phase
// banner, the phase count-down, two figures of the phase and, in the transport rounds,
// the round, the battle cool-down and the button that clears it for gold.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldMainUI : public Engine::CloneableComponent<GuildPldMainUI, UI::Window> {
public:
    static constexpr int kMenuId = 370;
    static constexpr int kNoGoldMessage = 1, kClearConfirm = 325;
    static constexpr float kIPhoneXShift = 60.f;

    GuildPldMainUI() = default;
    GuildPldMainUI(const GuildPldMainUI& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldMainUI"; }

    GuildPldViews* views = nullptr;
    int panelId = 0;

    // Seconds left of the count-down, never below 0; setting it restarts it.
    int UITime() const;
    void UITime(int seconds);

    void ChangeStatus(int panel);
    void OnUpdateBossInfo();
    void OnDeployUpdate();
    void OnUpdateCartInfo();
    void OnClearBtn();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Status() const;

    double timeStarup = 0;
    int uiTime_ = 0;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::GuildPlunder
