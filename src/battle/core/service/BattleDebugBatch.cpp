// The battle service's debug batch of player fights (battle type 28): the request's first
// value asks for that many headless fights one after another, each kept in a local replay
// file and counted, then summed up in one line. Nothing in the client registers it as a
// message handler; the developer tools call it.

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Battle_Request_0x210.h"

#include <chrono>
#include <ctime>

namespace Vek::Module::Battle {

namespace {

constexpr std::uint32_t kDebugPvP = 28;
constexpr double kBetweenBattles = 1.0;

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The local clock as day_hour_minute_second: a new replay file per second.
std::string ReplayFileName() {
    const std::tm local = LocalNow();
    return std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_hour) + "_" +
           std::to_string(local.tm_min) + "_" + std::to_string(local.tm_sec);
}

// Runs the batch on its own object, which it destroys when done.
class BattleBatchRunner : public Engine::Component {
public:
    Engine::Routine Run(BattleManager* manager,
                        std::shared_ptr<const Core::PB::S_Battle_Request_0x210> request, std::uint32_t count,
                        std::string selfName) {
        int wins = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::shared_ptr<BattleVO> battle = manager->CreatePvPBattle(request);
            battle->isQuickResult = true;
            battle->replay_file = ReplayFileName();
            if (request->randSeed != 0) {
                battle->bCustomSeed = true;
                battle->seed = static_cast<int>(request->randSeed);
            }
            Core::Debugger::Log("replay file: " + battle->replay_file +
                                "      battle seed: " + std::to_string(battle->seed));
            battle->Start();
            co_await Engine::WaitSeconds{kBetweenBattles};
            if (battle->resultVO.isWin) ++wins;
        }
        const std::string enemy =
            request->enemyPlayers.empty() ? "defender" : request->enemyPlayers.front().name();
        const int total = static_cast<int>(count);
        const std::tm local = LocalNow();
        Core::Debugger::Log(std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min) +
                            " battle : player " + selfName + " vs player " + enemy + " : win " +
                            std::to_string(wins) + " , lose " + std::to_string(total - wins) + " , total " +
                            std::to_string(total) + " , win rate " +
                            std::to_string(total > 0 ? wins * 100 / total : 0) + "% ");
        Engine::Object::Destroy(GetGameObject());
    }
};

} // namespace

void BattleManager::OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message) {
    if (message.battleSys != kDebugPvP) return;
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> request(
        static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(message).release()));
    if (!message.para.empty() && message.para.front() != 0) {
        const std::string self = !message.selfPlayers.empty() ? message.selfPlayers.front().name()
                                 : selfName                   ? selfName()
                                                              : std::string();
        auto* runner = Engine::GameObject::Create("BattleBatch")->AddComponent<BattleBatchRunner>();
        runner->StartRoutine(runner->Run(this, std::move(request), message.para.front(), self));
        return;
    }
    std::shared_ptr<BattleVO> battle = CreatePvPBattle(std::move(request));
    if (message.randSeed != 0) {
        Core::Debugger::LogWarning("battle seed: " + std::to_string(message.randSeed));
        battle->bCustomSeed = true;
        battle->seed = static_cast<int>(message.randSeed);
    }
    battle->Start();
}

} // namespace Vek::Module::Battle
