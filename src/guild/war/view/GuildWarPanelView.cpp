/*
 * Runs the war screen as a session: a showing starts it through StartWar, an initiative close ends
 * it through StopWar, and started_ marks the time between. While it runs, GWSignal listeners pass
 * changes on to the map and the bar, which are looked up among the window's children each time.
 * Each listener is recorded in listeners_, so that stopping or destroying the window can detach
 * it. sendLeave is shared by the close button and StopWar to keep the leave request to one per
 * session.
 */
#include "guild/war/view/GuildWarPanelView.h"

#include "engine/scene/GameObject.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarMediator.h"
#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar {
namespace {

constexpr int kRewardMenu = 209;

} // namespace

GuildWarPanelView::GuildWarPanelView() = default;
// Only the base is copied. The listeners, the mediator, started_ and views take their defaults, so
// a clone owns no subscription of its source and finds its views in Awake.
GuildWarPanelView::GuildWarPanelView(const GuildWarPanelView& other) : CloneableComponent(other) {}
// Defined here because destroying mediator_ needs the complete GuildWarMediator, which the header
// only declares.
GuildWarPanelView::~GuildWarPanelView() = default;

template <class S, class F>
void GuildWarPanelView::Listen(S& signal, F&& listener) {
    // Keeps the signal beside the listener's id, since removal needs both. The signal is held by
    // bare address and must outlive its entry in listeners_.
    listeners_.emplace_back(&signal, signal.AddListener(std::forward<F>(listener)));
}

// Null when the child or its component is absent, so callers test the result before use.
GuildWarMap* GuildWarPanelView::map() const {
    Engine::GameObject* child = Guild::ChildAt(GetGameObject(), "map");
    return child ? child->GetComponent<GuildWarMap>() : nullptr;
}

GWMainUIView* GuildWarPanelView::mainUIView() const {
    Engine::GameObject* child = Guild::ChildAt(GetGameObject(), "mainUIView");
    return child ? child->GetComponent<GWMainUIView>() : nullptr;
}

void GuildWarPanelView::Awake() {
    // A set assigned before waking is kept; the shared hook only fills the gap.
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { onClickClose(); }, this, "onClickClose");
    // The menu row keeps the window: each showing starts the war screen afresh, and
    // each close of its own tells the server the lord left and lets go of the signals.
    // A full screen opened over the map (a camp's battle) only hides it: the lord stays
    // on the map, which the window manager shows again when that screen closes.
    OnShow.Add([this] { StartWar(); });
    OnDeferHide.Add([this] {
        if (IsInitiativeClose()) StopWar();
    });
    Window::Awake();
}

// Does nothing without a service or when a session is already running. A window that was only
// hidden comes back with started_ still true, so its listeners are not added a second time.
void GuildWarPanelView::StartWar() {
    GuildWarService* service = views ? views->service : nullptr;
    if (started_ || !service) return;
    started_ = true;
    // Re-arms the leave request, which the previous session's close left marked as sent.
    sendLeave = false;
    GWModel& model = service->Model();
    model.isInGuildWar = true;
    model.isOurGuild = true;
    service->isDeployUI = false;
    GuildWarMap* warMap = map();
    GWMainUIView* bar = mainUIView();
    // The map and the bar are given each other before CheckNotice and initMapData run, so either
    // can already reach its partner there.
    if (warMap) warMap->mainUIView = bar;
    if (bar) bar->guildWarMap = warMap;
    if (bar) bar->CheckNotice();
    if (warMap) warMap->initMapData();
    // Listeners capture this and fetch the map or bar when the signal fires, so a child that has
    // gone by then is skipped.
    Listen(GWSignal::changeSignal, [this](int campId) {
        if (GuildWarMap* m = map()) {
            m->updatePath();
            m->updateTwofoldData();
            m->updateAllCityData();
            m->updatePlayerIcon(campId);
        }
    });
    Listen(GWSignal::enterSignal, [this] {
        if (GuildWarMap* m = map()) {
            m->updateAllCityData();
            // Passes 0 because this signal carries no camp id, unlike changeSignal, which hands
            // its own on.
            m->updatePlayerIcon(0);
        }
    });
    Listen(GWSignal::getRewardSignal, [this](int campId) {
        if (GuildWarMap* m = map()) {
            m->updateSingleCityData(campId);
            m->UpdateOurGuildBtnRP();
        }
    });
    Listen(GWSignal::stateSignal, [this](int state) { OnState(state); });
    Listen(GWSignal::depolyAnmSignal, [this] {
        if (GuildWarMap* m = map()) m->playDeployAnm();
    });
    Listen(GWSignal::countSignal, [this] {
        if (GWMainUIView* b = mainUIView()) b->updateCount();
    });
    Listen(GWSignal::otherBuildSignal, [this](int) {
        if (GuildWarMap* m = map()) m->updateAllCityData();
        if (GWMainUIView* b = mainUIView()) b->updateCount();
    });
    Listen(GWSignal::honorChangeSignal, [this] {
        if (GWMainUIView* b = mainUIView()) b->updateCount();
    });
    Listen(GWSignal::noticeSignal, [this](bool isTrue, bool isMyself) {
        if (GWMainUIView* b = mainUIView()) b->updateNotice(isTrue, isMyself);
    });
    Listen(GWSignal::buffSignal, [this](bool isUpdatePath) {
        // The path and the cities are redone only when the signal says that the path changed; the
        // bar's buff icons are refreshed either way.
        if (GuildWarMap* m = map(); m && isUpdatePath) {
            m->updateRaidPath();
            m->updateAllCityData();
        }
        if (GWMainUIView* b = mainUIView()) b->updateBuffIcons();
    });
    Listen(GWSignal::cardBuy, [this](int cardId) {
        // Card 7 is the one purchase that also redraws the raid path and the cities. Buying card
        // 3, for instance, refreshes just the buff icons.
        if (GuildWarMap* m = map(); m && cardId == 7) {
            m->updateRaidPath();
            m->updateAllCityData();
        }
        if (GWMainUIView* b = mainUIView()) b->updateBuffIcons();
    });
    // The camps double as the guild's facilities: their effects follow the guild record
    // and every red point they show.
    if (warMap) mediator_ = std::make_unique<GuildWarMediator>(*warMap, views->guildModel);
}

// Ended refreshes the map, Battle asks the player first, and every other state detaches the
// model's countdown. The bar's count is updated after each of them.
void GuildWarPanelView::OnState(int state) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    GWModel& model = service->Model();
    if (state == Ended) {
        // The reward menu opens only while resultReward is still 0.
        if (model.resultReward == 0) views->OpenMenu(kRewardMenu);
        if (GuildWarMap* m = map()) {
            m->updateAllCityData();
            m->UpdateOurGuildBtnRP();
        }
    } else if (state == Battle) {
        if (views->confirm)
            views->confirm(kBattleBegunConfirm, [self = Engine::Ref<GuildWarPanelView>(this), service] {
                service->sendGuildWarEnter(1);
                if (!self || !self->started_) return;
                if (GuildWarMap* m = self->map()) {
                    m->onToEnemyGuild();
                    m->setBtnState();
                }
            });
    } else {
        model.DetachCountdown();
    }
    if (GWMainUIView* b = mainUIView()) b->updateCount();
}

// Listeners and mediator go first, ahead of the early return, so they are released even without a
// service or a running session. The model's flags are reset only for a session that really
// started.
void GuildWarPanelView::StopWar() {
    GuildWarService* service = views ? views->service : nullptr;
    for (const auto& [signal, id] : listeners_) signal->RemoveListener(id);
    listeners_.clear();
    mediator_.reset();
    if (!service || !started_) return;
    started_ = false;
    service->Model().isInGuildWar = false;
    service->Model().isOurGuild = true;
    service->isDeployUI = false;
    // Skipped when onClickClose has already sent the leave request.
    if (!sendLeave) service->sendGuildWarEnter(2);
    sendLeave = true;
}

void GuildWarPanelView::onClickClose() {
    if (!sendLeave && views && views->service) views->service->sendGuildWarEnter(2);
    // Set before Hide, because the hide can lead to StopWar, which would otherwise send the
    // request again.
    sendLeave = true;
    Hide();
}

void GuildWarPanelView::OnDestroy() {
    // The listeners capture this, so none may stay attached once the window is destroyed.
    for (const auto& [signal, id] : listeners_) signal->RemoveListener(id);
    listeners_.clear();
    mediator_.reset();
    Window::OnDestroy();
}

} // namespace Vek::Module::GuildWar
