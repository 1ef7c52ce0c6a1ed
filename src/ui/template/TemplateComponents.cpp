/*
 * Keeps one process-wide registry of component factories and asset sources that templates reach by
 * name. Factories sit in two maps, plain and with texts; AddTemplateClass looks a name up among
 * the built-in types first, then the text factories, then the plain ones. A component that extends
 * a built-in type is stored as a text factory wrapped around a plain one, with the built-in's
 * properties applied in between. Nothing here locks, so use from several threads needs ordering by
 * the callers.
 */
#include "ui/template/TemplateComponents.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIAtlas.h"
#include "ui/template/TemplateSchema.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace Vek::Module::UI {
namespace {

struct Registry {
    // The transparent comparator lets the finders search with a `string_view` without building a
    // string.
    std::map<std::string, TemplateComponentFactory, std::less<>> components;
    std::map<std::string, TemplateTextComponentFactory, std::less<>> textComponents;
    std::function<std::shared_ptr<Engine::UIAtlas>(const std::string&)> atlases;
    std::function<std::shared_ptr<Engine::Texture2D>(const std::string&)> textures;
};

// Created on first use, so a registration made from another source file's static initialiser finds
// it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void RegisterTemplateComponent(std::string fullClassName, TemplateComponentFactory make) {
    TheRegistry().components.insert_or_assign(std::move(fullClassName), std::move(make));
}

void RegisterTemplateComponentWithTexts(std::string fullClassName, TemplateTextComponentFactory make) {
    TheRegistry().textComponents.insert_or_assign(std::move(fullClassName), std::move(make));
}

// The pointer leads into the map: registering other names leaves it valid, while registering the
// same name replaces the factory behind it.
const TemplateTextComponentFactory* FindTemplateTextComponent(std::string_view fullClassName) {
    auto& components = TheRegistry().textComponents;
    auto it = components.find(fullClassName);
    // An empty factory counts as not registered.
    return it == components.end() || !it->second ? nullptr : &it->second;
}

const TemplateComponentFactory* FindTemplateComponent(std::string_view fullClassName) {
    auto& components = TheRegistry().components;
    auto it = components.find(fullClassName);
    return it == components.end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> TemplateComponentNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : TheRegistry().components)
        if (make) names.push_back(name);
    for (const auto& [name, make] : TheRegistry().textComponents)
        if (make) names.push_back(name);
    // A name present in both maps is listed once; `unique` removes adjacent duplicates only, hence
    // the sort first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool IsTemplateClass(std::string_view className) {
    return TemplateSchema::FindBuiltin(className) || FindTemplateTextComponent(className) ||
           FindTemplateComponent(className);
}

Engine::Component* AddTemplateClass(Engine::GameObject& node, std::string_view className) {
    // The empty object carries no properties, so the built-in keeps what its add function gave it.
    if (const TemplateSchema::BuiltinType* builtin = TemplateSchema::FindBuiltin(className))
        return TemplateSchema::AddBuiltin(*builtin, node, nlohmann::json::object());
    if (const TemplateTextComponentFactory* make = FindTemplateTextComponent(className))
        return (*make)(node, {});
    if (const TemplateComponentFactory* make = FindTemplateComponent(className)) return (*make)(node);
    return nullptr;
}

void RegisterTemplateComponentExtending(std::string fullClassName, std::string_view builtin,
                                        TemplateComponentFactory add,
                                        std::function<void(Engine::Component&, const TemplateTexts&)> own) {
    // The pointer leads into a static table, so the lambda below can hold it for as long as it
    // stays registered.
    const TemplateSchema::BuiltinType* type = TemplateSchema::FindBuiltin(builtin);
    if (!type || !add) {
        Engine::EngineLog::Write(
            Engine::LogType::Error,
            fullClassName + " extends \"" + std::string(builtin) + "\", which is no built-in template type");
        return;
    }
    RegisterTemplateComponentWithTexts(
        std::move(fullClassName),
        [type, add = std::move(add), own = std::move(own)](Engine::GameObject& node,
                                                           const TemplateTexts& texts) -> Engine::Component* {
            Engine::Component* added = add(node);
            if (!added) return nullptr;
            const TemplateTexts rest = TemplateSchema::ApplyBuiltinTexts(*type, *added, node, texts);
            // Texts the built-in type does not know arrive here; malformed ones for its own
            // properties have been logged and dropped before.
            if (own) own(*added, rest);
            return added;
        });
}

void SetTemplateAtlasSource(std::function<std::shared_ptr<Engine::UIAtlas>(const std::string&)> source) {
    TheRegistry().atlases = std::move(source);
}

void SetTemplateTextureSource(std::function<std::shared_ptr<Engine::Texture2D>(const std::string&)> source) {
    TheRegistry().textures = std::move(source);
}

std::shared_ptr<Engine::UIAtlas> TemplateAtlas(const std::string& name) {
    if (auto& source = TheRegistry().atlases)
        if (auto atlas = source(name)) return atlas;
    // Callers get an atlas even when the source is unset or answers null, and it carries the name
    // that was asked for.
    auto placeholder = std::make_shared<Engine::UIAtlas>();
    placeholder->name = name;
    return placeholder;
}

std::shared_ptr<Engine::Texture2D> TemplateTexture(const std::string& name) {
    auto& source = TheRegistry().textures;
    return source ? source(name) : nullptr;
}

} // namespace Vek::Module::UI
