#pragma once
// The trial's sweep window (menu 99): one row per swept level with its items. The
// first rows grow in one after another, later ones faster, then the list scrolls to
// its end; the rows further down are drawn by a few recycled row objects as they come
// into view. Closing raises the map's re-entry through the content's close action.

#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Trial {

class TrialWipeScrollItem;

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
    // Where the recycled rows start: this far below the top of the clip region's centre
    // plus its height.
    static constexpr int kRecycleMargin = 20;

    int speed = 600;   // scroll speed in units a second
    int pageItems = 3; // rows that grow in

    TrialWipeView() = default;
    TrialWipeView(const TrialWipeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialWipeView"; }

    void ExecWipe(WipeViewData data);
    void Close();
    // Binds the recycled rows to the rows that come into view.
    void ValidateRect();
    const std::vector<int>& LevelY() const { return levelY_; }
    const std::vector<TrialWipeScrollItem*>& AnimItems() const { return animItem_; }
    const std::vector<TrialWipeScrollItem*>& StableItems() const { return stableItem_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine WipeCoroutine();
    void Place(TrialWipeScrollItem& row, std::size_t index);

    std::vector<WipeViewLevel> items_;
    std::vector<int> levelY_;
    std::vector<TrialWipeScrollItem*> animItem_, stableItem_;
    bool execd_ = false;
    Engine::RoutineHandle wipe_;
    std::function<void()> onClose_;
};

} // namespace Vek::Module::Trial
