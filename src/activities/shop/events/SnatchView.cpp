/*
 * Drives the snatch list window: showing it hands the cells the model, then draws the labels or
 * opens the busy menu, depending on the model's state. Later redraws arrive through the mediator,
 * which listens to the model's refresh signal from Awake until OnDestroy. SetUp and the first
 * signal share `initialised_`, so whichever can draw first does so. Clicks go to the model, or to
 * its message port when they are refused.
 */
#include "activities/shop/events/SnatchView.h"

#include "activities/shop/events/SnatchModel.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"

#include <string>
#include <utility>

namespace Vek::Module::Snatch {

void SnatchItem::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{kChallengePath, [this] { OnChallenge(); }}});
}

void SnatchItem::SetData(Battle::BattleManager* battles, SnatchModel* model, std::uint32_t index) {
    battleManager_ = battles;
    model_ = model;
    index_ = index;
}

void SnatchItem::OnChallenge() {
    if (!model_) return;
    if (model_->LeftTimes() > 0 && hasOpponent_) {
        model_->Challenge(index_);
        return;
    }
    if (model_->ports.showSysmsg) model_->ports.showSysmsg(SnatchView::kNoTriesMessage);
}

// Constructors and destructor live here because the unique_ptr member needs the complete
// SnatchMediator, which the header only declares before this class.
SnatchView::SnatchView() = default;
// A copy takes over the base only; it starts undrawn and gets its own mediator in Awake.
SnatchView::SnatchView(const SnatchView& other) : CloneableComponent(other) {}
SnatchView::~SnatchView() = default;

void SnatchView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{kRefreshPath, [this] { OnRefresh(); }}, {"closeButton", [this] { Hide(); }}});
    if (SnatchModel* model = SnatchModel::instance)
        mediator_ = std::make_unique<SnatchMediator>(*this, model->snatchRefreshSignal);
    Window::Awake();
}

void SnatchView::OnDestroy() {
    // The listener goes before the base class tears down, so no signal redraws a window half
    // destroyed.
    mediator_.reset();
    Window::OnDestroy();
}

void SnatchView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { SetUp(); });
}

void SnatchView::SetUp() {
    SnatchModel* model = SnatchModel::instance;
    if (!model) return;
    std::uint32_t index = 0;
    for (SnatchItem* cell : GetGameObject()->GetComponentsInChildren<SnatchItem>(true))
        cell->SetData(model->battleManager, model, index++);
    switch (model->state) {
        case SnatchState::Normal:
        case SnatchState::SnatchEnd:
            WriteLabels();
            initialised_ = true;
            break;
        // `initialised_` is left alone here, so on a first show the next refresh signal writes the
        // labels.
        case SnatchState::ReqInfo:
        case SnatchState::Battling:
        case SnatchState::WaitRefresh:
            if (model->ports.openMenu) model->ports.openMenu(kBusyMenuId);
            break;
        case SnatchState::Result:
            break;
    }
    FollowTries();
}

void SnatchView::WriteLabels() {
    SnatchModel* model = SnatchModel::instance;
    if (!model) return;
    Engine::GameObject* root = GetGameObject();
    if (auto* cost = root->GetComponentAt<Engine::UILabel>(kRefreshCostPath))
        cost->text(std::to_string(kRefreshCost));
    if (auto* left = root->GetComponentAt<Engine::UILabel>(kTimeLeftPath))
        left->text(std::to_string(model->LeftTimes()));
}

void SnatchView::FollowTries() {
    const SnatchModel* model = SnatchModel::instance;
    if (Engine::GameObject* group = GetGameObject()->FindChild(kSwapGroupPath))
        group->SetActive(model && model->LeftTimes() > 0);
}

void SnatchView::OnRefresh() {
    SnatchModel* model = SnatchModel::instance;
    if (!model) return;
    const auto message = [model](int id) {
        if (model->ports.showSysmsg) model->ports.showSysmsg(id);
    };
    // Tries are checked before silver, so a player short of both gets message 350. A missing
    // silver port counts as 0, which still covers the present cost of 0.
    if (model->LeftTimes() < 1)
        message(kNoTriesMessage);
    else if ((model->ports.silver ? model->ports.silver() : 0) < kRefreshCost)
        message(kNoSilverMessage);
    else
        model->SendRefresh();
}

void SnatchView::RefreshFromSignal() {
    // The first draw happens even while the window is inactive; after that a hidden window skips
    // the label work.
    if (!initialised_) {
        WriteLabels();
        initialised_ = true;
    } else if (GetGameObject()->ActiveInHierarchy()) {
        WriteLabels();
    }
    FollowTries();
}

SnatchMediator::SnatchMediator(SnatchView& view, std::shared_ptr<SnatchRefreshSignal> signal)
    : view_(&view), signal_(std::move(signal)) {
    id_ = signal_->AddListener([this] {
        Core::Debugger::Log("refresh");
        if (SnatchView* alive = view_.Get()) alive->RefreshFromSignal();
    });
}

// Holding the signal by shared_ptr keeps it alive for this removal even if the model has gone.
SnatchMediator::~SnatchMediator() { signal_->RemoveListener(id_); }

} // namespace Vek::Module::Snatch
