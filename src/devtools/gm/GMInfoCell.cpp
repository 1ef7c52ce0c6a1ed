/*
 * Shows one command entry and runs it on a click. The owner sets the entry with Vo() and then
 * calls updateView(), as setting it alone redraws nothing. The click reads the input afresh and
 * leaves the choice of action to RunGmRow().
 */
#include "devtools/gm/GMInfoCell.h"

#include "devtools/gm/DevToolsServices.h"
#include "devtools/gm/GmRowAction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::DevTools {

void GMInfoCell::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild(kButtonPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnButtonClick(); },
                                                         this, "OnButtonClick"};
}

void GMInfoCell::updateView() {
    // The label and the input are each optional: a missing one is skipped and the other is still
    // filled.
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabelPath))
        label->text(vo.name + "   " + vo.enPart);
    if (auto* input = GetGameObject()->GetComponentAt<Engine::UIInput>(kInputPath)) {
        input->defaultText = vo.numPart;
        // Setting the value again redraws the label, which shows the default while empty.
        input->value(std::string(input->value()));
    }
}

void GMInfoCell::OnButtonClick() {
    DevToolsServices* services = DevToolsServices::current;
    if (!services) return;
    const auto* input = GetGameObject()->GetComponentAt<Engine::UIInput>(kInputPath);
    // The typed value goes on as it is; when it is empty, RunGmRow() falls back to the row's
    // default argument.
    RunGmRow(vo, input ? input->value() : std::string(), *services);
}

} // namespace Vek::Module::DevTools
