/*
 * Keeps the war's tasks in three lists, one per quest type, and updates them from four server
 * packets. Initialize must run first, as each quest word needs its configuration row to become a
 * task. The full list rebuilds the lists, a change updates or adds one task, a take reply collects
 * the claimed tasks, and a brief makes the decree due. The handlers then tell the screens through
 * hooks, while city markers, messages and the decree go out through the optional ports.
 */
#include "nationwar/tasks/NWTaskModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "nationwar/tables/NationWarTables.h"
#include "nationwar/union/NWUnionService.h"
#include "net/PacketManager.h"
#include "proto/C_NationWar_QuestTake_0x820.h"
#include "proto/C_NationWar_Quests_0x805.h"
#include "proto/S_NationWar_QuestBrief_0x80A.h"
#include "proto/S_NationWar_QuestChange_0x808.h"
#include "proto/S_NationWar_QuestTake_0x820.h"
#include "proto/S_NationWar_Quests_0x805.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;
using State = NWTaskVO::NationWarState;

TaskPtr FirstOf(const std::vector<TaskPtr>& list, std::int32_t id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const TaskPtr& t) { return t->id() == id; });
    return found == list.end() ? nullptr : *found;
}

// Differs from FirstOf only when a list holds an id twice, which can happen because
// OnNationWarInfo appends without looking for duplicates.
TaskPtr LastOf(const std::vector<TaskPtr>& list, std::int32_t id) {
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [id](const TaskPtr& t) { return t->id() == id; });
    return found == list.rend() ? nullptr : *found;
}

// State first (claimable ones on top), then the row id in the given direction.
void SortByState(std::vector<TaskPtr>& list, bool idDescending) {
    // Equal states with ids 3 and 7 give 7, 3 when descending and 3, 7 when ascending. The sort is
    // stable, so two tasks with the same state and id keep their order.
    std::stable_sort(list.begin(), list.end(), [idDescending](const TaskPtr& a, const TaskPtr& b) {
        if (a->state != b->state) return a->state < b->state;
        return idDescending ? a->id() > b->id() : a->id() < b->id();
    });
}

} // namespace

// The configuration and packet managers are kept as plain pointers, so they must outlive this
// model; Cleanup still calls the packet manager.
void NWTaskModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<NWUnionService>()) unionService = found;
}

void NWTaskModel::Initialize() {
    // A repeated Initialize first undoes the earlier one, so the callbacks are removed before they
    // are added again.
    if (status_ != Core::InitState::None) Cleanup();
    if (configManager)
        if (auto table = configManager->GetConfig<std::int32_t, PB::NationWarTaskConfig>()) {
            // AddConifg keeps the addresses of these rows, so taskTable_ holds on to the table for
            // as long as the map points into it.
            table->Each([this](const PB::NationWarTaskConfig& row) { AddConifg(row); });
            taskTable_ = std::move(table);
        }
    if (packetManager) {
        packetManager->AddCallback<PB::S_NationWar_Quests_0x805>(
            this, [this](const PB::S_NationWar_Quests_0x805& m) { OnNationWarInfo(m); });
        packetManager->AddCallback<PB::S_NationWar_QuestChange_0x808>(
            this, [this](const PB::S_NationWar_QuestChange_0x808& m) { OnNationWarTaskChange(m); });
        packetManager->AddCallback<PB::S_NationWar_QuestTake_0x820>(
            this, [this](const PB::S_NationWar_QuestTake_0x820& m) { OnNationWarQuestTake(m); });
        packetManager->AddCallback<PB::S_NationWar_QuestBrief_0x80A>(
            this, [this](const PB::S_NationWar_QuestBrief_0x80A& m) { OnQuestBrief(m); });
    }
    status_ = Core::InitState::Inited;
}

void NWTaskModel::Cleanup() {
    // The map goes before the table, so it does not point at rows that may have been released.
    taskConfigs_.clear();
    taskTable_.reset();
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_NationWar_Quests_0x805>(this);
        packetManager->RemoveCallback<PB::S_NationWar_QuestChange_0x808>(this);
        packetManager->RemoveCallback<PB::S_NationWar_QuestTake_0x820>(this);
        packetManager->RemoveCallback<PB::S_NationWar_QuestBrief_0x80A>(this);
    }
    status_ = Core::InitState::None;
}

void NWTaskModel::AddConifg(const PB::NationWarTaskConfig& row) { taskConfigs_[row.id()] = &row; }

const PB::NationWarTaskConfig* NWTaskModel::Row(std::int32_t id) const {
    const auto found = taskConfigs_.find(id);
    return found == taskConfigs_.end() ? nullptr : found->second;
}

// Without a union service the task is made with war type 0.
TaskPtr NWTaskModel::Make(const PB::NationWarTaskConfig& row) const {
    return std::make_shared<NWTaskVO>(row, unionService ? unionService->GetNWType() : 0);
}

// Gives null for a quest type outside the three lists; callers must check, and such tasks are not
// kept.
std::vector<TaskPtr>* NWTaskModel::List(std::int32_t questType) {
    switch (questType) {
        case NWTaskVO::kNational:
            return &nationlList_;
        case NWTaskVO::kPersonal:
            return &myselfList_;
        case NWTaskVO::kEvent:
            return &evtList_;
        default:
            return nullptr;
    }
}

void NWTaskModel::SendNationWarAllQuestTask() {
    if (packetManager) packetManager->Session().Proto(PB::C_NationWar_Quests_0x805{}).Wait({0x805}).Exec();
}

void NWTaskModel::SendNationWarQuestTask(std::uint32_t questId) {
    if (!packetManager) return;
    PB::C_NationWar_QuestTake_0x820 request;
    request.questId = questId;
    packetManager->Session().Proto(request).Wait({0x820}).Exec();
}

void NWTaskModel::ShowNationWarTask() {
    // Set before the request, so that the reply finds it: OnNationWarInfo then calls ShowCity,
    // which clears it again. A full list that arrives without it leaves ShowCity out.
    isNationWarOpen_ = true;
    SendNationWarAllQuestTask();
}

// A missing worldOpen port counts as no world, while a missing warOver port counts as a war still
// going on.
bool NWTaskModel::WorldRunning() const {
    return ports.worldOpen && ports.worldOpen() && !(ports.warOver && ports.warOver());
}

// Tasks of other types, a stopped world or a missing port make this do nothing, so callers need
// not check first.
void NWTaskModel::ShowOrHideCity(const NWTaskVO& task, bool open) {
    if (task.type() != NWTaskVO::kNational || !WorldRunning() || !ports.showTaskOnCity) return;
    ports.showTaskOnCity(task.cityid(), open);
}

void NWTaskModel::OnNationWarInfo(const PB::S_NationWar_Quests_0x805& message) {
    // Indexes restart at 0 and follow the order of the message. A word without a row takes no
    // index: a known, an unknown and a known id give 0 and 1.
    taskIndex_ = 0;
    nationlList_.clear();
    myselfList_.clear();
    evtList_.clear();
    for (const std::uint32_t word : message.quests) {
        const QuestWord decoded = QuestWord::Decode(word);
        const PB::NationWarTaskConfig* row = Row(decoded.id);
        if (!row) {
            Core::Debugger::LogError("Task config == null  Questid = " + std::to_string(decoded.id));
            continue;
        }
        TaskPtr task = Make(*row);
        task->taskIndex = taskIndex_;
        task->ParseTaskVO(decoded);
        // Keeps the step the task had when the full list arrived; later ParseTaskVO calls in this
        // model do not copy it again.
        task->initStep = task->step;
        if (std::vector<TaskPtr>* list = List(row->questType())) {
            list->push_back(task);
            if (task->type() == NWTaskVO::kNational && task->state != State::unfinished)
                ShowOrHideCity(*task, false);
        }
        ++taskIndex_;
    }
    // Sorting comes before the dispatch, so listeners find the lists in display order.
    RankSort();
    if (isNationWarOpen_) ShowCity();
    NationWarTaskRefersh.Dispatch();
    CheckTaskSuccess();
    // The brief may have come before the list or before the world was running; a decree still due
    // gets another try here.
    OpenImperialDecree();
}

void NWTaskModel::OnNationWarTaskChange(const PB::S_NationWar_QuestChange_0x808& message) {
    const std::int32_t id = QuestWord::Decode(message.quest).id;
    const PB::NationWarTaskConfig* row = Row(id);
    if (!row) {
        Core::Debugger::LogWarning("NationWarTaskConfig[NationWar_quest]: Task config == null  Questid = " +
                                   std::to_string(id));
        return;
    }
    // Tasks are filed by their row's quest type, so an id found here is in the list that ChangeVO
    // searches.
    const bool known = FirstOf(nationlList_, id) || FirstOf(myselfList_, id) || FirstOf(evtList_, id);
    if (known)
        ChangeVO(message.quest);
    else
        AddQuest(message.quest);
    RankSort();
    NationStateChange.Dispatch(row->questType());
    CheckTaskSuccess();
}

void NWTaskModel::AddQuest(std::uint32_t word) {
    const QuestWord decoded = QuestWord::Decode(word);
    const PB::NationWarTaskConfig* row = Row(decoded.id);
    if (!row) {
        Core::Debugger::Log("NationWarTask Config = null  QueseID = " + std::to_string(decoded.id));
        return;
    }
    // After a full list of three tasks with indexes 0 to 2 the counter stands at 3, so the first
    // added task gets 4. The gap does no harm, as RefershRankID only compares indexes.
    ++taskIndex_;
    TaskPtr task = Make(*row);
    task->taskIndex = taskIndex_;
    task->ParseTaskVO(decoded);
    std::vector<TaskPtr>* list = List(row->questType());
    if (!list) return;
    list->push_back(task);
    if (task->state != State::unfinished) ShowOrHideCity(*task, false);
}

TaskPtr NWTaskModel::ChangeVO(std::uint32_t word) {
    const QuestWord decoded = QuestWord::Decode(word);
    const PB::NationWarTaskConfig* row = Row(decoded.id);
    if (!row) {
        Core::Debugger::LogError("Task config == null  Questid = " + std::to_string(decoded.id));
        return nullptr;
    }
    const std::vector<TaskPtr>* list = List(row->questType());
    TaskPtr task = list ? FirstOf(*list, decoded.id) : nullptr;
    if (!task) return nullptr;
    // The new state is parsed before Change is raised, so listeners read current values. The city
    // marker then follows the state: shown while unfinished, hidden otherwise.
    task->ParseTaskVO(decoded);
    task->Change.Dispatch();
    if (task->type() == NWTaskVO::kNational) ShowOrHideCity(*task, task->state == State::unfinished);
    return task;
}

void NWTaskModel::OnNationWarQuestTake(const PB::S_NationWar_QuestTake_0x820& message) {
    if (message.result == kTakeAlready) {
        if (ports.sysmsg) ports.sysmsg(kTakenMessage);
    } else if (message.result == kTakeDone) {
        // receivedVos_ holds the tasks of the latest successful reply only, and is filled before
        // the result hook is raised so that listeners can read it.
        receivedVos_.clear();
        for (const std::uint32_t word : message.quest) {
            // Updates the stored task first; the pointer collected below is to the same shared
            // object and so carries the new state.
            ChangeVO(word);
            const std::int32_t id = QuestWord::Decode(word).id;
            const PB::NationWarTaskConfig* row = Row(id);
            if (!row) continue;
            TaskPtr task;
            if (row->questType() == NWTaskVO::kNational) {
                task = LastOf(nationlList_, id);
                if (task) ShowOrHideCity(*task, false);
            } else if (const std::vector<TaskPtr>* list = List(row->questType())) {
                task = FirstOf(*list, id);
            }
            if (task) receivedVos_.push_back(std::move(task));
        }
        NationWarTaskBackResult.Dispatch();
    }
    CheckTaskSuccess();
}

void NWTaskModel::OnQuestBrief(const PB::S_NationWar_QuestBrief_0x80A& message) {
    // Marks a decree as due. The mark is cleared only once OpenImperialDecree gets past its
    // checks, so a brief that comes while the world is not running is kept for a later try.
    onesLoade_ = true;
    taskTime_ = static_cast<std::int32_t>(message.stage);
    OpenImperialDecree();
}

void NWTaskModel::CheckTaskSuccess() {
    bool claimable = false;
    // One task in the running state, in whichever list, is enough. The hook is raised with the
    // result even when it has not changed.
    for (const auto* list : {&nationlList_, &myselfList_, &evtList_})
        for (const TaskPtr& task : *list) claimable = claimable || task->state == State::running;
    isExist_ = claimable;
    judgeRedpoint.Dispatch(claimable);
}

void NWTaskModel::RankSort() {
    SortByState(nationlList_, true);
    SortByState(myselfList_, true);
    SortByState(evtList_, false);
}

// Puts the newest task first for choosing cities and orders. This is not the display order, so
// GetWarIDQuest restores that with RankSort afterwards.
void NWTaskModel::RefershRankID() {
    std::stable_sort(nationlList_.begin(), nationlList_.end(),
                     [](const TaskPtr& a, const TaskPtr& b) { return a->taskIndex > b->taskIndex; });
}

void NWTaskModel::ShowCity() {
    isNationWarOpen_ = false;
    RefershRankID();
    // Asks only whether the world is open; unlike ShowOrHideCity, this path does not look at
    // warOver.
    const bool mapUp = ports.worldOpen && ports.worldOpen();
    // With more than four tasks the list stays newest first for the decree.
    if (nationlList_.size() > kMarkedCities) {
        // A task that is no longer unfinished still uses up its place: with six tasks of which the
        // second newest is done, three cities are marked and the fifth task does not move up.
        for (std::size_t i = 0; i < kMarkedCities; ++i)
            if (mapUp && nationlList_[i]->state == State::unfinished && ports.showTaskOnCity)
                ports.showTaskOnCity(nationlList_[i]->cityid(), true);
        return;
    }
    for (const TaskPtr& task : nationlList_)
        if (mapUp && task->state == State::unfinished && ports.showTaskOnCity)
            ports.showTaskOnCity(task->cityid(), true);
    RankSort();
}

// Picks the newest unfinished national tasks, up to kDecreeOrders, and marks their cities on the
// way, so it is more than a query. Indexes 5 unfinished, 4 done and 3 unfinished give 5, 3. The
// tasks are shared with the list, so later changes show in the result too.
std::vector<TaskPtr> NWTaskModel::GetWarIDQuest() {
    RefershRankID();
    std::vector<TaskPtr> decree;
    for (const TaskPtr& task : nationlList_) {
        if (decree.size() == kDecreeOrders) break;
        if (task->state != State::unfinished) continue;
        decree.push_back(task);
        ShowOrHideCity(*task, true);
    }
    // The result is already collected, so sorting the list back does not disturb its newest-first
    // order.
    RankSort();
    return decree;
}

void NWTaskModel::OpenImperialDecree() {
    // Both must hold: a brief waiting to be shown and a running world. OnNationWarInfo and
    // OnQuestBrief both call this, so the two packets may come in either order.
    if (!onesLoade_ || !WorldRunning()) return;
    const std::vector<TaskPtr> decree = GetWarIDQuest();
    if (ports.openDecree) ports.openDecree(decree, std::to_string(taskTime_));
    // Each brief opens the decree at most once; a later full list does not open it again until
    // another brief arrives.
    onesLoade_ = false;
}

void NWTaskModel::DeleTaskVO(std::int32_t id) {
    for (auto* list : {&myselfList_, &nationlList_, &evtList_}) {
        const auto found =
            std::find_if(list->begin(), list->end(), [id](const TaskPtr& t) { return t->id() == id; });
        if (found == list->end()) continue;
        // Only a task in the receive state is erased. The search ends at the first list holding
        // the id, whether or not the task was erased, and returning at once means the iterator is
        // not used after the erase.
        if ((*found)->state == State::receive) list->erase(found);
        return;
    }
}

} // namespace Vek::Module::NationWar
