#pragma once
// One attribute row: name and value. A changed value rolls random digits of its
// length for 30 fixed steps and settles on the real value on the 31st; setting the
// value directly stops a running roll. The row follows the fixed-step hook it is given.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Hero {

class PropItem : public Engine::CloneableComponent<PropItem> {
public:
    static constexpr int kRollSteps = 30;
    static constexpr const char* kNamePath = "propName";
    static constexpr const char* kValuePath = "propValue";

    PropItem() = default;
    PropItem(const PropItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PropItem"; }

    void SetProp(const Props::Prop& prop);
    void SetPropWithAnimation(const std::shared_ptr<Props::Prop>& prop);
    // One fixed step of a running roll.
    void FixedStep();
    int frame() const { return frame_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Props::Prop> priorityValue_;
    double oldValue_ = 0;
    int strNum_ = 0;
    int frame_ = -1;
    Engine::Signal<>* fixedStep_ = nullptr;
    Engine::ListenerId stepListener_ = 0;
};

} // namespace Vek::Module::Hero
