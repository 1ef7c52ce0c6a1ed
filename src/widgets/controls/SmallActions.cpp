/*
 * Small template components that each act on one widget, animator or label, which RemapReferences
 * redirects when the component is cloned.
 */
#include "widgets/controls/SmallActions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace Vek::Module::Widgets {

namespace {
// The texture a widget's draw call draws with.
Engine::TexturePtr DrawnTexture(const Engine::UIWidget& widget) {
    if (const auto* texture = dynamic_cast<const Engine::UITexture*>(&widget)) return texture->mainTexture;
    if (const auto* sprite = dynamic_cast<const Engine::UISprite*>(&widget); sprite && sprite->atlas)
        return sprite->atlas->texture;
    return nullptr;
}
} // namespace

void LogoAction::RemapReferences(const Engine::CloneMap& map) { Widget = map.Map(Widget); }

void LogoAction::Update() {
    if (!Widget || Widget->drawCallRenderQueue() < 0) return;
    // A material the widget already has is changed in place. Shader and texture are set again on
    // every update, so a changed texture or atlas is picked up.
    if (!Widget->material) Widget->material = std::make_shared<Engine::Material>(kShader);
    widgetMaterial = Widget->material;
    widgetMaterial->shader = kShader;
    widgetMaterial->mainTexture(DrawnTexture(*Widget));
}

void LordControl::RemapReferences(const Engine::CloneMap& map) { anima = map.Map(anima); }

void LordControl::Start() {
    // The hash is taken of the layer and state together, "Base Layer.daiji".
    if (anima) anima->Play(Engine::Animator::StringToHash(std::string("Base Layer.") + kIdleState));
}

void PropertyPanel::RemapReferences(const Engine::CloneMap& map) {
    Window::RemapReferences(map);
    lable = map.Map(lable);
}

void PropertyPanel::Awake() {
    // A label assigned before waking is kept; the lookup only fills a missing one.
    if (!lable) lable = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabelPath);
    Window::Awake();
}

void PropertyPanel::Start() {
    Window::Start();
    // Without a hook the label is emptied, so no template text stays on show.
    if (lable) lable->text(propsDescribe ? propsDescribe() : std::string());
}

} // namespace Vek::Module::Widgets
