/*
 * Forwards clicks on the tab's object to the isClick callback and switches child objects to show
 * selection and the red point.
 */
#include "nationwar/taskview/NWTabelBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::NationWar {
namespace {

void Show(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = root ? root->FindChild(path) : nullptr) target->SetActive(shown);
}

} // namespace

void NWTabelBtn::Awake() {
    if (auto* listener = Engine::UIEventListener::Get(GetGameObject()))
        listener->onClick = {[this](Engine::GameObject*) { OnClickTabel(); }, this, "OnClickTabel"};
}

// Changes only the look and the stored flag; isClick is not called, so the owner can select a tab
// without causing a click.
void NWTabelBtn::isSelect(bool selected) {
    isSelect_ = selected;
    Show(GetGameObject(), "lightBtn", selected);
    Show(GetGameObject(), "darkBtn", !selected);
}

void NWTabelBtn::SetRedPoint(bool show) { Show(GetGameObject(), "redPoint", show); }

void NWTabelBtn::OnClickTabel() {
    if (isClick) isClick();
}

} // namespace Vek::Module::NationWar
