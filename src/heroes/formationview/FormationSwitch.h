#pragma once
// The formation switch as the formation screens play it: the switch effect
// "field/alter" shows and the field's avatar views go away at once; a moment later the
// effect goes and the heroes make their appearance on the new layout.

#include <functional>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::UIFormation {

class FormationSwitch {
public:
    static constexpr float kSwitchSeconds = 0.3f;

    FormationSwitch() = default;
    FormationSwitch(const FormationSwitch&) = delete;
    FormationSwitch& operator=(const FormationSwitch&) = delete;
    ~FormationSwitch() { Cancel(); }

    // Starts the switch again when one runs; `appear` draws the field on the new layout.
    void Play(Engine::GameObject& window, int avatars, std::function<void()> appear);
    // Drops the pending appearance and its effect: the field is drawn another way now.
    void Stop();
    // Drops the pending appearance only, for a window that goes.
    void Cancel();
    bool running() const { return call_ != -1; }

private:
    int call_ = -1;
    Engine::GameObject* window_ = nullptr;
};

} // namespace Vek::Module::UIFormation
