/*
 * Connects the two halves of the leaderboard window to the model while the window is shown.
 * Showing it wires the right list, joins the model's update signal and then hands the model's menu
 * to the left list. A click in the right list becomes a request to the server, and the model's
 * signal later brings the redraw. Hiding undoes these connections, and destruction drops the
 * model's one again in case the window goes without being hidden.
 */
#include "social/ranklist/RanklistView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "social/ranklist/RLLeftList.h"
#include "social/ranklist/RLRightList.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistServices.h"

namespace Vek::Module::Ranklist {

Core::Hook<RanklistServices*> RanklistServices::current{"RanklistServices.current"};

// Only builds and returns the shared set; the windows read `current`, which is a separate pointer.
RanklistServices& RanklistServices::Shared() {
    static RanklistServices shared;
    return shared;
}

RanklistView::RanklistView() = default;
// Copies the base part only. The clone starts with no services and listener id 0, so it looks up
// its own services in Awake and cannot remove the subscription of the window it was cloned from.
RanklistView::RanklistView(const RanklistView& other) : CloneableComponent(other) {}

RanklistView::~RanklistView() = default;

// The listener captures this window, so it has to leave the model's signal before the window is
// gone; otherwise the next update would call into a destroyed object.
void RanklistView::OnDestroy() {
    // The children stop following the shared signals as they go themselves.
    if (RanklistModel* model = services ? services->model.get() : nullptr)
        model->UpdateRanklist.RemoveListener(updateListener_);
    updateListener_ = 0;
    Window::OnDestroy();
}

RLLeftList* RanklistView::leftList() const { return GetGameObject()->GetComponentAt<RLLeftList>(kLeftPath); }
RLRightList* RanklistView::rightList() const {
    return GetGameObject()->GetComponentAt<RLRightList>(kRightPath);
}

void RanklistView::Awake() {
    // Services assigned before Awake are kept, which lets a caller supply its own set.
    if (!services) services = RanklistServices::current;
    if (Engine::GameObject* close = GetGameObject()->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { OnclickCloseView(); },
                                                        this, "OnclickCloseView"};
    Window::Awake();
}

void RanklistView::Init() {
    Window::Init();
    // Subscribing on show rather than in Awake keeps a hidden window from redrawing on replies.
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
}

void RanklistView::OnEventShow() {
    RanklistModel* model = services ? services->model.get() : nullptr;
    // The right list is connected before the menu is filled at the end, so a choice announced
    // during the filling already finds it listening.
    if (RLRightList* right = rightList()) {
        right->services = services;
        right->addEvent();
        right->OnclickCell = [this](std::uint32_t type, std::uint32_t version) {
            OnClickCell(type, version);
        };
    }
    if (model) {
        // Dropping the previous id first keeps a second show without a hide between from leaving
        // two listeners, which would redraw twice per update.
        model->UpdateRanklist.RemoveListener(updateListener_);
        updateListener_ = model->UpdateRanklist.AddListener([this] { UpdateRank(); });
    }
    UpdateRanklist();
}

void RanklistView::UpdateRanklist() {
    RanklistModel* model = services ? services->model.get() : nullptr;
    if (!model || model->ranklsit().empty()) return;
    // The left list receives the address of the model's own menu, not a copy, so the model must
    // outlive its use there.
    if (RLLeftList* left = leftList()) left->ResetDdate(&model->ranklsit());
}

void RanklistView::OnClickCell(std::uint32_t type, std::uint32_t version) {
    RanklistModel* model = services ? services->model.get() : nullptr;
    if (!model) return;
    // Guilds have their own request, which takes only the version. A click on type 3 with version
    // 12 sends CToSRanklist(3, 12, 0), while type 6 with version 12 sends CToSFamilyList(12).
    if (type == RanklistModel::kGuildType)
        model->CToSFamilyList(version);
    else
        model->CToSRanklist(type, version, 0);
}

void RanklistView::UpdateRank() {
    if (RLRightList* right = rightList()) right->ResetRightList(services ? services->model.get() : nullptr);
}

void RanklistView::OnEventHide() {
    if (RanklistModel* model = services ? services->model.get() : nullptr)
        model->UpdateRanklist.RemoveListener(updateListener_);
    updateListener_ = 0;
    if (RLRightList* right = rightList()) {
        // The callback captures this window, so it is cleared along with the list's events.
        right->OnclickCell = nullptr;
        right->ClearEvent();
    }
    if (RLLeftList* left = leftList()) left->RemoveEvent();
}

void RanklistView::OnclickCloseView() { Hide(); }

} // namespace Vek::Module::Ranklist
