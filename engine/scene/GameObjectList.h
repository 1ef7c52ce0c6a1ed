#pragma once
// The game objects a parent owns as its children, or a scene as its roots, in order.
//
// A vector that can also drop its first entry in constant time. Destroying an object tears
// its children down first to last, and each one leaves the front of the list in turn; with
// a plain vector every one of those removals moved all the siblings behind it, so a parent
// of ten thousand children took a hundred million moves to go.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Vek::Engine {

class GameObject;

class GameObjectList {
public:
    using Items = std::vector<std::unique_ptr<GameObject>>;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;

    GameObjectList();
    GameObjectList(const GameObjectList&) = delete;
    GameObjectList& operator=(const GameObjectList&) = delete;
    ~GameObjectList();

    std::size_t size() const { return items_.size() - head_; }
    bool empty() const { return size() == 0; }
    std::unique_ptr<GameObject>& operator[](std::size_t index) { return items_[head_ + index]; }
    const std::unique_ptr<GameObject>& operator[](std::size_t index) const { return items_[head_ + index]; }

    iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

    void push_back(std::unique_ptr<GameObject> object);
    void insert(const_iterator at, std::unique_ptr<GameObject> object);
    // Frees the entry's object, if it still holds one.
    void erase(const_iterator at);
    void clear();

private:
    Items items_;
    std::size_t head_ = 0; // entries before it have left the front and are empty
};

} // namespace Vek::Engine
