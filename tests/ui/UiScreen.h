#pragma once
// The user interface's screen for tests: the "UIRoot-Mix" root with its panel and the
// 3D and 2D cameras that pointer events go through, on a screen of `size` pixels laid
// out `manualHeight` units high.

#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace Vek::Testing {

inline Engine::GameObject* CreateUiScreen(Engine::Vector2 size, int manualHeight) {
    Engine::UIRoot::SetScreenSize(size);
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot-Mix");
    root->AddComponent<Engine::UIRoot>()->manualHeight = manualHeight;
    root->AddComponent<Engine::UIPanel>();
    Engine::GameObject::Create("Camera-3D", root)->AddComponent<Engine::UICamera>();
    Engine::GameObject::Create("Camera-2D", root)->AddComponent<Engine::UICamera>();
    return root;
}

} // namespace Vek::Testing
