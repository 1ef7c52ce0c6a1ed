/*
 * Turns the window's parameters into one visible child view. A deferred show runs Wanted and then
 * Select, which switches the child objects and either shows the view at once or loads its template
 * and shows it from the load callback. selected_ holds the latest choice, and the callback checks
 * it so that a late load cannot override a newer selection.
 */
#include "items/equipwin/EquipmentWrapper.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "items/equipwin/EquipmentView.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"
#include "widgets/controls/TemplateHelpers.h"

#include <any>
#include <typeinfo>

namespace Vek::Module::Inventory {

void EquipmentWrapper::Awake() {
    if (UI::Window* own = View(kOwn)) Follow(*own);
    OnDeferShow.Add([this] { Select(Wanted()); });
    RegisterOperation(kSetPage, [this](const UI::Parameters& args) {
        // The pointer form of any_cast yields null for an argument of another type, so such a call
        // is ignored instead of throwing.
        const int* page = args && !args->empty() ? std::any_cast<int>(&args->front()) : nullptr;
        auto* own = dynamic_cast<EquipmentView*>(View(kOwn));
        if (page && own) own->TogglePage(*page);
    });
    Window::Awake();
}

int EquipmentWrapper::Wanted() const {
    // The type alone decides: a first parameter of int 2 gives the own view, as do missing or
    // empty parameters.
    if (!parameters || parameters->empty() || parameters->front().type() == typeid(int)) return kOwn;
    return kOther;
}

// Looks the child up by name on each call; null covers a bad index, a child not made yet and one
// without a Window.
UI::Window* EquipmentWrapper::View(int index) const {
    if (index < 0 || index >= static_cast<int>(kViewNames.size())) return nullptr;
    Engine::GameObject* object = GetGameObject()->FindChild(kViewNames[static_cast<std::size_t>(index)]);
    return object ? object->GetComponent<UI::Window>() : nullptr;
}

void EquipmentWrapper::Follow(UI::Window& view) {
    // A hosted view's close closes the frame's menu.
    view.OnHide.Add([ref = Engine::Ref<EquipmentWrapper>(this)] {
        EquipmentWrapper* frame = ref.Get();
        if (frame && frame->menuManager && frame->MenuId() != 0)
            frame->menuManager->CloseMenu(frame->MenuId(), true);
    });
}

void EquipmentWrapper::Select(int index) {
    // Set before the load below starts, because its callback compares against it.
    selected_ = index;
    for (int other = 0; other < static_cast<int>(kViewNames.size()); ++other)
        if (Engine::GameObject* object =
                GetGameObject()->FindChild(kViewNames[static_cast<std::size_t>(other)]))
            object->SetActive(other == index);
    for (Widgets::InfoSwitcher* switcher :
         GetGameObject()->GetComponentsInChildren<Widgets::InfoSwitcher>(true))
        switcher->Select(index);
    if (View(index)) {
        ShowSelected();
        return;
    }
    // Only kOther is loaded on demand; an index such as -1 ends here after the loop above has
    // disabled both children.
    if (index != kOther || !menuManager || !menuManager->templateSource) {
        Core::Debugger::LogWarning("EquipmentWrapper: no view " + std::to_string(index) + " to show");
        return;
    }
    menuManager->templateSource->Load(kViewNames[kOther], [ref = Engine::Ref<EquipmentWrapper>(this)](
                                                              const std::string&, Engine::GameObject* made) {
        EquipmentWrapper* frame = ref.Get();
        // By now the frame may be gone, the choice changed, or an earlier load may have made the
        // view; going on would add a second child of the same name.
        if (!frame || frame->selected_ != kOther || frame->View(kOther)) return;
        if (!made) {
            Core::Debugger::LogWarning("EquipmentWrapper: the other player's gear view has no template");
            return;
        }
        Engine::GameObject* copy = Engine::Object::Instantiate(*made, frame->GetGameObject());
        // View finds children by this name, so it must be set before the lookups below.
        copy->SetName(kViewNames[kOther]);
        frame->AdoptPanels(*copy);
        copy->SetActive(true);
        if (UI::Window* view = frame->View(kOther)) frame->Follow(*view);
        frame->ShowSelected();
    });
}

void EquipmentWrapper::ShowSelected() {
    UI::Window* view = View(selected_);
    if (!view) return;
    view->SetParameters(parameters);
    view->Show();
    Core::Debugger::Log("EquipmentWrapper: shows view " + std::to_string(selected_));
}

} // namespace Vek::Module::Inventory
