/*
 * Fills a scroll container with copies of a template cell, one per command entry. Start() asks for
 * the text through a port that answers by callback, and Build() parses it and places the rows.
 * Without the port, the container or the template, no rows are made.
 */
#include "devtools/gm/GMInfoView.h"

#include "devtools/gm/DevToolsServices.h"
#include "devtools/gm/GMInfoCell.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::DevTools {

void GMInfoView::Start() {
    DevToolsServices* services = DevToolsServices::current;
    if (!services || !services->loadCommandList) return;
    // A page destroyed before the asset answers builds nothing.
    services->loadCommandList([this, alive = std::weak_ptr<bool>(alive_)](const std::string& text) {
        if (alive.lock()) Build(text);
    });
}

void GMInfoView::Build(const std::string& text) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild(kScrollPath);
    Engine::GameObject* cell = self->FindChild(kCellPath);
    if (!scroll || !cell) return;
    // Moves the container by half the panel's size left and up: a 200 by 100 panel gives (-100,
    // 50).
    if (const auto* panel = self->GetComponent<Engine::UIWidget>())
        scroll->SetLocalPosition({-panel->width() / 2.0f, panel->height() / 2.0f, 0});
    vos = ParseGmCommandList(text);
    float offset = 0;
    for (std::size_t i = 0; i < vos.size(); ++i) {
        Engine::GameObject* row = Engine::GameObject::Instantiate(*cell, scroll);
        row->SetName("Row" + std::to_string(i));
        // Each copy is switched on itself, so the template can stay hidden.
        row->SetActive(true);
        row->SetLocalPosition({0, -offset, 0});
        row->SetLocalEulerAngles({0, 0, 0});
        row->SetLocalScale({1, 1, 1});
        auto* info = row->GetComponent<GMInfoCell>();
        if (info) {
            info->Vo(vos[i]);
            info->updateView();
        }
        // The step is the row's own sprite height plus a gap of one: heights of 30 put the rows at
        // y = 0, -31 and -62. A row without a sprite advances by the gap alone.
        const auto* sprite = row->GetComponent<Engine::UISprite>();
        offset += static_cast<float>(sprite ? sprite->height() : 0) + 1;
    }
}

} // namespace Vek::Module::DevTools
