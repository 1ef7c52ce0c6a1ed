/*
 * Answers questions about the cities and rewards of a guild war and runs its countdown. Cities 1
 * to 16 belong to side 0 and 17 to 32 to side 1, and the two camp dictionaries are split the same
 * way. guildState decides when rewards are due and also which schedule calculateTime turns into
 * lave_time. Once attached, a tick signal lowers that value through onTimeDown, which reports it
 * through onSecond.
 */
#include "guild/war/model/GWModel.h"

#include "core/Debugger.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Guild_Info_0x481.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Vek::Module::GuildWar {
namespace {

constexpr int kSecondsPerDay = 86400;

// The hour before the first ":" of an opening time, 0 when there is none.
int OpeningHour(const std::string& openTime) {
    // Keeps its 0 when the text does not start with a digit; "20:00" gives 20.
    int hour = 0;
    const std::size_t colon = openTime.find(':');
    const std::string_view digits(openTime.data(), colon == std::string::npos ? openTime.size() : colon);
    std::from_chars(digits.data(), digits.data() + digits.size(), hour);
    return hour;
}

// The first valid weekday of a row's comma-separated list, -1 when it has none.
int FirstWeekday(const Activity::ActControlConfig& row) {
    const std::string& days = row.validWeekDay();
    std::size_t start = 0;
    while (start < days.size()) {
        const std::size_t comma = days.find(',', start);
        const std::size_t end = comma == std::string::npos ? days.size() : comma;
        int day = -1;
        const auto [ptr, error] = std::from_chars(days.data() + start, days.data() + end, day);
        // An entry counts only if all of it is a number from 0 to 6: in "9,3,5" the 9 is passed
        // over and 3 is returned. The order of the text decides, not the smallest day.
        if (error == std::errc() && ptr == days.data() + end && day >= 0 && day <= 6) return day;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return -1;
}

} // namespace

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

// The tick listener captures this, so it must not outlive the model.
GWModel::~GWModel() { DetachCountdown(); }

bool GWModel::isSelfCity(int id) const {
    if (side == 0) return id >= 1 && id <= 16;
    return side == 1 && id >= 17 && id <= 32;
}

std::string GWModel::EnemyGuildShown() const {
    // "12%Wolves" becomes "12.Wolves" and "%Wolves" becomes "Wolves"; a name without the sign is
    // returned whole.
    const std::size_t cut = enemyGuild.find('%');
    if (cut == std::string::npos) return enemyGuild;
    const std::string server = enemyGuild.substr(0, cut), name = enemyGuild.substr(cut + 1);
    return server.empty() ? name : server + "." + name;
}

// A reward is open for a camp that still has someone alive when the war has ended, has a reward
// configured and is not yet in alreadyGetList. The camp's side is not looked at here.
bool GWModel::OnOurCityReward(const GWCampVO& vo) const {
    return guildState == Ended && vo.aliveNum > 0 && vo.config && vo.config->reward &&
           !Contains(alreadyGetList, vo.campId);
}

bool GWModel::OnOurGRP(int guildSide) const {
    if (guildState != Ended || (guildSide != 0 && guildSide != 1)) return false;
    const auto& camps = guildSide == 0 ? redCampDic : BlueCampDic;
    return std::any_of(camps.begin(), camps.end(),
                       [this](const auto& entry) { return entry.second && OnOurCityReward(*entry.second); });
}

// An enemy city pays as soon as it has fallen, even during battle, while an own city pays only if
// it still stands at the end. For side 0 in battle, city 20 with aliveNum 0 enters both lists, and
// city 5 with aliveNum 3 enters neither until the state is Ended. Entries are only added here, and
// AddOnce keeps repeated calls from duplicating them.
void GWModel::CalRewardAndFailList(int currentId, int aliveNum, const GWConfig* config) {
    const bool ownSide = isSelfCity(currentId);
    const bool due = config && config->reward &&
                     (((guildState == Battle || guildState == Ended) && !ownSide && aliveNum <= 0) ||
                      (guildState == Ended && ownSide && aliveNum >= 1));
    if (due) AddOnce(rewardList, currentId);
    if (aliveNum <= 0) AddOnce(failList, currentId);
}

bool GWModel::IsPlayerInGuild(const Core::PB::S_Guild_Info_0x481& selfGuild, std::uint32_t playerId) {
    return std::any_of(
        selfGuild.players.begin(), selfGuild.players.end(),
        [playerId](const Core::PB::CommonPlayerInfo& member) { return member.userId == playerId; });
}

// Gives null for an id the dictionary does not hold, so callers must check the result.
GWCampVO* GWModel::Camp(int campId) const {
    const auto& camps = campId <= 16 ? redCampDic : BlueCampDic;
    const auto it = camps.find(campId);
    return it == camps.end() ? nullptr : it->second.get();
}

// totalSeconds and seconds are members, so on a day the schedule does not name they keep their
// earlier values. A missing config returns early and leaves lave_time as it was.
void GWModel::calculateTime() {
    const Core::DateTime now = serverNow ? serverNow() : Core::DateTime{};
    const auto day = std::chrono::floor<std::chrono::days>(now);
    // Sunday counts as 0 here, and the configured weekdays are compared in the same numbering.
    const int weekday = static_cast<int>(std::chrono::weekday(day).c_encoding());
    const std::chrono::hh_mm_ss clock(now - day);
    const int hour = static_cast<int>(clock.hours().count());
    const int minuteAndSecond = static_cast<int>(clock.minutes().count() * 60 + clock.seconds().count());
    if (guildState == Battle) {
        if (!battleActConfig) {
            Core::Debugger::LogWarning("_battleActConfig == null");
            return;
        }
        if (weekday == FirstWeekday(*battleActConfig)) {
            totalSeconds = battleActConfig->durationMinutes() * 60;
            // For a battle of 120 minutes opening at 20:00, the time 20:30:15 gives 0 * 3600 +
            // 1815 seconds elapsed out of 7200, which leaves 5385.
            seconds = (hour - OpeningHour(battleActConfig->openTimeStr())) * 3600 + minuteAndSecond;
        }
    } else if (guildState == Deploying) {
        if (!readyActConfigA || !readyActConfigB) {
            Core::Debugger::LogWarning("_readyActConfig == null");
            return;
        }
        // Both deployment configs share one span of a day, and on the second one's weekday the
        // first one's duration is added as already elapsed. With A lasting 300 minutes and B
        // opening at 0:00, the time 1:00 gives 18000 + 3600 = 21600 elapsed and 64800 left.
        totalSeconds = kSecondsPerDay;
        if (weekday == FirstWeekday(*readyActConfigA))
            seconds = (hour - OpeningHour(readyActConfigA->openTimeStr())) * 3600 + minuteAndSecond;
        else if (weekday == FirstWeekday(*readyActConfigB))
            seconds = readyActConfigA->durationMinutes() * 60 +
                      (hour - OpeningHour(readyActConfigB->openTimeStr())) * 3600 + minuteAndSecond;
    }
    lave_time = std::max(totalSeconds - seconds, 0);
    if (lave_time < 1) lave_time = 0;
}

void GWModel::onTimeDown(std::uint32_t delta) {
    // Compared before subtracting so that a large tick stops at 0: 5 left and a delta of 7 gives 0
    // and detaches. A delta of exactly 5 also reaches 0, but the listener then stays until the
    // next tick above 0.
    if (static_cast<std::uint32_t>(std::max(lave_time, 0)) < delta) {
        lave_time = 0;
        DetachCountdown();
    } else {
        lave_time -= static_cast<int>(delta);
    }
    if (onSecond) onSecond(static_cast<std::uint32_t>(lave_time));
}

void GWModel::AttachCountdown() {
    Engine::Signal<std::uint32_t>* tick = counter ? counter() : nullptr;
    // A nonzero hook means a listener is already in place; a second one would run the time down
    // twice as fast.
    if (!tick || counterHook_ != 0) return;
    counterHook_ = tick->AddListener([this](std::uint32_t delta) { onTimeDown(delta); });
}

void GWModel::DetachCountdown() {
    if (counterHook_ == 0) return;
    // Without a signal there is nothing to remove from, and the hook is simply forgotten so that a
    // later attach can work.
    if (Engine::Signal<std::uint32_t>* tick = counter ? counter() : nullptr)
        tick->RemoveListener(counterHook_);
    counterHook_ = 0;
}

} // namespace Vek::Module::GuildWar
