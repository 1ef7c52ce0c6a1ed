#pragma once
// What the merchant's windows share: the service, reached once the wiring set it, and
// small helpers over the named children of a window template.

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::GemRefine {

class GemRefineService;

struct GemRefineWindows {
    static inline GemRefineService* service = nullptr;

    static void SetLabel(Engine::GameObject* root, const char* path, const std::string& text);
    static void ShowChild(Engine::GameObject* root, const char* path, bool shown);
    static void OnClick(Engine::GameObject* root, const char* path, std::function<void()> action,
                        Engine::Component* owner);
    static std::string Text(int id);
};

void RegisterGemRefineInjectables(Engine::TypeRegistry& registry);
void RegisterGemRefineTemplateComponents();

} // namespace Vek::Module::GemRefine
