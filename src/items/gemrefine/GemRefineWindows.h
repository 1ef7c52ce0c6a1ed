#pragma once
// What the merchant's windows share: the service, reached once the wiring set it, and
// small helpers over the named children of a window template.

#include "core/Hook.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {
class JewelItem;
}

namespace Vek::Module::GemRefine {

class GemRefineService;

struct GemRefineWindows {
    static inline Core::Hook<GemRefineService*> service{"GemRefineWindows.service"};
    // Every jewel of the store, worn or in the pack.
    static inline Core::Hook<std::vector<std::shared_ptr<Inventory::JewelItem>>()> jewels{
        "GemRefineWindows.jewels"};

    static void SetLabel(Engine::GameObject* root, const char* path, const std::string& text);
    static void ShowChild(Engine::GameObject* root, const char* path, bool shown);
    static void OnClick(Engine::GameObject* root, const char* path, std::function<void()> action,
                        Engine::Component* owner);
    static std::string Text(int id);
};

// The display object of an essence: the asset "essence_" followed by the essence's id.
std::string EssenceAssetName(int essId);

void RegisterGemRefineInjectables(Engine::TypeRegistry& registry);
void RegisterGemRefineTemplateComponents();

} // namespace Vek::Module::GemRefine
