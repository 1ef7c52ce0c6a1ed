#pragma once
// The guild war as the client knows it: the phase, the two guilds and their scores,
// the 32 camps with their defenders, the deployment maps, the cards and buffs, the
// rewards collected, and the phase count-down. The guild-war service is its only
// writer of server data; the map derives the attack paths into its lists.

#include "activities/schedule/ActControlConfig.h"
#include "core/Hook.h"
#include "core/TimeManager.h"
#include "guild/war/model/GWRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
class S_Guild_Info_0x481;
} // namespace Vek::Core::PB

namespace Vek::Module::GuildWar {

// The war phases of the guild status word's low 4 bits.
enum WarState { NoWar = 0, SignUpOpen = 1, SignedUp = 2, Deploying = 3, Battle = 4, Ended = 5 };

class GWModel {
public:
    GWModel() = default;
    GWModel(const GWModel&) = delete;
    GWModel& operator=(const GWModel&) = delete;
    ~GWModel();

    bool isInGuildWar = false;
    std::string noticeText;
    bool isOpenNotice = false;
    int honor = 0;
    int currentCardId = -1;
    std::vector<int> buildList;
    std::array<int, 6> buffArray{};
    int raidId = 0;
    int raidBuffNum = 0;
    int eyeBuffNum = 0;
    std::vector<GWCardVO> cardList;
    std::uint32_t myJob = 0;
    int myFrontCityId = 0;
    int myRearCityId = 0;
    int side = 0;
    int winStatus = 0;
    int enemyFaction = 0;
    std::string myGuild;
    std::string enemyGuild;
    int guildState = 0;
    int laveKillNum = 0;
    int attackStatus = 0;
    bool isMole = false;
    bool signUp = false;
    int redScore = 0;
    int blueScore = 0;
    int lavelAttackCount = 0;
    int revertPlayerId = 0;
    bool isOurGuild = true;
    int level = 0;
    std::map<int, GWDeployVO> frontDic;
    std::map<int, GWDeployVO> rearDic;
    std::map<int, std::shared_ptr<GWCampVO>> redCampDic;
    std::map<int, std::shared_ptr<GWCampVO>> BlueCampDic;
    std::map<int, std::vector<std::shared_ptr<Core::PB::CommonPlayerInfo>>> replayDic;
    int resultReward = 0;
    std::vector<int> rewardList;
    std::vector<int> allowAttackList;
    std::vector<int> alreadyGetList;
    std::vector<int> failList;
    std::vector<int> canRaidList;
    std::vector<int> alreadyRaidList;
    const Activity::ActControlConfig* readyActConfigA = nullptr;
    const Activity::ActControlConfig* readyActConfigB = nullptr;
    const Activity::ActControlConfig* battleActConfig = nullptr;
    int seconds = 0;
    int totalSeconds = 0;
    int lave_time = 0;
    // Told the remaining seconds on every count-down tick (the war screen's bar).
    std::function<void(std::uint32_t)> onSecond;

    // The server's date and time (weekday and hour of the phase rows), and the
    // per-second counter the count-down runs on (null once the time manager is gone);
    // both set by the wiring or a test.
    Core::Hook<Core::DateTime()> serverNow{"GWModel.serverNow"};
    Core::Hook<Engine::Signal<std::uint32_t>*()> counter{"GWModel.counter"};

    bool isSelfCity(int id) const;
    // The opponent's guild as the screens show it: `enemyGuild` is its server's name and
    // its guild's name joined by "%", shown joined by "."; a name without a server (or
    // without the separator) stands alone.
    std::string EnemyGuildShown() const;
    bool OnOurCityReward(const GWCampVO& vo) const;
    bool OnOurGRP(int guildSide) const;
    void CalRewardAndFailList(int currentId, int aliveNum, const GWConfig* config);
    static bool IsPlayerInGuild(const Core::PB::S_Guild_Info_0x481& selfGuild, std::uint32_t playerId);

    // The camp record of a camp id 1 to 32, null when absent.
    GWCampVO* Camp(int campId) const;

    void calculateTime();
    void onTimeDown(std::uint32_t delta);
    // Puts onTimeDown on the per-second counter (once) or takes it off.
    void AttachCountdown();
    void DetachCountdown();
    bool CountdownAttached() const { return counterHook_ != 0; }

private:
    Engine::ListenerId counterHook_ = 0;
};

bool Contains(const std::vector<int>& list, int value);
// Appends unless present.
void AddOnce(std::vector<int>& list, int value);

} // namespace Vek::Module::GuildWar
