/*
 * Switches a map tile together with its picture and its camps, so that hidden tiles hold no
 * texture.
 */
#include "guild/war/view/GWMapCell.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GuildWarCity.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::GuildWar {

Engine::UITexture* GWMapCell::widget() {
    // A missing widget is not remembered, so the lookup repeats on each call until one is found.
    if (!_widget) _widget = GetComponent<Engine::UITexture>();
    return _widget;
}

void GWMapCell::SetActive(bool active) {
    Engine::GameObject* self = GetGameObject();
    if (self->ActiveSelf() == active) return;
    if (Engine::UITexture* texture = widget()) {
        if (!active) {
            texture->mainTexture = nullptr;
        } else if (auto picture = UI::TemplateTexture(cellName)) {
            // When the picture cannot be found the tile is still switched on, with only a warning
            // in the log.
            texture->mainTexture = std::move(picture);
        } else {
            Engine::EngineLog::Write(Engine::LogType::Warning,
                                     self->Path() + ": no picture \"" + cellName + "\" for the map tile");
        }
    }
    self->SetActive(active);
    // The camps follow the tile even when it has no texture widget; references whose camp is gone
    // are skipped.
    for (const Engine::Ref<GuildWarCity>& city : citiesInCell)
        if (GuildWarCity* camp = city.Get()) camp->setVisible(active);
}

} // namespace Vek::Module::GuildWar
