#pragma once
// A check box. Its state is remembered across runs only when the template names a
// preference key: the agreement box does, every other box is local to its screen.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {

class CheckBox : public Engine::CloneableComponent<CheckBox> {
public:
    // The preference of the user-agreement box on the login screen (1 checked, 0 not).
    static constexpr const char* kAgreementKey = "Agreement_checkBox";

    CheckBox() = default;
    CheckBox(const CheckBox& other);

    Engine::GameObject* checkItem = nullptr;
    std::vector<Engine::EventDelegate> onClick;
    // Where a click stores the state; empty: nowhere.
    std::string prefKey;
    bool isChecked = false;

    bool Checked() const { return isChecked; }
    void Checked(bool value);
    void OnClick();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowMark();
};

// "Vek.Module.Widgets.CheckBox" on window templates, with its texts "checkItem" (the child
// path of the check mark), "isChecked" ("true") and "prefKey".
void RegisterCheckBoxTemplate();

} // namespace Vek::Module::Widgets
