#pragma once
// The siege replays window (menu 145): one side's battle reports a tab (tab 0 the
// robberies suffered, tab 1 those made), each with its opponent, outcome, age and loot,
// to share (menu 430) or to watch again.

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::NationWar {

class SiegeReplayCell : public Engine::CloneableComponent<SiegeReplayCell, UI::MView> {
public:
    static constexpr int kBattlePointText = 56, kColonText = 46;
    static constexpr int kShareMenu = 430, kShareMessage = 912;

    // The loot line of a report: texts and colour id by side, with the multiplied amount.
    struct Describe {
        int text = 0;
        std::uint32_t itemId = 0;
        std::int64_t amount = 0; // 0: no loot shown
        int colour = 0;
    };
    static Describe DescribeOf(const Battle::CommonReplayVO& report, int multiplier);

    SiegeReplayCell() = default;
    SiegeReplayCell(const SiegeReplayCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeReplayCell"; }

    const std::optional<Battle::CommonReplayVO>& source() const { return _replayVO; }
    void source(Battle::CommonReplayVO report);
    void UpdateView();
    void OnShareButtonClick();
    void OnPlayButtonClick();

protected:
    void Awake() override;

private:
    std::optional<Battle::CommonReplayVO> _replayVO;
};

// The rows of one side's reports: a copy of the row template per report, in order.
class SiegeReplayList : public Engine::CloneableComponent<SiegeReplayList> {
public:
    static constexpr float kRowHeight = 96.f;
    std::string_view TypeName() const override { return "SiegeReplayList"; }

    void SetData(const std::vector<Battle::CommonReplayVO>& reports);
    std::size_t Rows() const { return rows_; }

private:
    std::size_t rows_ = 0;
};

class SiegeReplayPanelView : public Engine::CloneableComponent<SiegeReplayPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 145, kTabs = 2;

    SiegeReplayPanelView() = default;
    SiegeReplayPanelView(const SiegeReplayPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeReplayPanelView"; }

    void UpdateView();
    void OnToggleHandler(int tab);
    int side() const { return _side; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Every opening (the window is kept between them): tab 0, and unread reports asked
    // for again with the mark cleared.
    void openPanel();

    int _side = 1;
    Engine::Subscription listListener_;
};

} // namespace Vek::Module::NationWar
