#pragma once
// The clash's replay window (menu 378): the robberies the player suffered and made, in
// two tabs, each row with the opponent, the outcome, its age and the resource won or
// lost, and the ways to watch or share the battle.

#include "engine/inject/Signal.h"
#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildCartReplayCell : public Engine::CloneableComponent<GuildCartReplayCell, UI::MView>,
                            public Widgets::ISource<GuildPldCartReplayVO> {
public:
    static constexpr int kBattlePointText = 56, kLoadText = 87;
    static constexpr int kKeptText = 75, kFailedText = 801, kWonText = 802, kLostText = 803;
    static constexpr int kShareMessage = 915, kShareMenu = 430;
    static constexpr const char* kFlagSprite = "T_CommonUI_SmallCountryFlag";

    GuildCartReplayCell() = default;
    GuildCartReplayCell(const GuildCartReplayCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildCartReplayCell"; }

    GuildPldViews* views = nullptr;

    const GuildPldCartReplayVO& source() const override { return _replayVO; }
    void source(const GuildPldCartReplayVO& value) override;
    void UpdateView();
    void OnPlayButtonClick();
    void OnShareBtnClick();

protected:
    void Awake() override;

private:
    GuildPldCartReplayVO _replayVO;
};

// The rows of one side's replays: one row per record, the template row "item" first and
// copies of it after, stacked by the grid; rows are reused and surplus ones hidden. The
// row showing record k is named "Row<k>".
class GuildCartReplayList
    : public Engine::CloneableComponent<GuildCartReplayList,
                                        Widgets::CommonList<GuildCartReplayCell, GuildPldCartReplayVO>> {
public:
    std::string_view TypeName() const override { return "GuildCartReplayList"; }

    // Shows the records at once (the list sets itself up first when it has not yet).
    void Show(std::vector<GuildPldCartReplayVO> records);

protected:
    void UpdateCells() override;
};

class GuildCartReplay : public Engine::CloneableComponent<GuildCartReplay, UI::Window> {
public:
    static constexpr int kMenuId = 378;
    static constexpr int kTabs = 2;

    GuildCartReplay() = default;
    GuildCartReplay(const GuildCartReplay& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildCartReplay"; }

    GuildPldViews* views = nullptr;
    int side = 1;

    void requestReport();
    void OnToggleHandler(int tab);
    void UpdateView();
    GuildCartReplayList* replayList() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription reportListener_;
};

} // namespace Vek::Module::GuildPlunder
