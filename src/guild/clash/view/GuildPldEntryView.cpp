/*
 * Routes the buttons of the entry window to service requests according to the clash status, and
 * shows the phase marks for that status. Start clears the model's isOver flag, seeds the ready
 * model and draws the times and marks before it subscribes to status changes; OnDestroy sets the
 * flag again and drops the subscription. The camp handed over through "setData" is kept only so
 * that its effect can be refreshed when the window hides.
 */
#include "guild/clash/view/GuildPldEntryView.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/view/GuildWarCity.h"
#include "player/account/UserData.h"

#include <string>

namespace Vek::Module::GuildPlunder {
namespace {

std::string Mark(int k) { return "btns/btn" + std::to_string(k); }

} // namespace

void GuildPldEntryView::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, void (GuildPldEntryView::*)()> clicks[] = {
        {"EnterBtn", &GuildPldEntryView::OnClickEnter},
        {"BossBtn", &GuildPldEntryView::OnClickBoss},
        {"DeployBtn", &GuildPldEntryView::OnClickDeploy},
        {"CartBtn", &GuildPldEntryView::OnClickCart},
        {"RuleBtn", &GuildPldEntryView::OnClickRule}};
    for (const auto& [path, action] : clicks)
        Guild::BindClick(
            self, path, [this, call = action] { (this->*call)(); }, this, path);
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        // The cast succeeds only if the argument was stored as exactly this pointer type; anything
        // else is ignored.
        if (auto* const* camp = std::any_cast<GuildWar::GuildWarCity*>(&(*args)[0])) setData(*camp);
    });
    Window::Awake();
}

void GuildPldEntryView::Start() {
    if (GuildPldService* service = views ? views->service : nullptr) {
        service->model().isOver = false;
        service->readyModel().MaxDeployNum = service->DeployMaxNum();
        if (views->userData) service->readyModel().selfPlayerId = views->userData->Account.playerId;
        const std::vector<std::string> times = service->GetEntryTimeDesc();
        for (std::size_t k = 0; k < times.size(); ++k)
            Guild::SetLabel(GetGameObject(), "timeLabels/label" + std::to_string(k), times[k]);
    }
    // Draws the present status first, as the listener reports only later changes.
    OnChangeStatus();
    statusListener_ =
        Engine::Subscription(&GuildPldSignal::statusSignal,
                             GuildPldSignal::statusSignal.AddListener([this] { OnChangeStatus(); }));
    Window::Start();
}

void GuildPldEntryView::OnDestroy() {
    if (GuildPldService* service = views ? views->service : nullptr) service->model().isOver = true;
    statusListener_.Remove();
    Window::OnDestroy();
}

void GuildPldEntryView::OnChangeStatus() {
    // Without a service the status is -1, which turns all the marks off. Status 2 lights mark 0,
    // status 4 lights marks 0 and 1; mark 2 stays hidden throughout.
    const int status = views && views->service ? views->service->model().status : -1;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, Mark(0), status > 1);
    Guild::SetShown(self, Mark(1), status > 3);
    Guild::SetShown(self, Mark(2), false);
}

void GuildPldEntryView::OnClickEnter() {
    GuildPldService* service = views ? views->service : nullptr;
    // A missing service reads as status 0, so the branches that use the service are reached only
    // when there is one. Status 1 leads to the boss, 2 and 3 to the guild's carts, 4 to 8 to the
    // cart map; other values do nothing.
    const int status = service ? service->model().status : 0;
    if (status == 2 || status == 3)
        service->SendGuildClashCarts();
    else if (status == 1)
        service->SendBossInfo();
    else if (status >= 4 && status <= 8)
        OnClickCart();
    else if (status == 0 && views)
        views->Sysmsg(kClosedMessage);
}

void GuildPldEntryView::OnClickBoss() {
    if (views && views->service) views->service->SendBossInfo();
}

void GuildPldEntryView::OnClickDeploy() {
    if (views && views->service) views->service->SendGuildClashCarts();
}

void GuildPldEntryView::OnClickCart() {
    if (views && views->service) views->service->SendCartsPanel(true);
}

void GuildPldEntryView::OnClickRule() {
    if (views && views->openRule) views->openRule(kRulePage);
}

void GuildPldEntryView::setData(GuildWar::GuildWarCity* camp) { city = camp; }

void GuildPldEntryView::Hide() {
    Window::Hide();
    // The camp is looked up again at this point, since none may have been set or it may be gone by
    // now.
    if (GuildWar::GuildWarCity* camp = city.Get()) camp->UpdateEffect();
}

} // namespace Vek::Module::GuildPlunder
