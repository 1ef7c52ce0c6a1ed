#pragma once
// The chapter star-gift window (menu 23): one chapter of the shown grade at a time,
// its stars against the target, its gift and the claim button, a claimed mark or a
// hint; arrows page through the open chapters. It opens on the first chapter whose
// gift can be claimed; a claimed gift shows in the item window titled with text 129.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <utility>
#include <vector>

namespace Vek::Module::Dungeon {

class DungeonRewardPanelView;

// While registered: a claimed gift redraws the started window and shows the gift in the
// item window.
class DungeonRewardPanelMediator {
public:
    explicit DungeonRewardPanelMediator(DungeonRewardPanelView& view);
    ~DungeonRewardPanelMediator();
    DungeonRewardPanelMediator(const DungeonRewardPanelMediator&) = delete;
    DungeonRewardPanelMediator& operator=(const DungeonRewardPanelMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

class DungeonRewardPanelView : public Engine::CloneableComponent<DungeonRewardPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 23;
    static constexpr int kItemGetMenu = 80;
    static constexpr int kTooFewStars = 109;
    static constexpr int kItemTitleText = 129;
    static constexpr int kTitleTexts[4] = {116, 127, 130, 131};
    static constexpr int kHintText = 132;

    DungeonRewardPanelView() = default;
    DungeonRewardPanelView(const DungeonRewardPanelView& other) : CloneableComponent(other) {}

    void UpdateData();
    void UpdateView();
    void GetRewardButtonClick();
    void LeftArrowButtonClick();
    void RightArrowButtonClick();
    int chapterId() const { return chapterId_; }
    std::string_view TypeName() const override { return "DungeonRewardPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int chapterType_ = 0;
    int chapterId_ = 1;
};

} // namespace Vek::Module::Dungeon
