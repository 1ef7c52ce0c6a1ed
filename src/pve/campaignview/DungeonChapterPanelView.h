#pragma once
// The campaign's entry window (menu 5): a row of chapter cards of the shown grade, a
// tab per grade, an arrow over the chapter being played, the chapter-gift box and the
// common sweep button. A touch on an open chapter asks the server for its levels (the
// reply opens the level map); a locked chapter explains itself with its row's message.

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonModel.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::Dungeon {

class DungeonService;

class DungeonChapterPanelView;

class DungeonChapterCell : public Engine::CloneableComponent<DungeonChapterCell, UI::MView> {
public:
    static constexpr int kNthText = 116, kGradeText = 124, kChapterText = 125;

    DungeonChapterCell() = default;
    DungeonChapterCell(const DungeonChapterCell& other) : CloneableComponent(other) {}

    const DungeonChapterVO& Vo() const { return vo_; }
    void Vo(DungeonChapterVO vo);
    void UpdateView();
    void OnCardClick();
    std::string_view TypeName() const override { return "DungeonChapterCell"; }

protected:
    void Awake() override;

private:
    DungeonChapterVO vo_;
};

class DungeonChapterPanelMediator {
public:
    explicit DungeonChapterPanelMediator(DungeonChapterPanelView& view);
    ~DungeonChapterPanelMediator();
    DungeonChapterPanelMediator(const DungeonChapterPanelMediator&) = delete;
    DungeonChapterPanelMediator& operator=(const DungeonChapterPanelMediator&) = delete;

private:
    DungeonChapterPanelView& view_;
    std::vector<Engine::Subscription> listeners_;
};

class DungeonChapterPanelView : public Engine::CloneableComponent<DungeonChapterPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonChapter);
    static constexpr int kRewardMenu = static_cast<int>(UI::MenuType::DungeonReward),
                         kComWipeMenu = static_cast<int>(UI::MenuType::DungeonComWipe);
    static constexpr int kGradeLockedMessage = 6;
    static constexpr int kNeverListed = 9999;
    static constexpr int kGrades = 3;
    static constexpr float kCardStagger = 50.f;

    DungeonChapterPanelView() = default;
    DungeonChapterPanelView(const DungeonChapterPanelView& other)
        : CloneableComponent(other), backgrounds(other.backgrounds), spriteformat(other.spriteformat) {}
    ~DungeonChapterPanelView() override;

    // The window's background picture of each grade, set in the template; a grade past the
    // list shows the first.
    std::vector<std::string> backgrounds;
    // A grade tab's sprite: {0} the grade, {1} "Light" for the shown grade, "Dark" otherwise.
    std::string spriteformat = "T_Dungeon_Chapter_Button_{1}_{0}";

    void initView();
    void UpdateView();
    void UpdateRewardBox();
    void UpdateComWipeBtn();
    void updateArrow();
    void ChapterButtonClick(int grade);
    void RewardBoxButtonClick();
    void ComWipeBtnClick();
    void Hide() override;

    const std::vector<DungeonChapterCell*>& chapterCells() const { return chapterCells_; }
    std::string_view TypeName() const override { return "DungeonChapterPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The campaign's service, taken when the window wakes.
    DungeonService* dungeonService = nullptr;
    // The grade tabs and their pictures, by grade.
    std::vector<Engine::GameObject*> gradeButtons;
    std::vector<Engine::UISprite*> gradeButtonSprite;
    std::vector<DungeonChapterCell*> chapterCells_;
    Engine::Ref<Engine::GameObject> arrowEffect_;
    int scenarioListener_ = 0;
};

} // namespace Vek::Module::Dungeon
