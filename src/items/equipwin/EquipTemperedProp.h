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
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class EquipTemperedProp : public Engine::CloneableComponent<EquipTemperedProp, UI::MView> {
public:
    static constexpr float kEmergeStep = 0.3f;
    static constexpr int kNoMoreLocksMessage = 319;

    EquipTemperedProp() = default;
    // A row made from the template finds its own parts.
    EquipTemperedProp(const EquipTemperedProp& other)
        : CloneableComponent(other),
          lockAble(other.lockAble),
          locked(other.locked),
          lockEvent(other.lockEvent),
          unlockEvent(other.unlockEvent),
          prop(other.prop),
          color(other.color),
          max(other.max),
          showMax(other.showMax) {}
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
    // Finds the row's parts on first use: a row is drawn even before it was first shown.
    void Bind();

    bool bound_ = false;
    Engine::Ref<Engine::UISprite> lockImage_, commonImage_;
    Engine::Ref<Engine::UILabel> label_;
    Engine::Ref<Engine::GameObject> upArrow_, downArrow_, MaxMark;
};

using TemperRows = std::vector<EquipTemperedProp*>;

} // namespace Vek::Module::Inventory
