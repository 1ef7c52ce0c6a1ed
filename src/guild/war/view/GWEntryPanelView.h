#pragma once
// The guild-war sign-up window (menu 206), opened from the war-entry camp: the war's
// schedule and the sign-up button, which officers may press while sign-up is open; a
// signed-up guild sees its mark instead.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GuildWarCity;

class GWEntryPanelView : public Engine::CloneableComponent<GWEntryPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 206;
    // The guild war's page of the rule window.
    static constexpr int kRulePage = 4;
    static constexpr int kClosedText = 206, kSignUpText = 207, kSignedUpText = 208;

    GWEntryPanelView() = default;
    GWEntryPanelView(const GWEntryPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWEntryPanelView"; }

    GuildWarViews* views = nullptr;

    void setData(GuildWarCity* camp);
    void checkState(int status);
    void openLabel();
    void setBtn(bool isTrue, int colorId);
    void onClickApply();
    void onClickRule();
    void Hide() override;
    bool buttonEnabled() const { return enabled_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<GuildWarCity> city;
    Engine::ListenerId stateListener_ = 0;
    bool enabled_ = false;
};

} // namespace Vek::Module::GuildWar
