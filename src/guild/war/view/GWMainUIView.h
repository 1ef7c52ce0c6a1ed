#pragma once
// The head-up bar over the camp map: the guild's banner, name, level and member count,
// the phase count-down, the player's honor and attack and kill counters, the active
// card buffs, the announcement button and the buttons between the view and the
// deployment mode.

#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <vector>

namespace Vek::Core::PB {
class S_Guild_InfoChange_0x484;
}

namespace Vek::Engine {
class UIPlayTween;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GuildWarMap;

// One active buff: its card's icon and, while touched, its description.
class GWBuffCell : public Engine::CloneableComponent<GWBuffCell, UI::MView> {
public:
    GWBuffCell() = default;
    GWBuffCell(const GWBuffCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWBuffCell"; }

    // Where the tip stands from the cell.
    static constexpr Engine::Vector3 kTipOffset{-155, 15, 0};

    GuildWarViews* views = nullptr;
    void id(int value);
    int id() const { return id_; }
    void updateCell();
    // The buff's tip shows while the icon is pressed.
    void onShowTip();
    void onHideTip();

protected:
    void Awake() override;

private:
    int id_ = 0;
};

class GWMainUIView : public Engine::CloneableComponent<GWMainUIView, UI::MView> {
public:
    static constexpr int kBuffIcons = 6;
    static constexpr int kReadyText = 210, kBattleText = 211, kEndedText = 212;
    static constexpr int kNoticeMenu = 211, kGuildMenu = 100, kCardMenu = 213;
    // The real-name check's action for the announcement.
    static constexpr int kRealNameNotice = 1;
    // How far the reports move in from a notched screen's left edge.
    static constexpr float kNotchShift = 60.f;

    GWMainUIView() = default;
    GWMainUIView(const GWMainUIView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWMainUIView"; }

    GuildWarViews* views = nullptr;
    GuildWarMap* guildWarMap = nullptr;
    std::vector<int> buffIdList;
    bool destroyed = false;
    bool hearingGuild = false;

    void initView();
    void updateGuildInfo();
    void updateCount();
    void updateBuffIcons();
    void updateTime(std::uint32_t remaining);
    void updateNotice(bool isTrue, bool isMyself);
    void UIModelChange();
    // "Deploy all" and "Withdraw all": for an officer in the ready phase's deployment mode.
    void ShowDeployAllButtons();
    void onWarNoticeClick();
    void onAdviceClick();
    // The announcement window once for a new announcement.
    void CheckNotice();
    // The guild's record changed (its level, experience or members): the guild block.
    void OnGuildInfoChange(const Core::PB::S_Guild_InfoChange_0x484& message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HearGuild(bool on);
    // The slide tweens of the deployment mode's two blocks, found among the bar's
    // play-tweens by their targets.
    Engine::UIPlayTween* enemyBtnPlayTween = nullptr;
    Engine::UIPlayTween* bottomPlayTween = nullptr;
};

} // namespace Vek::Module::GuildWar
