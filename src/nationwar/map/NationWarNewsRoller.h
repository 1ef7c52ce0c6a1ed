#pragma once
// A strip that shows queued nation-war news one at a time: a news comes up at most every
// 2.5 seconds and stays 2.8 seconds. The three-line news (type 573) gets the item
// "itemHuge" (labels "label0" to "label2"), every other news the item "item" (label
// "label"); shown items come from a pool of each kind and go back to it. Nothing is shown
// while the city battle model is not set.

#include "data/GoPool.h"
#include "ui/framework/MView.h"

#include <deque>
#include <memory>
#include <vector>

namespace Vek::Module::NationWar {

class NationWarSiegeModel;
struct NationWarNews;

class NationWarNewsRoller : public Engine::CloneableComponent<NationWarNewsRoller, UI::MView> {
public:
    static constexpr int kHugeNews = 573;
    static constexpr float kItemSeconds = 2.8f;

    NationWarNewsRoller() = default;
    NationWarNewsRoller(const NationWarNewsRoller& other) : CloneableComponent(other), cdMax(other.cdMax) {}
    std::string_view TypeName() const override { return "NationWarNewsRoller"; }

    // Formats the news; the queue is one of its two news queues.
    NationWarSiegeModel* siegeModel = nullptr;
    std::deque<NationWarNews>* queue = nullptr;
    float cdMax = 2.5f;
    float cd = 0.f;

    // One frame of `seconds`.
    void Step(float seconds);
    // The items on screen, oldest first.
    std::vector<Engine::GameObject*> ShownItems() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Shown {
        Engine::GameObject* item;
        Core::GoPool* pool;
        float left;
    };
    void Take();
    std::unique_ptr<Core::GoPool> itemPool_, itemHugePool_;
    std::vector<Shown> shown_;
};

} // namespace Vek::Module::NationWar
