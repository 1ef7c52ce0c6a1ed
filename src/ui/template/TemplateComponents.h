#pragma once
// What window templates reach beyond the widget toolkit: game components by full class
// name, and the atlases and textures that sprites and texture widgets name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// The full class names of every game component registered so far, of both kinds, sorted.
std::vector<std::string> TemplateComponentNames();
// The game component T under its full class name. The node's type is left to the caller's
// translation unit (which knows GameObject), so this header stays light.
template <class T>
void RegisterTemplateComponent(std::string fullClassName) {
    RegisterTemplateComponent(std::move(fullClassName), [](auto& node) -> Engine::Component* {
        return node.template AddComponent<T>();
    });
}

// The component classes that window templates name, built-in ("UILabel") or game
// components ("Vek.Module.Login.LoginView"): whether a name is one, and adding one to a
// node with its defaults (null for a name that is no such class).
bool IsTemplateClass(std::string_view className);
Engine::Component* AddTemplateClass(Engine::GameObject& node, std::string_view className);

// A game component that extends a built-in type (a coloured label is a "UILabel"): its
// template gives it the built-in's properties as texts ("fontSize": "22", "color":
// "ffffff"), read as the built-in reads them, and `own` reads the texts left over. It is
// found as a component with texts. An unknown built-in is logged and nothing registered.
void RegisterTemplateComponentExtending(std::string fullClassName, std::string_view builtin,
                                        TemplateComponentFactory add,
                                        std::function<void(Engine::Component&, const TemplateTexts&)> own);
template <class T>
void RegisterTemplateComponentExtending(std::string fullClassName, std::string_view builtin,
                                        std::function<void(T&, const TemplateTexts&)> own = {}) {
    RegisterTemplateComponentExtending(
        std::move(fullClassName), builtin,
        [](auto& node) -> Engine::Component* { return node.template AddComponent<T>(); },
        [own = std::move(own)](Engine::Component& added, const TemplateTexts& rest) {
            if (own) own(static_cast<T&>(added), rest);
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
