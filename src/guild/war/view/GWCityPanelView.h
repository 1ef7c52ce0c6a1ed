#pragma once
// The camp panel (menu 205): one camp's name, score, guard count, construction bonus and
// capture reward, a picture of its building, and four defender slots that page through
// the camp's positions. On the own half a slot leads to the defender window or, for an
// empty position in the deployment phase, to the deployment panel; on the enemy half to
// the defender window or, for a hidden defender, to the scouting card. The camp's battle
// reports open from here (menu 212).

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "guild/war/model/GWRecords.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GWPlayer;

class GWCityPanelView : public Engine::CloneableComponent<GWCityPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 205, kDeployMenu = 207, kPlayerMenu = 208, kReplayMenu = 212;
    static constexpr int kSlots = 4;
    static constexpr int kGuardText = 199, kScoreText = 114, kUnbuiltText = 200, kLevelText = 34;
    static constexpr int kEnemyRewardText = 202;
    static constexpr int kEmptyPositionMessage = 437, kScoutConfirm = 758;
    static constexpr int kScoutCard = 6;
    static constexpr double kSlotDelay = 0.25;
    // The building picture's place and size by the camp row's type.
    static constexpr std::array<std::array<int, 2>, 8> posArr{
        {{1, 1}, {-21, 33}, {-20, 31}, {-35, 35}, {-21, 26}, {-17, 34}, {-16, 29}, {-18, 25}}};
    static constexpr std::array<std::array<int, 2>, 8> sizeArr{
        {{1, 1}, {200, 160}, {200, 160}, {250, 160}, {250, 160}, {200, 150}, {200, 160}, {200, 160}}};

    GWCityPanelView() = default;
    GWCityPanelView(const GWCityPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWCityPanelView"; }

    GuildWarViews* views = nullptr;

    void setData(std::shared_ptr<GWCampVO> campVO);
    void onClickLeftPage();
    void onClickRightPage();
    void onClickPlayer(GWPlayer* slot);
    void onReplayClick();
    void onChange(int campId);
    void onDeploy(int playerId);

    GWPlayer* Slot(int i) const;
    const std::vector<std::shared_ptr<GWPlayerVO>>& list() const { return list_; }
    int deathNum() const { return deathNum_; }
    bool isLeft() const { return isLeft_; }
    int leng() const { return leng_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool OwnHalf() const;
    int Positions() const;
    void updateList();
    void initCampInfo();
    void updateGuard();
    void updateOurData();
    void ourPageData();
    void openEnemyPanel();
    void updateEnemyData();
    void updateData();
    void PageButtons(bool paged);
    void PlaySlots();
    Engine::Routine ShowSlots();

    std::shared_ptr<GWCampVO> vo_;
    int campId_ = 0;
    std::vector<std::shared_ptr<GWPlayerVO>> list_;
    // The opponent camp's records as its slots show them.
    std::vector<std::shared_ptr<GWPlayerVO>> playerVos;
    int deathNum_ = 0;
    int leng_ = 0;
    bool isLeft_ = true;
    bool destroyed_ = false;
    Engine::RoutineHandle slotRoutine_;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::GuildWar
