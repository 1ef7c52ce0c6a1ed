#include "engine/scene/GameObjectList.h"

#include "engine/scene/GameObject.h"

namespace Vek::Engine {

GameObjectList::GameObjectList() = default;

GameObjectList::~GameObjectList() = default;

void GameObjectList::push_back(std::unique_ptr<GameObject> object) { items_.push_back(std::move(object)); }

void GameObjectList::insert(const_iterator at, std::unique_ptr<GameObject> object) {
    items_.insert(at, std::move(object));
}

void GameObjectList::erase(const_iterator at) {
    if (at != begin()) {
        items_.erase(at);
        return;
    }
    std::unique_ptr<GameObject> leaving = std::move(items_[head_]);
    ++head_;
    // The empty front is given back once it is as long as the rest, so each entry is moved
    // a bounded number of times however the list shrinks.
    if (head_ * 2 >= items_.size()) {
        items_.erase(items_.begin(), begin());
        head_ = 0;
    }
} // `leaving` is freed here, once the list is whole again

void GameObjectList::clear() {
    items_.clear();
    head_ = 0;
}

} // namespace Vek::Engine
