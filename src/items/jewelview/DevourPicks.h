#pragma once
// The devour window's picks: `selected` in picking order, and `devoured`, the picks the
// preview already counts. A jewel picked by hand counts once its icon has flown into the
// target, so the preview never runs ahead of what the player sees land; the automatic
// pick counts at once. `devoured` is always a subset of `selected`.

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class JewelItem;

class DevourPicks {
public:
    using Jewel = std::shared_ptr<JewelItem>;

    const std::vector<Jewel>& selected() const { return selected_; }
    const std::vector<Jewel>& devoured() const { return devoured_; }
    bool Picked(const Jewel& jewel) const;

    // A hand pick: chosen now, counted when it lands.
    void Pick(Jewel jewel);
    // Its flight ended: true when it is still picked and joins the counted picks.
    bool Land(const Jewel& jewel);
    // Chosen and counted at once (the automatic pick).
    void PickCounted(Jewel jewel);
    void Unpick(const Jewel& jewel);
    // Drops every pick the predicate no longer keeps (jewels that left the candidates).
    void Keep(const std::function<bool(const Jewel&)>& keep);
    void Clear();
    // The experience the preview counts: the total of the counted picks.
    long long CountedExp() const;

private:
    std::vector<Jewel> selected_, devoured_;
};

} // namespace Vek::Module::Inventory
