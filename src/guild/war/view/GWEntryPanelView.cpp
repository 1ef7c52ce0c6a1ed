/*
 * Shows the war's schedule and a sign-up button whose look and clickability follow the guild state
 * in the service's model. Awake draws the window once and then redraws the button on each state
 * signal until OnDestroy. The camp handed over through "setData" is kept only so that Hide can
 * refresh its effect.
 */
#include "guild/war/view/GWEntryPanelView.h"

#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

} // namespace

void GWEntryPanelView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "btn", [this] { onClickApply(); }, this, "onClickApply");
    Guild::BindClick(
        self, "ruleBtn", [this] { onClickRule(); }, this, "onClickRule");
    // The argument must hold exactly a GuildWarCity pointer: any_cast yields null for another
    // type, and the call is then ignored.
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        if (auto* const* camp = std::any_cast<GuildWarCity*>(&(*args)[0])) setData(*camp);
    });
    const int state = views && views->service ? views->service->Model().guildState : -1;
    checkState(state);
    stateListener_ = GWSignal::stateSignal.AddListener([this](int s) { checkState(s); });
    openLabel();
    Window::Awake();
}

// The listener captures this window, so it has to be removed before the window goes.
void GWEntryPanelView::OnDestroy() {
    if (stateListener_ != 0) GWSignal::stateSignal.RemoveListener(stateListener_);
    stateListener_ = 0;
    Window::OnDestroy();
}

void GWEntryPanelView::setData(GuildWarCity* camp) { city = camp; }

// The passed state is ignored and the model read again, so the model must be updated before the
// signal is dispatched. A negative state leaves the window as it was.
void GWEntryPanelView::checkState(int) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const int s = service->Model().guildState;
    if (s < 0) return;
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "btn", s != SignedUp);
    SetShown(self, "applyed", s == SignedUp);
    // Sign-up open gives text 207 and no war gives 206; every other state gives 208.
    const int text = s == SignUpOpen ? kSignUpText : s == NoWar ? kClosedText : kSignedUpText;
    setBtn(s == SignUpOpen, s == SignUpOpen ? 1 : 0);
    SetLabel(self, "btn/btnLabel", Utils::Localized::Instance().Replace(text));
    // Grey unless the guild may sign up now.
    if (auto* effect = self->GetComponentAt<Widgets::ColorEffect>("btn")) {
        if (s == SignUpOpen)
            effect->ToNormal(true);
        else
            effect->ToGray(true, 0.f, 0.f);
    }
}

void GWEntryPanelView::openLabel() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "applyTime", service->applyTime());
    SetLabel(self, "ReadyTime", service->readyTime());
    std::string battle = service->battleTime();
    // Commas separate the battle times; each becomes a line break, so "A,B" takes two lines.
    std::replace(battle.begin(), battle.end(), ',', '\n');
    SetLabel(self, "BattleTime", battle);
}

// Clicks are blocked twice: the collider is switched off, and onClickApply tests enabled_, which
// still holds when the button has no collider.
void GWEntryPanelView::setBtn(bool isTrue, int colorId) {
    enabled_ = isTrue;
    Engine::GameObject* self = GetGameObject();
    if (auto* label = self->GetComponentAt<CommonUI::UIColorLabel>("btn/btnLabel"))
        label->MGradientId(colorId);
    if (auto* collider = self->GetComponentAt<Engine::UICollider>("btn")) collider->SetEnabled(isTrue);
}

void GWEntryPanelView::onClickApply() {
    if (enabled_ && views && views->service) views->service->sendApply();
}

void GWEntryPanelView::onClickRule() {
    if (views && views->openRule) views->openRule(kRulePage);
}

// A window that never received a camp just closes.
void GWEntryPanelView::Hide() {
    Window::Hide();
    if (city) city->UpdateEffect();
}

} // namespace Vek::Module::GuildWar
