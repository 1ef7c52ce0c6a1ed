/*
 * Shows the content of a sweep as a list that plays itself and then scrolls to its end. ExecWipe
 * takes over the content, rebuilds the row objects and starts a coroutine that plays the first
 * rows in turn and then drives the scroll view. Meanwhile Update rebinds a second, small set of
 * rows to whatever lies in view, so a long list needs few objects. Both sets point into items_ and
 * take their heights from levelY_, which are therefore replaced together.
 */
#include "pve/trialview/TrialWipeView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "pve/trialview/TrialRules.h"
#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialWipeScrollItem.h"

#include <algorithm>
#include <limits>

namespace Vek::Module::Trial {
namespace {

constexpr const char* kScroll = "scroll";
constexpr const char* kContainer = "scroll/levelContain";

int ContainerWidth(Engine::GameObject* container) {
    const auto* widget = container ? container->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->width() : 0;
}

} // namespace

void TrialWipeView::Awake() {
    OnClick(
        GetGameObject(), "returnBtn", [this] { Close(); }, this, "Close");
    Window::Awake();
}

void TrialWipeView::ExecWipe(WipeViewData data) {
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "levelLabel", data.tips);
    SetLabel(self, "title", data.title);
    SetLabel(self, "returnBtn/btnLabel", data.btnText);
    onClose_ = std::move(data.OnClose);
    if (data.background) SetSprite(self, "background", *data.background);
    // Content without levels ends here: the texts and the close action are already the new ones,
    // while the rows and a running play stay as they were.
    if (data.levels.empty()) return;
    // The coroutine holds pointers to the rows, so it has to stop before they are destroyed; the
    // rows in turn point into items_ and go before it is replaced.
    StopRoutine(wipe_);
    for (TrialWipeScrollItem* row : animItem_) Engine::Object::DestroyImmediate(row->GetGameObject());
    for (TrialWipeScrollItem* row : stableItem_) Engine::Object::DestroyImmediate(row->GetGameObject());
    animItem_.clear();
    stableItem_.clear();
    items_ = std::move(data.levels);
    std::vector<int> counts;
    for (const WipeViewLevel& level : items_) counts.push_back(static_cast<int>(level.items.size()));
    levelY_ = RowYs(counts);
    Engine::GameObject* container = self->FindChild(kContainer);
    Engine::GameObject* prefab = self->FindChild("itemPrefab");
    if (!container || !prefab) return;
    // With pageItems at 3 this makes seven rows: 0 to 2 grow in and 3 to 6 are the recycled ones.
    for (int i = 0; i < 2 * pageItems + 1; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName(std::to_string(i));
        copy->SetActive(false);
        auto* row = copy->GetComponent<TrialWipeScrollItem>();
        if (!row) {
            Engine::Object::DestroyImmediate(copy);
            return;
        }
        (i < pageItems ? animItem_ : stableItem_).push_back(row);
    }
    int height = 0;
    for (const int items : counts) height += RowSlotHeight(items);
    if (auto* widget = container->GetComponent<Engine::UIWidget>()) widget->height(height);
    execd_ = true;
    wipe_ = StartRoutine(WipeCoroutine());
}

// The index must lie within items_ and levelY_, which have equal length. The row keeps the address
// of items_[index], so items_ may not change while the row is in use.
void TrialWipeView::Place(TrialWipeScrollItem& row, std::size_t index) {
    row.InitView(items_[index]);
    row.GetGameObject()->SetLocalPosition(
        {static_cast<float>(ContainerWidth(GetGameObject()->FindChild(kContainer)) / 2),
         static_cast<float>(levelY_[index]), 0.f});
    row.GetGameObject()->SetActive(true);
}

Engine::Routine TrialWipeView::WipeCoroutine() {
    // The return button stays hidden until the first rows have finished playing.
    SetShown(GetGameObject(), "returnBtn", false);
    // The first rows grow in one after another, each faster than the one before.
    for (std::size_t n = 0; n < items_.size() && n < animItem_.size(); ++n) {
        TrialWipeScrollItem* row = animItem_[n];
        Place(*row, n);
        // Row 0 plays at time scale 1, row 1 at 2 and row 2 at 3.
        row->Play(static_cast<float>(n + 1));
        while (!row->Done()) co_await Engine::NextFrame{};
    }
    SetShown(GetGameObject(), "returnBtn", true);
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll);
    auto* view = scroll ? scroll->GetComponent<Engine::UIScrollView>() : nullptr;
    const auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    if (!view || !panel) co_return;
    const float content = view->bounds().height;
    const float clip = panel->finalClipRegion().w;
    constexpr float kStep = std::numeric_limits<float>::epsilon();
    // A list that fits its clip region needs no scrolling; leaving here also keeps the divisor
    // below above zero.
    if (content - clip <= kStep) co_return;
    // The list scrolls down to its end at `speed` units a second.
    for (float amount = 0.f;;) {
        // The amount is a share of the hidden length. With 1600 units of content, a clip of 400
        // and a speed of 600, it grows by 0.5 a second and the scroll takes two seconds.
        amount +=
            static_cast<float>(speed) / (content - clip) * static_cast<float>(Engine::Time::DeltaTime());
        if (amount >= 1.f - kStep) {
            view->SetDragAmount(0.f, 1.f);
            co_return;
        }
        view->SetDragAmount(0.f, amount);
        co_await Engine::NextFrame{};
    }
}

void TrialWipeView::Update() {
    if (execd_) ValidateRect();
}

void TrialWipeView::ValidateRect() {
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll);
    const auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel || levelY_.empty()) return;
    const Engine::Vector4 clip = panel->finalClipRegion();
    const int top = static_cast<int>(clip.y + clip.w - kRecycleMargin);
    // The rows run downward: the first whose y is at or below `top`.
    const auto first = std::lower_bound(levelY_.begin(), levelY_.end(), top, std::greater<int>());
    // The first pageItems rows belong to the animated set, so recycling starts behind them. With
    // pageItems at 3, a first visible index of 1 gives rows 3 to 6, and an index of 5 gives rows 5
    // to 8.
    const std::size_t base =
        std::max(static_cast<std::size_t>(pageItems), static_cast<std::size_t>(first - levelY_.begin()));
    for (std::size_t j = 0; j < stableItem_.size(); ++j) {
        TrialWipeScrollItem* row = stableItem_[j];
        // Near the end of the list the surplus row objects are hidden.
        if (base + j >= items_.size()) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        Place(*row, base + j);
        row->PlayEnd();
    }
}

void TrialWipeView::Close() {
    // The action is taken out before it runs, so a second Close, even one made from within the
    // action, does not run it again.
    if (auto close = std::exchange(onClose_, nullptr)) close();
    Hide();
}

} // namespace Vek::Module::Trial
