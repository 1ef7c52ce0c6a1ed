#pragma once
// An on/off switch for the login and role screens: a click flips it, and toggles of
// the same non-zero group behave as radio buttons (turning one on turns the others
// off; the one that is on stays on when clicked again). The child named "Checkmark",
// when present, shows while the toggle is on. Change callbacks run with `current`
// set to the toggle that changed.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <vector>

namespace Vek::Core {

class ViewToggle : public Engine::CloneableComponent<ViewToggle> {
public:
    static constexpr const char* kCheckmark = "Checkmark";

    ViewToggle() = default;
    ViewToggle(const ViewToggle& other);
    ~ViewToggle() override;

    int group = 0;
    std::vector<Engine::EventDelegate> onChange;

    bool value() const { return value_; }
    // Sets the state; a change runs the callbacks (and switches the group's others off).
    void value(bool on);
    // Sets the state without running the callbacks.
    void Set(bool on, bool notify);

    static ViewToggle* current;
    // Every toggle of a group that is on, in creation order.
    static std::vector<ViewToggle*> OnInGroup(int group);
    // Switches every toggle of a group off, with their callbacks.
    static void AllOff(int group);

    std::string_view TypeName() const override { return "ViewToggle"; }

protected:
    void Awake() override;

private:
    void ShowCheckmark();
    bool value_ = false;
};

} // namespace Vek::Core
