#pragma once
// What window templates reach beyond the widget toolkit: game components by full class
// name, and the atlases and textures that sprites and texture widgets name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vek::Engine {
class Component;
class GameObject;
class Texture2D;
class UIAtlas;
} // namespace Vek::Engine

namespace Vek::Module::UI {

using TemplateComponentFactory = std::function<Engine::Component*(Engine::GameObject&)>;

// A game component that templates may name by its full class name
// ("Vek.Module.Login.LoginView"); the factory adds it to the node and returns it.
// Registering a name again replaces the factory.
void RegisterTemplateComponent(std::string fullClassName, TemplateComponentFactory make);
// A game component that takes text properties from its template ({"type": ...,
// "luaFilePath": "ui/demo/View.lua"}); the factory receives them by name.
using TemplateTexts = std::map<std::string, std::string, std::less<>>;
using TemplateTextComponentFactory =
    std::function<Engine::Component*(Engine::GameObject&, const TemplateTexts&)>;
void RegisterTemplateComponentWithTexts(std::string fullClassName, TemplateTextComponentFactory make);
const TemplateTextComponentFactory* FindTemplateTextComponent(std::string_view fullClassName);
// The factory of a name, or null.
const TemplateComponentFactory* FindTemplateComponent(std::string_view fullClassName);
// The game component T under its full class name. The node's type is left to the caller's
// translation unit (which knows GameObject), so this header stays light.
template <class T>
void RegisterTemplateComponent(std::string fullClassName) {
    RegisterTemplateComponent(std::move(fullClassName), [](auto& node) -> Engine::Component* {
        return node.template AddComponent<T>();
    });
}

// Atlases and textures by name, answered by the client's asset side. Without a source,
// or when it answers nothing, a sprite gets an empty atlas of that name (drawn as flat
// colour until the view supplies one) and a texture widget no texture.
void SetTemplateAtlasSource(std::function<std::shared_ptr<Engine::UIAtlas>(const std::string& name)> source);
void SetTemplateTextureSource(
    std::function<std::shared_ptr<Engine::Texture2D>(const std::string& name)> source);
std::shared_ptr<Engine::UIAtlas> TemplateAtlas(const std::string& name);
std::shared_ptr<Engine::Texture2D> TemplateTexture(const std::string& name);

} // namespace Vek::Module::UI
