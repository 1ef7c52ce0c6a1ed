#pragma once
// The developer panel: a plain component tree under the UI root (no menu window),
// tabs down one side and their pages beside them. Each tab's button shows its page and
// hides the others through the shared page table; a tab without a button or a page is
// logged and skipped. The close button hides the panel.

#include "engine/scene/Component.h"

#include <map>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::DevTools {

struct DebugViewVO {
    Engine::GameObject* button = nullptr;
    Engine::GameObject* view = nullptr;
};

// The pages by tab index, shared by every tab button: a second panel registering the
// same indices replaces the first one's pages.
struct DebugModuleModel {
    static std::map<int, Engine::GameObject*>& viewDict();
};

// A tab's button: a click shows its page and hides every other.
class DebugMenuButtonCell final : public Engine::CloneableComponent<DebugMenuButtonCell> {
public:
    int id = 0;
    int Id() const { return id; }
    void OnClick() const;
    std::string_view TypeName() const override { return "DebugMenuButtonCell"; }

protected:
    void Awake() override;
};

class DebugModuleView final : public Engine::CloneableComponent<DebugModuleView> {
public:
    static constexpr const char* kTabsPath = "Tabs";
    static constexpr const char* kPagesPath = "Pages";
    static constexpr const char* kClosePath = "Close";

    // In tab order: child k of "Tabs" with child k of "Pages".
    std::vector<DebugViewVO> viewVOList;

    void RegisterTabs();
    void OnCloseButtonClick();
    std::string_view TypeName() const override { return "DebugModuleView"; }

protected:
    void Awake() override;
    // Its pages leave the shared table with it.
    void OnDestroy() override;
};

} // namespace Vek::Module::DevTools
