#pragma once
// The trial's sweep window (menu 99): one row per swept level with its items. The
// first rows grow in one after another, later ones faster, then the list scrolls to
// its end; closing raises the map's re-entry through the content's close action.

#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Trial {

struct WipeViewLevel {
    std::string title;
    std::vector<Inventory::ItemPtr> items;
};

struct WipeViewData {
    std::string title, tips, btnText;
    std::optional<std::string> background;
    std::vector<WipeViewLevel> levels;
    std::function<void()> OnClose;
};

class TrialWipeView : public Engine::CloneableComponent<TrialWipeView, UI::Window> {
public:
    static constexpr int kMenuId = 99;
    static constexpr int kPageItems = 3;
    static constexpr float kRowSeconds = 0.3f;

    TrialWipeView() = default;
    TrialWipeView(const TrialWipeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialWipeView"; }

    void ExecWipe(WipeViewData data);
    void Close();
    const std::vector<int>& LevelY() const { return levelY_; }

protected:
    void Awake() override;

private:
    Engine::Routine WipeCoroutine();

    std::vector<WipeViewLevel> items_;
    std::vector<int> levelY_;
    std::vector<Engine::GameObject*> rows_;
    std::function<void()> onClose_;
};

} // namespace Vek::Module::Trial
