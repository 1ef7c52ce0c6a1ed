/*
 * Connects the boss window's buttons to the service and the staged scene. Awake binds the clicks,
 * and Start readies the attack flag, starts the scene, draws the button state and then listens for
 * boss info and status changes. The model's isCanAttack acts as a lock: an attack lowers it, and
 * while it is down neither a new attack nor closing gets through.
 */
#include "guild/clash/view/GuildPldBossView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldBossAnm.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::GuildPlunder {

void GuildPldBossView::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, void (GuildPldBossView::*)()> clicks[] = {
        {"attackBtn", &GuildPldBossView::OnClickAttack},
        {"RankBtn", &GuildPldBossView::OnClickRank},
        {"RewardBtn", &GuildPldBossView::OnClickReward},
        {"CloseButton", &GuildPldBossView::OnClickHide}};
    // Each callback copies the member pointer, because it runs on a click, after this local table
    // is gone.
    for (const auto& [path, action] : clicks)
        Guild::BindClick(
            self, path, [this, call = action] { (this->*call)(); }, this, path);
    Window::Awake();
}

void GuildPldBossView::Start() {
    if (views && views->service) views->service->bossModel().isCanAttack = true;
    if (GuildPldBossAnm* scene = anm()) scene->SetStart();
    // Draws the first state directly, since the listeners added next only report later changes.
    OnUpdateBossInfo();
    listeners_.emplace_back(&GuildPldSignal::bossInfoSignal,
                            GuildPldSignal::bossInfoSignal.AddListener([this] { OnUpdateBossInfo(); }));
    listeners_.emplace_back(&GuildPldSignal::statusSignal,
                            GuildPldSignal::statusSignal.AddListener([this] { updateState(); }));
    Window::Start();
}

void GuildPldBossView::OnDestroy() {
    // The callbacks hold this window, so they must be removed before it goes away.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

// Looked up on every call and possibly null, so callers check the result.
GuildPldBossAnm* GuildPldBossView::anm() const {
    return GetGameObject()->GetComponentAt<GuildPldBossAnm>("anm");
}

void GuildPldBossView::OnUpdateBossInfo() {
    if (!views || !views->service) return;
    GuildPldService& service = *views->service;
    Engine::GameObject* self = GetGameObject();
    // Attacking needs both a remaining count and status 1. With a count of 3 but status 2 the
    // button is grey and dead, and robLabel is shown instead.
    const bool open = service.bossModel().laveBossCount != 0 && service.model().status == 1;
    Guild::SetShown(self, "robLabel", !open);
    if (auto* label = self->GetComponentAt<CommonUI::UIColorLabel>("attackBtn/btn_label")) {
        label->MColorId(0);
        label->MGradientId(open ? 1 : 0);
    }
    Engine::GameObject* button = Guild::ChildAt(self, "attackBtn");
    if (!button) return;
    if (auto* effect = button->GetComponent<Widgets::ColorEffect>()) {
        if (open)
            effect->ToNormal(true);
        else
            effect->ToGray(true, 0.f, 0.f);
    }
    if (auto* click = button->GetComponent<Engine::UIButton>()) click->isEnabled(open);
    // The collider follows the same flag as the button, so a closed button takes no clicks at all.
    if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(open);
}

void GuildPldBossView::updateState() {
    // Only status 2 raises the notice; other status changes leave the window as it is.
    if (!views || !views->service || views->service->model().status != 2) return;
    // The notice may be answered after this window is destroyed, so the callback holds a checked
    // reference instead of a bare pointer.
    const Engine::Ref<GuildPldBossView> kept(this);
    if (views->notice)
        views->notice(kPhaseOverMessage, [kept] {
            if (GuildPldBossView* alive = kept.Get()) alive->OnClickHide();
        });
}

void GuildPldBossView::OnClickAttack() {
    if (!views || !views->service) return;
    GuildPldBossModel& boss = views->service->bossModel();
    if (!boss.isCanAttack) return;
    // Lowered before the run starts, so further clicks during the run are ignored and cannot send
    // a second attack.
    boss.isCanAttack = false;
    if (GuildPldBossAnm* scene = anm()) scene->OnRunAndAttack();
}

void GuildPldBossView::OnClickRank() {
    if (views && views->service) views->service->SendRank(kBossDamageRank);
}

void GuildPldBossView::OnClickReward() {
    if (views && views->service) views->service->windows.Open(GuildPldWindows::kReward);
}

void GuildPldBossView::OnClickHide() {
    // Closing is refused while an attack is under way, because the scene sends it only at the end
    // of the run.
    if (!views || !views->service || !views->service->bossModel().isCanAttack) return;
    Hide();
    // The main bar belongs to the same visit, so it closes together with this window.
    views->service->windows.Close(GuildPldWindows::kMainUI);
}

} // namespace Vek::Module::GuildPlunder
