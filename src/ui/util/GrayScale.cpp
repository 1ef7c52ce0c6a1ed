/*
 * Turns widgets grey and back. ChangeGrayScale picks the means by widget kind, while the component
 * methods apply it to one widget or to a subtree and remember the state in grey_. They also
 * subscribe to the GrayAssist components they find, whose ComposeChange repeats the greying with
 * the remembered state. Source and grey atlases share one process-wide map, and a sprite can be
 * restored only if its source atlas was entered there.
 */
#include "ui/util/GrayScale.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace Vek::Utils {
namespace {

bool EndsWithGray(const std::string& name) {
    const std::string_view suffix = GrayScale::kGraySuffix;
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void GreySprite(Engine::UISprite& sprite) {
    // The suffix on the atlas name is what marks a sprite as grey, so greying it twice changes
    // nothing.
    if (!sprite.atlas || EndsWithGray(sprite.atlas->name)) return;
    auto& atlases = GrayScale::grayAtlas();
    const std::string source = sprite.atlas->name;
    const std::string grey = source + GrayScale::kGraySuffix;
    auto it = atlases.find(grey);
    if (it == atlases.end()) {
        // The source is entered under its own name too, because RestoreSprite has only the name to
        // find it by: "icons_gray" less five characters gives "icons".
        atlases.try_emplace(source, sprite.atlas);
        // The rename must go to a copy: changing the source's name would make every sprite that
        // shares it count as grey.
        auto copy = std::make_shared<Engine::UIAtlas>(*sprite.atlas);
        copy->name = grey;
        it = atlases.emplace(grey, std::move(copy)).first;
    }
    sprite.atlas = it->second;
    // The copy draws through the grey shader; the sprite keeps its own sprite name.
    sprite.material = std::make_shared<Engine::Material>(GrayScale::kGrayShader);
}

void RestoreSprite(Engine::UISprite& sprite) {
    if (!sprite.atlas || !EndsWithGray(sprite.atlas->name)) return;
    const std::string& name = sprite.atlas->name;
    auto it = GrayScale::grayAtlas().find(name.substr(0, name.size() - 5));
    if (it == GrayScale::grayAtlas().end()) return;
    sprite.atlas = it->second;
    sprite.material.reset();
}

} // namespace

void GrayAssist::AddChangeProc(const void* owner, std::function<void()> callback) {
    // Dropping the owner's earlier entry first means repeated greying does not pile up callbacks.
    RemoveChangeProc(owner);
    OnComposeChange.emplace_back(owner, std::move(callback));
}

void GrayAssist::RemoveChangeProc(const void* owner) {
    std::erase_if(OnComposeChange, [owner](const auto& entry) { return entry.first == owner; });
}

void GrayAssist::ComposeChange() {
    auto callbacks = OnComposeChange; // a callback may edit the list
    for (const auto& [owner, callback] : callbacks) callback();
}

std::map<std::string, Engine::AtlasPtr>& GrayScale::grayAtlas() {
    static std::map<std::string, Engine::AtlasPtr> atlases;
    return atlases;
}

void GrayScale::ChangeGrayScale(Engine::UIWidget* widget, bool grey) {
    if (widget == nullptr) return;
    switch (widget->kind()) {
        case Engine::UIWidget::Kind::Texture:
            // The previous material is replaced, not kept, so going back gives a new coloured
            // material.
            widget->material = std::make_shared<Engine::Material>(grey ? kGrayShader : kColoredShader);
            break;
        case Engine::UIWidget::Kind::Sprite:
            if (grey)
                GreySprite(static_cast<Engine::UISprite&>(*widget));
            else
                RestoreSprite(static_cast<Engine::UISprite&>(*widget));
            break;
        default:
            break;
    }
}

void GrayScale::SetGrayScale(bool grey) {
    grey_ = grey;
    ChangeGrayScale(GetGameObject()->GetComponent<Engine::UIWidget>(), grey);
    if (auto* assist = GetGameObject()->GetComponent<GrayAssist>()) {
        if (grey)
            assist->AddChangeProc(this, [this] { OnChangeRecusive(); });
        else
            assist->RemoveChangeProc(this);
    }
}

void GrayScale::SetGrayScaleRecursive(bool grey) {
    grey_ = grey;
    for (Engine::UIWidget* widget : GetGameObject()->GetComponentsInChildren<Engine::UIWidget>(true))
        ChangeGrayScale(widget, grey);
    for (GrayAssist* assist : GetGameObject()->GetComponentsInChildren<GrayAssist>(true)) {
        if (grey)
            assist->AddChangeProc(this, [this] { OnChangeRecusive(); });
        else
            assist->RemoveChangeProc(this);
    }
}

void GrayScale::OnChangeRecusive() {
    for (Engine::UIWidget* widget : GetGameObject()->GetComponentsInChildren<Engine::UIWidget>(true))
        ChangeGrayScale(widget, grey_);
}

void GrayScale::OnDestroy() {
    // The registered callbacks hold a raw this, so an assist that outlives this component must not
    // keep them.
    for (GrayAssist* assist : GetGameObject()->GetComponentsInChildren<GrayAssist>(true))
        assist->RemoveChangeProc(this);
}

void GrayScale::OnChangeSingle() {
    ChangeGrayScale(GetGameObject()->GetComponent<Engine::UIWidget>(), grey_);
}

} // namespace Vek::Utils
