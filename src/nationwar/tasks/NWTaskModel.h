#pragma once
// The player's nation-war tasks: national tasks against map cities, personal tasks with
// a target count and timed event tasks. Follows the server's task list, changes and claim
// replies, marks the cities of unfinished national tasks on the running map, keeps the
// claimable red point and opens the decree scroll with the newest national tasks when a
// task brief arrives.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "nationwar/tasks/NWTaskVO.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_NationWar_QuestBrief_0x80A;
class S_NationWar_QuestChange_0x808;
class S_NationWar_Quests_0x805;
class S_NationWar_QuestTake_0x820;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::NationWar {

class NWUnionService;

// What the model asks of the running map and the windows; the wiring fills them while
// the map exists, tests set their own. An unset port answers "no map".
struct NWTaskPorts {
    // The map's world object and its master exist.
    Core::Hook<bool()> worldOpen{"NWTaskPorts.worldOpen"};
    // The running war is over (only read while the world is open).
    Core::Hook<bool()> warOver{"NWTaskPorts.warOver"};
    Core::Hook<void(std::int32_t cityId, bool show)> showTaskOnCity{"NWTaskPorts.showTaskOnCity"};
    // Opens the decree scroll with its orders and the stage text.
    Core::Hook<void(const std::vector<TaskPtr>& quests, const std::string& stage)> openDecree{
        "NWTaskPorts.openDecree"};
    Core::Hook<void(int id)> sysmsg{"NWTaskPorts.sysmsg"};
};

class NWTaskModel final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.NWTaskModel";
    static constexpr int kTakenMessage = 524;
    static constexpr std::size_t kMarkedCities = 4, kDecreeOrders = 3;
    enum TakeResult : std::uint32_t { kTakeDone = 0, kTakeAlready = 3 };

    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<NWUnionService> unionService;
    NWTaskPorts ports;
    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    // Keeps a row by id; the row must outlive the model's tasks.
    void AddConifg(const Core::PB::NationWarTaskConfig& row);

    void SendNationWarAllQuestTask();
    void SendNationWarQuestTask(std::uint32_t questId);
    // The map's main screen shows: mark the task cities once the list arrives.
    void ShowNationWarTask();

    void OnNationWarInfo(const Core::PB::S_NationWar_Quests_0x805& message);
    void OnNationWarTaskChange(const Core::PB::S_NationWar_QuestChange_0x808& message);
    void OnNationWarQuestTake(const Core::PB::S_NationWar_QuestTake_0x820& message);
    void OnQuestBrief(const Core::PB::S_NationWar_QuestBrief_0x80A& message);

    void RankSort();
    void ShowCity();
    std::vector<TaskPtr> GetWarIDQuest();
    void OpenImperialDecree();
    void CheckTaskSuccess();
    void DeleTaskVO(std::int32_t id);

    // The list of a quest type, none for another type.
    std::vector<TaskPtr>* List(std::int32_t questType);
    const std::vector<TaskPtr>& nationlList() const { return nationlList_; }
    const std::vector<TaskPtr>& myselfList() const { return myselfList_; }
    const std::vector<TaskPtr>& evtList() const { return evtList_; }
    const std::vector<TaskPtr>& receivedVos() const { return receivedVos_; }
    bool isExist() const { return isExist_; }
    bool isNationWarOpen() const { return isNationWarOpen_; }

    Engine::Signal<bool> judgeRedpoint;
    Engine::Signal<> NationWarTaskBackResult;
    Engine::Signal<> NationWarTaskRefersh;
    Engine::Signal<std::int32_t> NationStateChange;

private:
    const Core::PB::NationWarTaskConfig* Row(std::int32_t id) const;
    TaskPtr Make(const Core::PB::NationWarTaskConfig& row) const;
    bool WorldRunning() const;
    void ShowOrHideCity(const NWTaskVO& task, bool open);
    void AddQuest(std::uint32_t word);
    TaskPtr ChangeVO(std::uint32_t word);
    void RefershRankID();

    std::shared_ptr<const void> taskTable_;
    std::map<std::int32_t, const Core::PB::NationWarTaskConfig*> taskConfigs_;
    std::vector<TaskPtr> nationlList_, myselfList_, evtList_, receivedVos_;
    std::int32_t taskIndex_ = 0;
    std::int32_t taskTime_ = 0;
    bool onesLoade_ = false;
    bool isNationWarOpen_ = false;
    bool isExist_ = false;
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::NationWar
