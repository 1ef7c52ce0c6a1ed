/*
 * Walks an object tree, handing each visited object and its path to a callback, and clears the
 * horizontal spacing of labels that use the common font.
 */
#include "ui/text/SwitchLang.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

namespace Vek::Utils {

void SwitchLang::SetSpacingX0() {
    Engine::GameObject* root = GetGameObject();
    if (!root) return;
    for (Engine::UILabel* label : root->GetComponentsInChildren<Engine::UILabel>(true))
        if (label->trueTypeFont == kCommonFont) label->spacingX = 0;
}

// pathlist is shared by the whole walk, so each push needs its pop. The root stays out of the
// path: its child A gets "A/", and B below that "A/B/".
void SwitchLang::DFS(Engine::GameObject* object, int depth, int depthMax, const Visit& action) {
    if (!object) return;
    if (depth > 0) pathlist.push_back(object);
    action(object, GetPath());
    if (depth + 1 <= depthMax)
        for (Engine::GameObject* child : object->Children()) DFS(child, depth + 1, depthMax, action);
    if (depth > 0) pathlist.pop_back();
}

std::string SwitchLang::GetPath() const {
    std::string path;
    for (const Engine::GameObject* object : pathlist) path += object->Name() + "/";
    return path;
}

std::string_view SwitchLang::GetType(std::string_view name) {
    for (std::string_view kind : typelist)
        if (kind == name) return kind;
    return "GameObject";
}

} // namespace Vek::Utils
