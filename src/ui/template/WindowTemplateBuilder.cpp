/*
 * Turns a window template, compiled or as JSON text, into an inactive tree of game objects, and
 * packs JSON source into the compiled form. Both ways of building parse the input, then share one
 * check and one build; the build reads the document without testing its shape again, so it must
 * run after the check. It works in passes over the tree: objects, toolkit components, game
 * components, then path links. Failures return null or empty bytes and put the reason in `error`.
 */
#include "ui/template/WindowTemplateBuilder.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/Window.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/TemplateSchema.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Vek::Module::UI {
namespace {

using Engine::GameObject;
using nlohmann::json;

// The compiled form: a tag, a format version, then the checked document as MessagePack.
constexpr std::string_view kMagic = "VKWT";
// Stored as the one byte after the tag. The reader accepts this value alone, so a changed number
// makes existing compiled templates unreadable until they are compiled again.
constexpr char kVersion = 1;

// `error` may be null; the text is then dropped.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A missing key gives the whole fallback; a two-number array takes only z from it, so "scale": [2,
// 3] becomes (2, 3, 1). The elements are indexed without a bounds check, so the array must hold at
// least two numbers.
Engine::Vector3 VectorOf(const json& node, const char* key, Engine::Vector3 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    const json& v = *it;
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : fallback.z};
}

// Every window, whatever its class, takes its own settings from its component: "windowBG",
// the path below the window of the background its set-up scales to cover the screen, and
// "isPlayTweenAuto" ("false": the open tween waits until the window plays it).
void ReadWindowSettings(Engine::Component* made, GameObject& object, const json& component,
                        const std::string& asset) {
    // The cast also turns a null component into null, so components that are not windows, and
    // factories that made nothing, end here.
    auto* window = dynamic_cast<Window*>(made);
    if (!window) return;
    const auto warn = [&](const std::string& what) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "window template " + asset + ": " + object.Path() + ": " + what);
    };
    if (const auto bg = component.find("windowBG"); bg != component.end()) {
        const std::string& path = bg->get_ref<const std::string&>();
        if (auto* widget = object.GetComponentAt<Engine::UIWidget>(path))
            window->windowBG = widget;
        else
            warn("windowBG \"" + path + "\" has no widget; the window keeps no background to fit");
    }
    if (const auto flag = component.find("isPlayTweenAuto"); flag != component.end()) {
        // The flag is the text "true" or "false", not a JSON boolean; get_ref throws on a value of
        // another type.
        const std::string& text = flag->get_ref<const std::string&>();
        if (text == "true" || text == "false")
            window->isPlayTweenAuto = text == "true";
        else
            warn("isPlayTweenAuto \"" + text + "\" is neither true nor false; true kept");
    }
}

// Objects first, components after, so a path property may name any node of the tree.
void MakeNodes(const json& node, GameObject* parent, std::vector<std::pair<GameObject*, const json*>>& made) {
    // Recursion is bounded by the nesting limit of the earlier check. Parents are recorded before
    // their children, so the root is the first entry, and the stored node pointers point into the
    // document, which must stay alive and unchanged while they are used.
    GameObject* object = GameObject::Create(node.at("name").get<std::string>(), parent);
    if (parent)
        object->SetActive(node.value("active", true));
    else
        object->SetActive(false); // a template is never live; its instances are
    object->SetLocalPosition(VectorOf(node, "pos", Engine::Vector3::Zero()));
    object->SetLocalScale(VectorOf(node, "scale", Engine::Vector3::One()));
    made.emplace_back(object, &node);
    if (auto children = node.find("children"); children != node.end())
        for (const json& child : *children) MakeNodes(child, object, made);
}

GameObject* Build(const json& document, std::string* error) {
    const std::string asset = TemplateSchema::PrefabAsset(document);
    std::vector<std::pair<GameObject*, const json*>> made;
    MakeNodes(document.at("root"), nullptr, made);
    GameObject* root = made.front().first;
    // What the last pass needs to finish a toolkit component: its path properties cannot be
    // resolved when it is added, since their targets may not have their components yet.
    struct Link {
        const TemplateSchema::BuiltinType* type;
        Engine::Component* added;
        GameObject* node;
        const json* component;
    };
    std::vector<Link> links;
    // Visits nodes parent first and, within a node, components in their written order, so that is
    // also the order in which they are added.
    const auto eachComponent = [&made](const auto& visit) {
        for (auto [object, node] : made)
            if (auto components = node->find("components"); components != node->end())
                for (const json& component : *components)
                    visit(*object, component, component.at("type").get_ref<const std::string&>());
    };
    // The toolkit's components of every node first, then the game components: a game
    // component's factory finds the widgets of any node of the tree.
    eachComponent([&links](GameObject& object, const json& component, const std::string& type) {
        if (const auto* builtin = TemplateSchema::FindBuiltin(type))
            links.push_back(
                {builtin, TemplateSchema::AddBuiltin(*builtin, object, component), &object, &component});
    });
    // An unregistered type costs only that component: it is logged and the window still builds,
    // unlike a failed link below.
    eachComponent([&asset](GameObject& object, const json& component, const std::string& type) {
        if (TemplateSchema::FindBuiltin(type)) return;
        // Factories that take texts are looked up first, so a type registered both ways uses that
        // one.
        if (const auto* makeWithTexts = FindTemplateTextComponent(type)) {
            TemplateTexts texts;
            // Every property but "type" is handed over, the window settings included, and each
            // must be a JSON string or get throws.
            for (const auto& [key, value] : component.items())
                if (key != "type") texts.emplace(key, value.get<std::string>());
            ReadWindowSettings((*makeWithTexts)(object, texts), object, component, asset);
        } else if (const auto* make = FindTemplateComponent(type)) {
            ReadWindowSettings((*make)(object), object, component, asset);
        } else {
            Engine::EngineLog::Write(Engine::LogType::Warning, "window template " + asset + ": " +
                                                                   object.Path() + ": no component class \"" +
                                                                   type + "\" is registered; skipped");
        }
    });
    // Runs after the game components too, so a link may target a component that one of them
    // supplies. The first failure destroys the whole tree, so a caller gets a complete template or
    // null.
    for (const Link& link : links) {
        std::string problem;
        if (!TemplateSchema::LinkBuiltin(*link.type, *link.added, *link.node, *link.component, &problem)) {
            SetError(error, asset + ": " + problem);
            Engine::Object::DestroyImmediate(root);
            return nullptr;
        }
    }
    return root;
}

// Holds the document by value, which keeps it alive for the pointers Build takes into it. The
// check is not strict about types here: an unknown class name passes and Build skips it with a
// warning.
GameObject* BuildChecked(std::optional<json> document, std::string_view where, const std::string& parseError,
                         std::string* error) {
    if (!document) {
        SetError(error, std::string(where) + ": " + parseError);
        return nullptr;
    }
    std::string problem;
    if (!TemplateSchema::Check(*document, where, false, &problem)) {
        SetError(error, problem);
        return nullptr;
    }
    return Build(*document, error);
}

} // namespace

GameObject* BuildWindowTemplate(std::string_view compiledBytes, std::string* error) {
    constexpr std::string_view where = "compiled window template";
    // The size must exceed the tag's, so the version byte read next exists; input holding the tag
    // alone is refused here.
    if (compiledBytes.size() <= kMagic.size() || !compiledBytes.starts_with(kMagic)) {
        SetError(error, std::string(where) + ": not a window template");
        return nullptr;
    }
    if (compiledBytes[kMagic.size()] != kVersion) {
        SetError(error, std::string(where) + ": format version " +
                            std::to_string(int(compiledBytes[kMagic.size()])) + ", this client reads " +
                            std::to_string(int(kVersion)));
        return nullptr;
    }
    std::string parseError;
    // Skips the four tag bytes and the version byte, so MessagePack starts at index 5.
    auto document = TemplateSchema::ParseMessagePack(compiledBytes.substr(kMagic.size() + 1), &parseError);
    return BuildChecked(std::move(document), where, parseError, error);
}

GameObject* BuildWindowTemplateFromJson(std::string_view sourceJson, std::string* error) {
    std::string parseError;
    auto document = TemplateSchema::ParseJsonText(sourceJson, &parseError);
    return BuildChecked(std::move(document), "window template", parseError, error);
}

// Empty bytes mean failure without ambiguity, since a successful result holds at least the five
// header bytes. `prefabAsset` is written only after the check has passed.
std::string CompileWindowTemplate(std::string_view sourceJson, std::string_view where,
                                  std::string* prefabAsset, std::string* error) {
    std::string parseError;
    auto document = TemplateSchema::ParseJsonText(sourceJson, &parseError);
    if (!document) {
        SetError(error, std::string(where) + ": " + parseError);
        return {};
    }
    // Strict about types, so a misspelt toolkit type stops the compile here, where the client
    // would only log and skip it.
    if (!TemplateSchema::Check(*document, where, true, error)) return {};
    if (prefabAsset) *prefabAsset = TemplateSchema::PrefabAsset(*document);
    std::string bytes(kMagic);
    bytes.push_back(kVersion);
    // The adapter appends to `bytes`, so the header pushed before it stays in front of the
    // document.
    json::to_msgpack(*document, nlohmann::detail::output_adapter<char>(bytes));
    return bytes;
}

} // namespace Vek::Module::UI
