/*
 * Gives the merchant's windows their helpers for named children and registers the feature's
 * service and components. The helpers take a root object and a path, and do nothing when the root
 * or the child is absent, so callers need no checks of their own. The two register functions
 * belong to start-up: the service goes into the type registry, the components into the template
 * system.
 */
#include "items/gemrefine/GemRefineWindows.h"

#include "core/InjectItemAttribute.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/gemrefine/GemEssenceView.h"
#include "items/gemrefine/GemRefinePanelView.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineToolTips.h"
#include "items/gemrefine/GemRefineView.h"
#include "items/gemrefine/SilkRoadView.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"

namespace Vek::Module::GemRefine {

void GemRefineWindows::SetLabel(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr) label->text(text);
}

void GemRefineWindows::ShowChild(Engine::GameObject* root, const char* path, bool shown) {
    if (Engine::GameObject* child = root ? root->FindChild(path) : nullptr) child->SetActive(shown);
}

// Assigning onClick replaces the handler the button had, so one button carries one action. The
// owner and the path are stored beside it.
void GemRefineWindows::OnClick(Engine::GameObject* root, const char* path, std::function<void()> action,
                               Engine::Component* owner) {
    if (Engine::GameObject* button = root ? root->FindChild(path) : nullptr)
        Engine::UIEventListener::Get(button)->onClick = {
            // The listener passes the button it fired for; the wrapper drops it, so actions take
            // no argument.
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, path};
}

std::string GemRefineWindows::Text(int id) { return Utils::Localized::Instance().Replace(id); }

// Id 12 gives "essence_12"; the result has to match the asset's name exactly.
std::string EssenceAssetName(int essId) { return "essence_" + std::to_string(essId); }

void RegisterGemRefineInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<GemRefineService>(registry, "Vek.Module.GemRefine.GemRefineService",
                                     Core::InjectItemAttribute{.single = true, .autogen = true});
}

// Each class is tied to its full dotted name. A string changed here no longer matches a template
// that uses the old one, and a new component needs its own line.
void RegisterGemRefineTemplateComponents() {
    UI::RegisterTemplateComponent<GemRefineView>("Vek.Module.GemRefine.GemRefineView");
    UI::RegisterTemplateComponent<GRFItem>("Vek.Module.GemRefine.GRFItem");
    UI::RegisterTemplateComponent<GemRefinePanelView>("Vek.Module.GemRefine.GemRefinePanelView");
    UI::RegisterTemplateComponent<GRFProgressBar>("Vek.Module.GemRefine.GRFProgressBar");
    UI::RegisterTemplateComponent<GemEssenceView>("Vek.Module.GemRefine.GemEssenceView");
    UI::RegisterTemplateComponent<GemRefineToolTips>("Vek.Module.GemRefine.GemRefineToolTips");
    UI::RegisterTemplateComponent<SilkRoadView>("Vek.Module.GemRefine.SilkRoadView");
    UI::RegisterTemplateComponent<SilkRoadItem>("Vek.Module.GemRefine.SilkRoadItem");
}

} // namespace Vek::Module::GemRefine
