#include "engine/scene/GameObjectList.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Vek::Engine {
namespace {

// Keys are spread this far apart, so an object put between two others mostly finds a free
// key there, and the list is numbered afresh only when a run of such insertions used them up.
constexpr std::uint64_t kKeyGap = std::uint64_t{1} << 20;

} // namespace

GameObjectList::GameObjectList() = default;

GameObjectList::~GameObjectList() = default;

void GameObjectList::push_back(std::unique_ptr<GameObject> object) {
    if (!empty() && items_[size() - 1]->siblingKey_ > std::numeric_limits<std::uint64_t>::max() - kKeyGap)
        Renumber();
    object->siblingKey_ = (empty() ? 0 : items_[size() - 1]->siblingKey_) + kKeyGap;
    GameObject* raw = object.get();
    items_.push_back(std::move(object));
    if (raw->activeSelf_) AddActive(raw);
}

void GameObjectList::insert(const_iterator at, std::unique_ptr<GameObject> object) {
    if (at == end()) {
        push_back(std::move(object));
        return;
    }
    const auto index = static_cast<std::size_t>(at - begin());
    // Keys rise along the entries and are all above 0, the key of no list: the front has the
    // room below the first key.
    const auto keyBefore = [&] { return index > 0 ? items_[index - 1]->siblingKey_ : 0; };
    if (items_[index]->siblingKey_ - keyBefore() < 2) Renumber();
    const std::uint64_t before = keyBefore(), after = items_[index]->siblingKey_;
    object->siblingKey_ = before + (after - before) / 2;
    GameObject* raw = object.get();
    items_.insert(begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    if (raw->activeSelf_) AddActive(raw);
}

std::unique_ptr<GameObject> GameObjectList::take(const_iterator at) {
    std::unique_ptr<GameObject> object = items_.take(at);
    if (object->activeSelf_) RemoveActive(object.get());
    object->siblingKey_ = 0;
    return object;
}

void GameObjectList::erase(const_iterator at) {
    const std::unique_ptr<GameObject> leaving = take(at);
} // `leaving` is freed here, once the list is whole again

void GameObjectList::clear() {
    active_.clear();
    items_.clear();
}

void GameObjectList::ActiveSelfChanged(GameObject* object) {
    if (object->activeSelf_)
        AddActive(object);
    else
        RemoveActive(object);
}

void GameObjectList::AddActive(GameObject* object) {
    const std::uint64_t key = object->siblingKey_;
    // A new child is most often the last one.
    if (active_.size() == 0 || active_[active_.size() - 1]->siblingKey_ < key) {
        active_.push_back(object);
        return;
    }
    active_.insert(ActiveAtOrAfter(key), object);
}

void GameObjectList::RemoveActive(const GameObject* object) {
    // Children mostly leave from an end (a parent torn down first to last, the newest row
    // going again): those need no search, which would read the keys of objects far apart.
    const std::size_t count = active_.size();
    if (count > 0 && active_[0] == object) {
        active_.take(active_.begin());
        return;
    }
    if (count > 0 && active_[count - 1] == object) {
        active_.take(active_.end() - 1);
        return;
    }
    const auto at = ActiveAtOrAfter(object->siblingKey_);
    if (at != active_.end() && *at == object) active_.take(at);
}

Detail::FrontDroppingVector<GameObject*>::iterator GameObjectList::ActiveAtOrAfter(std::uint64_t key) {
    return std::lower_bound(active_.begin(), active_.end(), key,
                            [](const GameObject* a, std::uint64_t k) { return a->siblingKey_ < k; });
}

void GameObjectList::Renumber() {
    std::uint64_t key = 0;
    for (const auto& object : items_) object->siblingKey_ = key += kKeyGap;
}

} // namespace Vek::Engine
