#pragma once
// The level map window (menu 6): one chapter of one grade as a map with a cell per
// level placed by the chapter's layout asset, the chapter title, the grade's daily
// challenge count and the star-gift box. It brings the chapter's current level into
// view and marks it; a chapter just finished first opens the chapter-pass window.
// Opened by the level information reply, optionally with a level id to focus.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "pve/campaignview/DungeonLevelCell.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Asset;
class GameObject;
class ParticleSystem;
class TweenPosition;
} // namespace Vek::Engine

namespace Vek::Module::Dungeon {

struct DungeonLevelData;
class DungeonLevelPanelView;

// Follows the campaign's signals for the map window while it lives.
class DungeonLevelPanelMediator {
public:
    explicit DungeonLevelPanelMediator(DungeonLevelPanelView& view);
    ~DungeonLevelPanelMediator();
    DungeonLevelPanelMediator(const DungeonLevelPanelMediator&) = delete;
    DungeonLevelPanelMediator& operator=(const DungeonLevelPanelMediator&) = delete;

private:
    DungeonLevelPanelView& view_;
    std::vector<Engine::Subscription> listeners_;
    int menuCloseListener_ = 0;
};

class DungeonLevelPanelView : public Engine::CloneableComponent<DungeonLevelPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonLevel);
    static constexpr int kChapterPassMenu = static_cast<int>(UI::MenuType::DungeonChapterPass),
                         kRewardMenu = static_cast<int>(UI::MenuType::DungeonReward),
                         kLevelUpMenu = static_cast<int>(UI::MenuType::LevelUpView),
                         kInfoMenu = static_cast<int>(UI::MenuType::DungeonInfo);
    static constexpr int kNthText = 116, kChapterText = 127, kDotText = 128, kLimitText = 593;
    // The transfer effect plays this long before an ordinary current level shows, and as
    // long again after it.
    static constexpr float kRevealStepSeconds = 0.3f;
    // The arrow stands this far above a main-line level's title plate, or above an
    // ordinary level's soldier, in world units of a root two units high.
    static constexpr float kArrowOverTitle = 0.3f, kArrowOverSoldier = 0.5f;
    // The chapter's scenery effect is modelled at unit size and drawn just under the cells.
    static constexpr const char* kSceneryPrefix = "fu_ben_chang_jing_";
    static constexpr float kSceneryScale = 320.f;
    static constexpr int kSceneryQueueGap = -2;
    // The map picture is let go this long after a hide, unless the window shows again.
    static constexpr float kMapCleanDelaySeconds = 0.5f;

    DungeonLevelPanelView() = default;
    DungeonLevelPanelView(const DungeonLevelPanelView& other) : CloneableComponent(other) {}
    ~DungeonLevelPanelView() override;

    void InitMap();
    // The chapter's map picture has arrived (no object: it is missing).
    void OnMapTexture(const std::string& name, const std::shared_ptr<Engine::Asset>& asset);
    void BuildCells(const DungeonLevelData& layout);
    void UpdateView();
    void UpdateTimes();
    void UpdateRewardBox();
    void ShowCircleEffect(DungeonLevelCell* cell);
    void ShowArrowEffect(DungeonLevelCell* cell);
    void TweenToNextCell();
    void CheckDungeonChapterPassEffect();
    void Clean();
    void ToHide();
    void RewardBoxButtonClick();
    // Any window shown: the arrow gives way to the level info window.
    void OnCheckDungeonInfoOpen(int menuId);

    const std::vector<DungeonLevelCell*>& levelCells() const { return levelCells_; }
    DungeonLevelCell* currentCell() const { return currentCell_; }
    DungeonLevelSelectSignal& SelectSignal() { return selectSignal_; }
    std::string_view TypeName() const override { return "DungeonLevelPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    Engine::GameObject* Part(const char* path) const;
    void LoadLayout(int chapter);
    void LoadScenery(int chapter);
    void CancelMapClean();
    // Brings an ordinary current level in behind the transfer effect, then marks it.
    Engine::Routine RevealCurrentCell();
    void OnMapScrolled();

    std::vector<DungeonLevelCell*> levelCells_;
    DungeonLevelCell* currentCell_ = nullptr;
    int currentChapterId_ = -1;
    int currentPower_ = -1;
    DungeonLevelSelectSignal selectSignal_;
    // The map's scroll, taken from the template (none: the map jumps).
    Engine::Ref<Engine::TweenPosition> mapContainerTween_;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles_;
    Engine::RoutineHandle reveal_;
    int menuOpenListener_ = 0;
    Engine::ListenerId scenarioListener_ = 0;
    // The pending delayed release of the map picture (0: none).
    int _time = 0;
};

// The chapter-pass window (menu 25): plays its effect, clears the campaign's
// chapter-pass flag and a second later releases the lord level-up window that the
// campaign held back, then hides itself.
class DungeonChapterPassPanel : public Engine::CloneableComponent<DungeonChapterPassPanel, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonChapterPass);
    static constexpr int kLevelUpMenu = static_cast<int>(UI::MenuType::LevelUpView);
    static constexpr float kCloseDelaySeconds = 1.0f;

    DungeonChapterPassPanel() = default;
    DungeonChapterPassPanel(const DungeonChapterPassPanel& other) : CloneableComponent(other) {}

    void ShowPass();
    void onDungeonChapterPass();
    std::string_view TypeName() const override { return "DungeonChapterPassPanel"; }

protected:
    void Awake() override;

private:
    // Bumped on every show and hide, so a delayed close of an earlier show does nothing.
    int showSerial_ = 0;
};

} // namespace Vek::Module::Dungeon
