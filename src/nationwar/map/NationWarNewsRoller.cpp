/*
 * Shows queued news as pooled lines under this object. Each step ages the visible lines, returns
 * expired ones to their pools, then takes at most one news from the queue once the cooldown is
 * over. The siege model supplies the text, and without it the queue waits while old lines still
 * expire.
 */
#include "nationwar/map/NationWarNewsRoller.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarSiegeModel.h"

#include <algorithm>
#include <string>

namespace Vek::Module::NationWar {

void NationWarNewsRoller::Start() {
    Engine::GameObject* self = GetGameObject();
    // Puts a pooled object under the roller with neutral position and scale.
    const auto adopt = [self](Engine::GameObject* item) {
        item->SetParent(self);
        item->SetLocalPosition(Engine::Vector3::Zero());
        item->SetLocalScale(Engine::Vector3::One());
    };
    Engine::GameObject* item = self->FindChild("item");
    Engine::GameObject* huge = self->FindChild("itemHuge");
    for (Engine::GameObject* itemTemplate : {item, huge})
        if (itemTemplate) itemTemplate->SetActive(false);
    itemPool_ = std::make_unique<Core::GoPool>(item, adopt);
    itemHugePool_ = std::make_unique<Core::GoPool>(huge, adopt);
    MView::Start();
}

void NationWarNewsRoller::OnEnable() {
    // Lets a waiting news appear at the first step after enabling, without the rest of an old
    // cooldown.
    cd = 0.f;
    MView::OnEnable();
}

void NationWarNewsRoller::Update() { Step(Engine::Time::DeltaTime()); }

void NationWarNewsRoller::Step(float seconds) {
    for (Shown& entry : shown_) entry.left -= seconds;
    // The stable partition keeps the remaining lines in the order they were shown. Expired ones go
    // back before Take runs, so they can be reused in the same step.
    const auto done =
        std::stable_partition(shown_.begin(), shown_.end(), [](const Shown& e) { return e.left > 0; });
    for (auto it = done; it != shown_.end(); ++it) it->pool->DisposeGO(it->item);
    shown_.erase(done, shown_.end());
    if (!siegeModel) return;
    cd = std::max(0.f, cd - seconds);
    if (queue && !queue->empty() && cd <= 0.f) {
        cd = cdMax;
        Take();
    }
}

// Needs a siege model and a queue that is not empty; Step checks both.
void NationWarNewsRoller::Take() {
    const NationWarNews news = queue->front();
    queue->pop_front();
    const bool huge = news.type == kHugeNews;
    Core::GoPool* pool = huge ? itemHugePool_.get() : itemPool_.get();
    Engine::GameObject* item = pool ? pool->GetGO() : nullptr;
    if (!item) return;
    if (huge) {
        const std::vector<std::string> lines = siegeModel->FormatNewsHuge(news);
        // All three labels are written, blank where a line is missing, because a reused item still
        // carries its previous text.
        for (std::size_t i = 0; i < 3; ++i)
            if (auto* label = item->GetComponentAt<Engine::UILabel>("label" + std::to_string(i)))
                label->text(i < lines.size() ? lines[i] : std::string());
    } else if (auto* label = item->GetComponentAt<Engine::UILabel>("label")) {
        label->text(siegeModel->FormatNews(news));
    }
    // The pool is stored with the item, so each line returns to the one it came from.
    shown_.push_back({item, pool, kItemSeconds});
}

std::vector<Engine::GameObject*> NationWarNewsRoller::ShownItems() const {
    std::vector<Engine::GameObject*> items;
    for (const Shown& entry : shown_) items.push_back(entry.item);
    return items;
}

} // namespace Vek::Module::NationWar
