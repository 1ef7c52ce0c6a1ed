#pragma once
// The game objects a parent owns as its children, or a scene as its roots, in order, and
// beside them the ones that are active in themselves, in the same order.
//
// Both are vectors that can also drop their first entry in constant time. Destroying an
// object tears its children down first to last, and each one leaves the front of the lists
// in turn; with plain vectors every one of those removals moved all the siblings behind it,
// so a parent of ten thousand children took a hundred million moves to go.
//
// The active entries are what a walk of the shown hierarchy (a measure, a layout) visits: a
// long list that keeps only the rows in view active then costs those rows, not its length.
// They are kept in order by a key each object holds, rising along the list, so an object
// that turns active finds its place among the active ones without a walk of the others.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace Vek::Engine {

class GameObject;

namespace Detail {

// A vector whose front entries can leave in constant time: they are skipped, and given back
// once they are as many as the rest, so each entry is moved a bounded number of times however
// the vector shrinks.
template <class T>
class FrontDroppingVector {
public:
    using Items = std::vector<T>;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    std::size_t size() const { return items_.size() - head_; }
    T& operator[](std::size_t index) { return items_[head_ + index]; }
    const T& operator[](std::size_t index) const { return items_[head_ + index]; }
    iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }
    std::span<const T> view() const { return {items_.data() + head_, size()}; }

    void push_back(T item) { items_.push_back(std::move(item)); }
    void insert(const_iterator at, T item) { items_.insert(at, std::move(item)); }
    // The entry, out of the vector.
    T take(const_iterator at) {
        if (at != begin()) {
            const auto index = static_cast<std::size_t>(at - items_.cbegin());
            T taken = std::move(items_[index]);
            items_.erase(at);
            return taken;
        }
        T taken = std::move(items_[head_]);
        ++head_;
        if (head_ * 2 >= items_.size()) {
            items_.erase(items_.begin(), begin());
            head_ = 0;
        }
        return taken;
    }
    void clear() {
        items_.clear();
        head_ = 0;
    }

private:
    Items items_;
    std::size_t head_ = 0; // entries before it have left the front and are empty
};

} // namespace Detail

class GameObjectList {
public:
    using Items = Detail::FrontDroppingVector<std::unique_ptr<GameObject>>;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;

    GameObjectList();
    GameObjectList(const GameObjectList&) = delete;
    GameObjectList& operator=(const GameObjectList&) = delete;
    ~GameObjectList();

    std::size_t size() const { return items_.size(); }
    bool empty() const { return size() == 0; }
    const std::unique_ptr<GameObject>& operator[](std::size_t index) const { return items_[index]; }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

    // The entries whose objects are active in themselves, in list order. Changing the list,
    // or an object's active flag, leaves the view dangling.
    std::span<GameObject* const> Active() const { return active_.view(); }

    void push_back(std::unique_ptr<GameObject> object);
    void insert(const_iterator at, std::unique_ptr<GameObject> object);
    // The entry's object, out of the list.
    std::unique_ptr<GameObject> take(const_iterator at);
    // Frees the entry's object.
    void erase(const_iterator at);
    void clear();
    // `object`, one of the list's, has turned active or inactive in itself.
    void ActiveSelfChanged(GameObject* object);

private:
    void AddActive(GameObject* object);
    void RemoveActive(const GameObject* object);
    // The first active entry whose key is not below `key`.
    Detail::FrontDroppingVector<GameObject*>::iterator ActiveAtOrAfter(std::uint64_t key);
    void Renumber();

    Items items_;
    Detail::FrontDroppingVector<GameObject*> active_;
};

} // namespace Vek::Engine
