#pragma once
// Hands out the items of a list in random order without repeating one until it is
// given back. Items below `boundary` are free, those from it on are in use. The draws
// use their own unseeded generator and never the battle's, so they cannot change a
// battle's outcome.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::Battle {

template <class T>
class RandomQueue {
public:
    explicit RandomQueue(std::vector<T> items)
        : listId(std::move(items)), boundary(static_cast<int>(listId.size())), max(boundary) {}

    std::vector<T> listId;
    int boundary;
    int max;

    // A free item, now in use; nothing when none is free.
    std::optional<T> GetRandomT() {
        if (boundary < 1 || boundary > max) return std::nullopt;
        // The draw excludes the item just below the boundary while others are free.
        int index = boundary == 1 ? 0 : Draw(boundary - 1);
        T drawn = swpList(index, boundary - 1);
        boundary = std::max(boundary - 1, 0);
        return drawn;
    }

    // Gives an item in use back; nothing when it is not in the list or already free.
    std::optional<T> DestroyUsedT(const T& t) {
        int count = 0;
        bool found = false;
        for (const T& item : listId) {
            ++count;
            if (item == t) {
                found = true;
                break;
            }
        }
        if (!found || count <= boundary) return std::nullopt;
        swpList(std::min(count - 1, max - 1), std::min(boundary, max - 1));
        boundary = std::min(boundary + 1, max);
        return t;
    }

    // Swaps the items at s and e; answers the item that was at s.
    T swpList(int s, int e) {
        T item = listId[static_cast<std::size_t>(s)];
        std::swap(listId[static_cast<std::size_t>(s)], listId[static_cast<std::size_t>(e)]);
        return item;
    }

private:
    static int Draw(int bound) {
        std::random_device seed;
        std::mt19937 generator(seed());
        return static_cast<int>(generator() % static_cast<unsigned>(bound));
    }
};

// A value with the address it came from; nothing in the client makes one.
template <class T>
struct RandomQueueHolder {
    T GetObject{};
    std::string url;
};

} // namespace Vek::Module::Battle
