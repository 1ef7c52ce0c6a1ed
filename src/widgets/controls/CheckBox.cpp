#include "widgets/controls/CheckBox.h"

#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Widgets {

CheckBox::CheckBox(const CheckBox& other)
    : CloneableComponent(other),
      checkItem(other.checkItem),
      onClick(other.onClick),
      prefKey(other.prefKey),
      isChecked(other.isChecked) {}

void CheckBox::RemapReferences(const Engine::CloneMap& map) { checkItem = map.Map(checkItem); }

void CheckBox::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void CheckBox::Start() { ShowMark(); }

void CheckBox::ShowMark() {
    if (checkItem) checkItem->SetActive(isChecked);
}

void CheckBox::Checked(bool value) {
    isChecked = value;
    ShowMark();
}

void CheckBox::OnClick() {
    isChecked = !isChecked;
    if (!prefKey.empty()) Engine::Prefs::SetInt(prefKey, isChecked ? 1 : 0);
    ShowMark();
    Engine::ExecuteAll(onClick);
}

} // namespace Vek::Module::Widgets
