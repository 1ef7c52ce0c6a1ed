/*
 * Holds the clash's phase state and opens its screens. Opening a phase first sends the main bar
 * its panel number, then opens the phase's own screen, and marks the clash as not over.
 * RefreshGuild fills the member map that GetPlayer and ParseRank read, so it has to run before
 * rank records are parsed. The stage time is worked out from the clock on demand, while lave_time
 * is lowered by the caller's ticks.
 */
#include "guild/clash/model/GuildPldModel.h"

#include "engine/time/Time.h"
#include "proto/S_Guild_Info_0x481.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::GuildPlunder {

LocalClock DefaultClock() {
    return [] { return Engine::Time::RealtimeSinceStartup(); };
}

void GuildPldModel::OpenPanel(int panel, int screen) {
    if (windows) {
        windows->OpenWith(GuildPldWindows::kMainUI, kChangeStatus, {panel});
        windows->Open(screen);
    }
    // Set even when no windows are attached, so the state does not depend on the screens.
    isOver = false;
}

void GuildPldModel::OpenBossPanel() { OpenPanel(kBossPanel, GuildPldWindows::kBoss); }
void GuildPldModel::OpenDeployPanel() { OpenPanel(kDeployPanel, GuildPldWindows::kReady); }
void GuildPldModel::OpenCartPanel() { OpenPanel(kCartPanel, GuildPldWindows::kCart); }

void GuildPldModel::OpenCartPanel(std::vector<std::pair<int, int>> items) {
    if (windows) {
        windows->OpenWith(GuildPldWindows::kMainUI, kChangeStatus, {kCartPanel});
        windows->OpenWith(GuildPldWindows::kCart, kShowLoot, {std::move(items)});
    }
    isOver = false;
}

void GuildPldModel::RefreshGuild(const Core::PB::S_Guild_Info_0x481* selfGuild, int job) {
    // Emptied before refilling, so members who have left the guild do not linger.
    selfGuildDic.clear();
    if (!selfGuild) return;
    selfGuildId = static_cast<int>(selfGuild->id());
    selfGuildName = selfGuild->name();
    selfGuildLevel = static_cast<int>(selfGuild->level());
    selfJob = job;
    for (const auto& member : selfGuild->players)
        selfGuildDic[member.userId] = CommonUI::CommonPlayer::ParsePlayerInfo(member, nullptr, false);
}

void GuildPldModel::ParseRank(std::uint32_t playerId, int value, std::uint32_t ver) {
    // An id outside the member map adds no record; a repeated id adds a second one, since nothing
    // is replaced here.
    if (auto member = GetPlayer(playerId)) rankVOs.push_back({std::move(member), value, ver, 0});
}

std::shared_ptr<CommonUI::CommonPlayer> GuildPldModel::GetPlayer(std::uint32_t id) const {
    const auto it = selfGuildDic.find(id);
    return it == selfGuildDic.end() ? nullptr : it->second;
}

// After StageTime(30), 12.5 seconds later this gives 17, and 45 seconds later it gives 1 rather
// than -15.
int GuildPldModel::StageTime() const {
    const double left = _stageTime - (clock() - timeStarup);
    return static_cast<int>(std::max(left, 1.0));
}

void GuildPldModel::StageTime(int seconds) {
    _stageTime = seconds;
    timeStarup = clock();
}

void GuildPldModel::onTimeDown(std::uint32_t delta) {
    // The comparison comes first because the values are unsigned: 3 less 5 would wrap to a huge
    // number instead of stopping at 0.
    lave_time = delta >= lave_time ? 0 : lave_time - delta;
    if (onSecond) onSecond(lave_time);
}

} // namespace Vek::Module::GuildPlunder
