#pragma once
// The deployment panel (menu 207): in the deployment phase an officer fills an empty
// position of an own camp from the members who may be deployed, free members first and
// each group by battle points; a row's button places its member on the position.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Guild {
class GuildModel;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GWModel;

// One member of the deployment list.
struct GWDeployStatusVO {
    std::shared_ptr<CommonUI::CommonPlayer> player;
    int status = 0; // 0 free, 1 already deployed in this half of the map
    int currentPos = 0;
    int currentCampId = 0;
    int guardId = 0; // the camp where the member stands now, 0 when free
};

// The members of the own guild who may fill position `pos` of camp `id` (1 to 16):
// those whose grade above the job bits is 3 or more, free ones first, each group by
// battle points, highest first.
std::vector<GWDeployStatusVO> SortDeployCandidates(const Guild::GuildModel& guild, const GWModel& model,
                                                   int id, int pos);

class GWDeployCell : public Engine::CloneableComponent<GWDeployCell, UI::MView> {
public:
    static constexpr int kFreeText = 205;

    GWDeployCell() = default;
    GWDeployCell(const GWDeployCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWDeployCell"; }

    GuildWarViews* views = nullptr;

    void deployVO(GWDeployStatusVO vo);
    const GWDeployStatusVO& deployVO() const { return vo_; }
    void updateBtnState(int state);
    void calculateBtnState();
    void onClickDeploy();

protected:
    void Awake() override;

private:
    void setPlayData();
    GWDeployStatusVO vo_;
    bool hasRecord_ = false;
};

class GWDeployPanelView : public Engine::CloneableComponent<GWDeployPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 207;
    static constexpr float kRowTop = 130.f, kRowStep = 110.f, kRowX = 4.f;

    GWDeployPanelView() = default;
    GWDeployPanelView(const GWDeployPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWDeployPanelView"; }

    GuildWarViews* views = nullptr;
    // The guild model, whose members are the candidates.
    Guild::GuildModel* guideModel = nullptr;

    void setCampId(int id, int pos, bool isLight);
    void onDeploy(int playId);
    const std::vector<GWDeployCell*>& cellList() const { return cellList_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void sortCell();
    void addCell();
    int id_ = 0, pos_ = 0;
    bool destroyed_ = false;
    std::vector<GWDeployStatusVO> sortVos_;
    std::vector<GWDeployCell*> cellList_;
    Engine::Subscription deployListener_;
};

} // namespace Vek::Module::GuildWar
