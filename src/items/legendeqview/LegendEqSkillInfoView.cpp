/*
 * Fills the skill window for one step record found by key. Awake registers a deferred-show handler
 * that takes the key from the first opening parameter and passes it to setInfoData, which copies
 * the record and writes its texts, image and attribute rows into the template. A failed lookup
 * leaves the previous contents in place.
 */
#include "items/legendeqview/LegendEqSkillInfoView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <any>

namespace Vek::Module::LegendEquip {

void LegendEqSkillInfoView::Awake() {
    Dungeon::OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    // The handler is added before Window::Awake() runs. A null or empty parameter list, or a first
    // value that is not exactly an int, leaves the window unfilled.
    OnDeferShow.Add([this] {
        if (!parameters || parameters->empty()) return;
        if (const auto* key = std::any_cast<int>(&parameters->front())) setInfoData(*key);
    });
    Window::Awake();
}

void LegendEqSkillInfoView::setInfoData(int key) {
    LegendEqConfigManager* config = Config();
    const StepVO* step = config ? config->Step(key) : nullptr;
    if (!step) return;
    vo_ = *step;
    _keyId = key;
    Engine::GameObject* self = GetGameObject();
    // Every attribute row of the template shows the attribute of its place or hides, so
    // no row keeps the attribute of a step shown before; attributes beyond the rows are
    // left out.
    for (std::size_t i = 0;; ++i) {
        const std::string row = "propList/prop" + std::to_string(i);
        // The first missing row ends the loop, so template rows must be numbered from prop0
        // without gaps. With four rows and two attributes, prop0 and prop1 are filled, prop2 and
        // prop3 are hidden, and the missing prop4 stops it.
        if (!self->FindChild(row)) break;
        const auto prop = i < vo_->props.size() ? Props::PropStatic::ToProp(vo_->props[i]) : nullptr;
        SetShown(self, row, prop != nullptr);
        if (!prop) continue;
        SetLabel(self, row + "/name", prop->Name());
        SetLabel(self, row + "/value", prop->ValueStr());
    }
    if (Engine::GameObject* image = self->FindChild("skill_image"))
        if (auto* sprite = image->GetComponent<Engine::UISprite>()) sprite->spriteName = vo_->icon;
    SetLabel(self, "skill_name", vo_->skill_name);
    SetLabel(self, "skill_step_level", Text(kStepText) + std::to_string(vo_->stepLv));
    SetLabel(self, "skill_desc", vo_->description);
    SetLabel(self, "skill_oepn", Text(kOpenText) + std::to_string(vo_->strengthenLv) + Text(kOpenTextEnd));
}

} // namespace Vek::Module::LegendEquip
