#pragma once
// Authoring tool on one window template: walks the template's objects and records
// their layout per language. In the client the apply and save steps do nothing;
// what remains observable is the walk itself and the spacing reset of the common font.

#include "engine/scene/Component.h"
#include "ui/text/Language.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Utils {

enum class CommonOverride : int { Common = 0, Override = 1 };

class SwitchLang : public Engine::Component {
public:
    static constexpr std::string_view kCommonFont = "CommonFont";
    // The widget kinds it records, in this order.
    static constexpr std::array<std::string_view, 7> typelist{
        "UIPanel", "UISprite", "UIWidget", "UITexture", "UILabel", "TableStyledLabel", "TableStyledImage"};

    Language language = Language::SimpleChinese;
    std::vector<Engine::GameObject*> pathlist;

    void Switch() {}
    void Save() {}
    void SaveAsOverride() {}
    void SaveAsCommon() {}
    void Control() {}
    void SetValue() {}
    bool SaveOverrideValue() const { return false; }
    std::string GetSavePath() const { return {}; }

    // Every label below the template, active or not, in the common font gets spacing 0.
    void SetSpacingX0();

    using Visit = std::function<void(Engine::GameObject* object, const std::string& path)>;
    // Depth-first walk: below depth 0 the object joins the path; children while depth + 1 <= depthMax.
    void DFS(Engine::GameObject* object, int depth, int depthMax, const Visit& action);
    // The names on the current path, each followed by "/".
    std::string GetPath() const;
    // The recorded kind of that name, else the general object type.
    static std::string_view GetType(std::string_view name);
};

} // namespace Vek::Utils
