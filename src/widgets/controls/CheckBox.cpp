/*
 * Keeps a checked flag and shows or hides a mark object to match. A click message flips the flag,
 * stores it if there is a key, and then runs the callbacks; the template factory fills the fields
 * before Start first shows the mark.
 */
#include "widgets/controls/CheckBox.h"

#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Widgets {

// Copies field by field, so a new field must be added here or clones lose it. checkItem still
// points at the source's mark until RemapReferences runs.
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

// Unlike a click, this neither stores the preference nor runs onClick.
void CheckBox::Checked(bool value) {
    isChecked = value;
    ShowMark();
}

void CheckBox::OnClick() {
    isChecked = !isChecked;
    if (!prefKey.empty()) Engine::Prefs::SetInt(prefKey, isChecked ? 1 : 0);
    ShowMark();
    // Runs last, so callbacks see the new state, both in the flag and in the preference.
    Engine::ExecuteAll(onClick);
}

void RegisterCheckBoxTemplate() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.CheckBox",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* box = node.AddComponent<CheckBox>();
            if (const auto mark = texts.find("checkItem"); mark != texts.end()) {
                box->checkItem = node.FindChild(mark->second);
                // The box is still created; ShowMark does nothing without a mark.
                if (!box->checkItem)
                    Engine::EngineLog::Write(
                        Engine::LogType::Warning,
                        node.Path() + " (CheckBox): no check mark \"" + mark->second + "\" under it");
            }
            // Only the exact text "true" checks the box; without the entry it stays unchecked.
            if (const auto checked = texts.find("isChecked"); checked != texts.end())
                box->isChecked = checked->second == "true";
            if (const auto key = texts.find("prefKey"); key != texts.end()) box->prefKey = key->second;
            return box;
        });
}

} // namespace Vek::Module::Widgets
