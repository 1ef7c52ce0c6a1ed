#include "pve/trialview/TrialWipeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "pve/trialview/TrialRules.h"
#include "pve/trialview/TrialViewKit.h"

namespace Vek::Module::Trial {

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
    for (Engine::GameObject* row : rows_) Engine::Object::DestroyImmediate(row);
    rows_.clear();
    items_ = std::move(data.levels);
    std::vector<int> counts;
    for (const WipeViewLevel& level : items_) counts.push_back(static_cast<int>(level.items.size()));
    levelY_ = RowYs(counts);
    if (items_.empty()) return;
    Engine::GameObject* container = self->FindChild("scroll/levelContain");
    Engine::GameObject* prefab = self->FindChild("itemPrefab");
    if (!container || !prefab) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Engine::GameObject* row = Engine::Object::Instantiate(*prefab, container);
        row->SetName(std::to_string(i));
        row->SetLocalPosition({0.f, static_cast<float>(levelY_[i]), 0.f});
        row->SetLocalScale({0.8f, 0.8f, 1.f});
        row->SetActive(false);
        SetLabel(row, "labelLevel", items_[i].title);
        SetLabel(row, "count", std::to_string(items_[i].items.size()));
        rows_.push_back(row);
    }
    StartRoutine(WipeCoroutine());
}

Engine::Routine TrialWipeView::WipeCoroutine() {
    SetShown(GetGameObject(), "returnBtn", false);
    // The first rows grow in one after another, each faster than the one before.
    for (std::size_t n = 0; n < rows_.size() && n < static_cast<std::size_t>(kPageItems); ++n) {
        rows_[n]->SetActive(true);
        const float seconds = kRowSeconds / static_cast<float>(n + 1);
        Engine::TweenScale::Begin(rows_[n], seconds, {1.f, 1.f, 1.f});
        co_await Engine::WaitSeconds{seconds};
    }
    for (std::size_t n = static_cast<std::size_t>(kPageItems); n < rows_.size(); ++n) {
        rows_[n]->SetLocalScale({1.f, 1.f, 1.f});
        rows_[n]->SetActive(true);
    }
    SetShown(GetGameObject(), "returnBtn", true);
}

void TrialWipeView::Close() {
    if (auto close = std::exchange(onClose_, nullptr)) close();
    Hide();
}

} // namespace Vek::Module::Trial
