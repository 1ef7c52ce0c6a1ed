#pragma once
// The template format's rules, shared by the compiler and the run-time loader: the
// built-in component types and their properties, the checks of a whole document, and
// how a checked property reaches its component.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::UI::TemplateSchema {

// Deepest node nesting a template may have; deeper documents are refused, never walked.
inline constexpr int kMaxNodeDepth = 48;
// Deepest JSON nesting accepted while parsing (a node level takes two).
inline constexpr int kMaxJsonDepth = 2 * kMaxNodeDepth + 8;

struct BuiltinType;

// JSON text or MessagePack bytes as a document, refusing nesting beyond kMaxJsonDepth
// before it is built; nothing (and `error`) when the input does not parse.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error);
std::optional<nlohmann::json> ParseMessagePack(std::string_view bytes, std::string* error);

// Checks a whole document ({"prefab", "root"}). Errors start with `where` and name the
// node path. `strictTypes` (the compiler) also refuses types that are neither built in
// nor a full class name.
bool Check(const nlohmann::json& document, std::string_view where, bool strictTypes, std::string* error);

// The asset name of a checked document: the file name of its "prefab".
std::string PrefabAsset(const nlohmann::json& document);

const BuiltinType* FindBuiltin(std::string_view type);
// Adds the built-in component to `node` with the properties of `component` (checked),
// all but the paths.
Engine::Component* AddBuiltin(const BuiltinType& type, Engine::GameObject& node,
                              const nlohmann::json& component);
// Then, once every component of the tree is in place, the path properties: they resolve
// below `node`; false with `error` when a target lacks the component it needs.
bool LinkBuiltin(const BuiltinType& type, Engine::Component& added, Engine::GameObject& node,
                 const nlohmann::json& component, std::string* error);

// A game component that extends a built-in type takes the built-in's properties as texts
// ("fontSize": "22"), each read as that property's kind; a text that does not read so
// (or names a child path) is logged and skipped. Answers the texts that are no property
// of the built-in, for the component's own reading.
std::map<std::string, std::string, std::less<>> ApplyBuiltinTexts(
    const BuiltinType& type, Engine::Component& added, Engine::GameObject& node,
    const std::map<std::string, std::string, std::less<>>& texts);

} // namespace Vek::Module::UI::TemplateSchema
