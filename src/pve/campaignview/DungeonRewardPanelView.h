#pragma once
// The chapter star-gift window (menu 23): one chapter of the shown grade at a time,
// its stars against the target, its gift and the claim button, a claimed mark or a
// hint; arrows page through the open chapters, the gift's row sliding out as the next
// one slides in. It opens on the first chapter whose
// gift can be claimed; a claimed gift shows in the item window titled with text 129.

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonModel.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <utility>
#include <vector>

namespace Vek::Engine {
class TweenPosition;
class UIPlayTween;
} // namespace Vek::Engine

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
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonReward);
    static constexpr int kItemGetMenu = static_cast<int>(UI::MenuType::ItemGet);
    static constexpr int kTooFewStars = 109;
    static constexpr int kItemTitleText = 129;
    static constexpr int kTitleTexts[4] = {116, 127, 130, 131};
    static constexpr int kHintText = 132;
    static constexpr int kIconGap = 10;

    DungeonRewardPanelView() = default;
    DungeonRewardPanelView(const DungeonRewardPanelView& other) : CloneableComponent(other) {}

    void UpdateData();
    void UpdateView();
    void GetRewardButtonClick();
    void LeftArrowButtonClick();
    void RightArrowButtonClick();
    // Slides the shown gift out and the gift of `chapterId` in, towards the arrow pressed.
    void PlayTween();
    // The row animation is over: the entering gift becomes the shown one.
    void OnPlayTweenFinish();
    int chapterId() const { return chapterId_; }
    std::string_view TypeName() const override { return "DungeonRewardPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* Row(int n) const;
    // Title, stars and the claim button, claimed mark or hint of the chapter `row`.
    void ShowState(const DungeonChapterConfig& row, const DungeonGrade& grade);
    // The gift's icons into `container`, laid out across the shown row's width.
    void FillRow(Engine::GameObject* container, const DungeonChapterConfig& row);
    void ShowArrows(const DungeonGrade& grade);
    void EnablePlayers(bool enabled);

    int chapterType_ = 0;
    int chapterId_ = 1;
    bool isArrowEnable = true;
    bool isLeftClick = true;
    Engine::Ref<Engine::TweenPosition> mTweenPosition2, mTweenPosition3;
    Engine::Ref<Engine::UIPlayTween> mPlayTween2, mPlayTween3;
};

} // namespace Vek::Module::Dungeon
