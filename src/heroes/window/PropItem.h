#pragma once
// One attribute row: name and value. A changed value rolls random digits of its
// length for 30 fixed steps and settles on the real value on the 31st; setting the
// value directly stops a running roll. The row follows the fixed-step hook it is given.
// The set forms take texts around the attribute's name and value:
//   row->SetProp(prop);                 // "Hp"        "120"
//   row->SetProp(prop, " (max)");       // "Hp (max)"  "120"
//   row->SetProp("+", prop);            // "Hp"        "+120"
//   row->SetProp(" 300", prop, "+");    // "Hp 300"    "+120"
//   row->SetProp("Lv1 ", "+", prop);    // "Lv1 Hp"    "+120"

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
    void SetProp(const Props::Prop& prop, std::string_view fix);
    void SetProp(std::string_view fix, const Props::Prop& prop);
    void SetProp(std::string_view prefix, const Props::Prop& prop, std::string_view endfix);
    void SetProp(std::string_view prefix, std::string_view endfix, const Props::Prop& prop);
    void SetPropWithAnimation(const std::shared_ptr<Props::Prop>& prop);
    // One fixed step of a running roll.
    void FixedStep();
    int frame() const { return frame_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const Props::Prop& prop, const std::string& name, const std::string& value);

    std::shared_ptr<Props::Prop> priorityValue_;
    double oldValue_ = 0;
    int strNum_ = 0;
    int frame_ = -1;
    Engine::Signal<>* fixedStep_ = nullptr;
    Engine::ListenerId stepListener_ = 0;
};

} // namespace Vek::Module::Hero
