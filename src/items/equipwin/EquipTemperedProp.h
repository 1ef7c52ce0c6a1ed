#pragma once
// One refine attribute row of the tempering views: the attribute in its refine row's
// quality colour, a lock for the rows the player may keep through a temper (or the
// attribute's icon), the arrows comparing a pending row with the current one and the mark
// of a row at its top value. Rows fade in one after another when a temper result arrives.

#include "items/equipment/EquipmentItem.h"
#include "ui/framework/MView.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Inventory {

class EquipTemperedProp : public Engine::CloneableComponent<EquipTemperedProp, UI::MView> {
public:
    static constexpr float kEmergeStep = 0.3f;
    static constexpr int kNoMoreLocksMessage = 319;

    std::string_view TypeName() const override { return "EquipTemperedProp"; }

    bool lockAble = false;
    bool locked = false;
    // Whether one more row may be locked; false shows message 319.
    std::function<bool()> lockEvent;
    std::function<void()> unlockEvent;
    PropPtr prop;
    int color = 0;
    bool max = false;
    bool showMax = false;

    void UpdateView(bool emerge, float delay);
    void ShowArrow(bool up);
    void OnLockClick();
    void Emerge(float delay);
    // The attribute's value in the shortest decimal form of a double.
    double Value() const;
    // The label's text: the attribute's name, " +" and the value, in the row's colour.
    std::string Caption() const;

protected:
    void Awake() override;

private:
    void ShowPart(const std::string& path, bool shown) const;
};

using TemperRows = std::vector<EquipTemperedProp*>;

} // namespace Vek::Module::Inventory
