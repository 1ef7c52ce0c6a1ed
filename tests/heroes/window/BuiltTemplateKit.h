#pragma once
// A copy of a template as the content build compiled it (<build>/content/ui/windows),
// with the UI and hero window components registered; null when it did not build.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "heroes/window/HeroWindowRegistration.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"

#include <memory>
#include <string>

namespace Vek::Module::Hero::Testing {

inline Engine::GameObject* BuiltTemplateCopy(const std::string& name) {
    UI::UiWiring::RegisterTemplateComponents();
    RegisterHeroWindowTemplateComponents();
    UI::AssetWindowTemplateSource templates(Vek::Testing::BuiltWindowLoader());
    Engine::GameObject* built = nullptr;
    templates.Load(name, [&built](const std::string&, Engine::GameObject* made) { built = made; });
    if (!built) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*built);
    copy->SetActive(true);
    return copy;
}

} // namespace Vek::Module::Hero::Testing
