#pragma once
// The camp's battle reports (menu 212): one row per attack on the camp, who attacked
// whom and who won, with a replay button for the reports that have a replay. Opening
// asks the server for the reports after the last one held.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;
struct GWCampVO;

using GWReport = std::shared_ptr<Core::PB::CommonPlayerInfo>;

// One report row. A report is the attacker's record: bit 20 of its info word tells a
// win, bits 22-25 the attacked position, params2 the replay id (0: none).
class GWReplayCell : public Engine::CloneableComponent<GWReplayCell, UI::MView>,
                     public Widgets::ISource<GWReport> {
public:
    static constexpr int kDefenderSuffixText = 186;

    GWReplayCell() = default;
    GWReplayCell(const GWReplayCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWReplayCell"; }

    GuildWarViews* views = nullptr;

    void source(const GWReport& report) override { playerInfo_ = report; }
    const GWReport& source() const override { return playerInfo_; }
    void campVO(std::shared_ptr<GWCampVO> camp);
    void UpdateView();
    void OnPlayButtonClick();

    bool isWin() const { return isWin_; }
    int pos() const { return pos_; }
    std::uint64_t replayId() const { return replayId_; }

protected:
    void Awake() override;

private:
    GWReport playerInfo_;
    std::shared_ptr<GWCampVO> campVO_;
    int pos_ = 0;
    bool isWin_ = false;
    std::uint64_t replayId_ = 0;
};

// The rows of the report window: the template row first and copies of it after, stacked
// by the grid; surplus rows are hidden. Every row also shows the camp the reports are of.
class GWRepalyList
    : public Engine::CloneableComponent<GWRepalyList, Widgets::CommonList<GWReplayCell, GWReport>> {
public:
    std::string_view TypeName() const override { return "GWRepalyList"; }

    std::shared_ptr<GWCampVO> campVO;

    // Shows the reports of the camp at once (the list sets itself up first when it has not yet).
    void Show(std::vector<GWReport> reports, std::shared_ptr<GWCampVO> camp);

protected:
    void UpdateCells() override;
};

class GWReplayPanelView : public Engine::CloneableComponent<GWReplayPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 212;

    GWReplayPanelView() = default;
    GWReplayPanelView(const GWReplayPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWReplayPanelView"; }

    GuildWarViews* views = nullptr;

    void setData(std::shared_ptr<GWCampVO> vo);
    void UpdateView();
    GWRepalyList* replayList() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Opened();
    std::shared_ptr<GWCampVO> vo_;
    int campId_ = 0;
    Engine::Subscription replayListener_;
};

} // namespace Vek::Module::GuildWar
