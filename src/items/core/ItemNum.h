#pragma once
// An item id and a count, with the display item made for them on first request.
// Reward texts ("501,2|1001,1") and table cells ("501,2") read into these.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class ItemNum;
}

namespace Vek::Module::Inventory {

class Item;

class ItemNum {
public:
    int id = 0;
    int num = 0;

    static ItemNum Create(int id, int num);
    static ItemNum From(const Core::PB::ItemNum& cell);
    // A copy without the cached item.
    ItemNum Clone() const { return Create(id, num); }
    // "id,count"; with fewer than two parts the pair stays as it is and the cell is logged.
    void ParseField(std::string_view text);
    // The display item of the pair, made by the item factory and reused while the id stays.
    std::shared_ptr<Item> item();

private:
    std::shared_ptr<Item> _item;
};

} // namespace Vek::Module::Inventory
