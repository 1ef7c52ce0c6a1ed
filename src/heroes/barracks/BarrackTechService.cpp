/*
 * Keeps the barracks technologies in step with the server and turns them into property bonuses.
 * Server messages and barracks upgrades change the records in model_; RefreshLevelRows then
 * matches each record to its config rows, and RebuildProps sums the current rows into _totalPorps.
 * The shared research time runs beside this: ApplyPool sets it, and a counter port drives
 * OnCountDown until it is used up. Initialize must run before any message arrives, and Cleanup
 * undoes its packet callbacks.
 */
#include "heroes/barracks/BarrackTechService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "net/PacketManager.h"
#include "player/props/CommonProps.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/C_Barracktech_Instant_0x162.h"
#include "proto/C_Barracktech_LevelUp_0x161.h"
#include "proto/S_Barracktech_Info_0x160.h"
#include "proto/S_Barracktech_InstantRes_0x162.h"
#include "proto/S_Barracktech_LevelUpRes_0x161.h"

#include <algorithm>
#include <string>

namespace Vek::Module::BarrackTech {

// The signals, the model and the totals exist from construction on, so they can be used before
// Initialize.
BarrackTechService::BarrackTechService()
    : initSignal(std::make_shared<BarrackTechInitSignal>()),
      voChangeSignal(std::make_shared<BarrackTechVOChangeSignal>()),
      model_(std::make_unique<BarrackTechModel>()),
      _totalPorps(std::make_shared<Props::PropList>()) {
    _totalPorps->name("BarrackTech");
}

BarrackTechService::~BarrackTechService() {
    if (status_ != Core::InitState::None) Cleanup();
    StopCountDown();
    // Cleared only if it still points here, so a newer service that has taken over the pointer
    // keeps it.
    if (instance == this) instance = nullptr;
}

void BarrackTechService::Initialize() {
    if (status_ != Core::InitState::None) Cleanup(); // never listen twice
    instance = this;
    if (commonProps) commonProps->Add(_totalPorps);
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Barracktech_Info_0x160>(
            this, [this](const auto& m) { onBarrackTechInfo(m); });
        packetManager->AddCallback<Core::PB::S_Barracktech_LevelUpRes_0x161>(
            this, [this](const auto& m) { onBarrackTechLevelUpRes(m); });
        packetManager->AddCallback<Core::PB::S_Barracktech_InstantRes_0x162>(
            this, [this](const auto& m) { onBarrackTechInstantRes(m); });
    }
    status_ = Core::InitState::Inited;
}

void BarrackTechService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Barracktech_Info_0x160>(this);
        packetManager->RemoveCallback<Core::PB::S_Barracktech_LevelUpRes_0x161>(this);
        packetManager->RemoveCallback<Core::PB::S_Barracktech_InstantRes_0x162>(this);
    }
    // Dropping the sets makes the next lookup fetch them from the config manager again.
    infoConfigSet_.reset();
    levelConfigSet_.reset();
    status_ = Core::InitState::None;
}

// The counter stops before the model is replaced. The new model is empty, so record pointers
// handed out earlier and the OnTimeCount callback end with the old one.
void BarrackTechService::Logout() {
    StopCountDown();
    model_ = std::make_unique<BarrackTechModel>();
}

// Fetched on first use and then kept. The injected manager is preferred over the global one; with
// neither, the result is null and the next call tries again.
std::shared_ptr<InfoConfigSet> BarrackTechService::InfoConfigSet_() {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    if (!infoConfigSet_ && manager) infoConfigSet_ = manager->GetConfig<std::int32_t, InfoConfig>();
    return infoConfigSet_;
}

std::shared_ptr<LevelConfigSet> BarrackTechService::LevelConfigSet_() {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    if (!levelConfigSet_ && manager) levelConfigSet_ = manager->GetConfig<std::string, LevelConfig>();
    return levelConfigSet_;
}

// An unbound port reads as level 0.
int BarrackTechService::BarrackStructureLevel() const {
    return ports.barrackLevel ? ports.barrackLevel() : 0;
}

int BarrackTechService::CurrentMaxTimeCapacity() const {
    return ports.maxTimeCapacity ? ports.maxTimeCapacity() : 0;
}

int BarrackTechService::FirstConst(int id) {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    const auto table = manager ? manager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    return Core::ConstVars(table.get()).GetIntValue(id);
}

int BarrackTechService::SpeedUpUnitPrice() { return FirstConst(kUnitPriceConst); }
// The constant is in minutes and the pool in seconds: 5 gives 300.
int BarrackTechService::SpeedUpUnitTime() { return FirstConst(kUnitMinutesConst) * 60; }

// Every started unit is charged in full. With a unit of 300 seconds and a price of 10, 300 seconds
// left cost 10, while 301 give (301 + 299) / 300 = 2 units and cost 20. A unit below 1 returns 0,
// which also avoids dividing by zero.
int BarrackTechService::SpeedUpTotalPrice() {
    const std::uint32_t left = model_->leftTime;
    const int unit = SpeedUpUnitTime();
    if (left == 0 || unit < 1) return 0;
    const auto units = (left + static_cast<std::uint32_t>(unit) - 1) / static_cast<std::uint32_t>(unit);
    return SpeedUpUnitPrice() * static_cast<int>(units);
}

// The pointers lead into the model's list and hold only until it is rebuilt. The stable sort keeps
// table order among equal sort ids, and a record without a config row sorts as 0.
std::vector<BarrackTechVO*> BarrackTechService::ActiveBarrackTechVOList() {
    std::vector<BarrackTechVO*> active;
    for (BarrackTechVO& vo : model_->barrackTechVoDict)
        if (!vo.locked()) active.push_back(&vo);
    std::stable_sort(active.begin(), active.end(), [](const BarrackTechVO* a, const BarrackTechVO* b) {
        const int x = a->infoConfig ? a->infoConfig->sortId() : 0;
        const int y = b->infoConfig ? b->infoConfig->sortId() : 0;
        return x < y;
    });
    return active;
}

// The first unlocked technology whose current row names the formation decides. A result of 0 can
// mean either no match or a match still at level 0.
int BarrackTechService::GetFormationLevel(int formationId) const {
    for (const BarrackTechVO& vo : model_->barrackTechVoDict)
        if (!vo.locked() && vo.currentLevelConfig && vo.currentLevelConfig->formationId() == formationId)
            return static_cast<int>(vo.data->level);
    return 0;
}

// Null means there is no row, while an empty list means a row without usable properties. Handles
// that yield no property are left out.
std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>> BarrackTechService::PropsOf(
    const LevelConfig* row) {
    if (!row) return nullptr;
    auto props = std::make_unique<std::vector<std::shared_ptr<Props::Prop>>>();
    for (int handle : row->props)
        if (auto prop = Props::PropStatic::ToProp(handle)) props->push_back(std::move(prop));
    return props;
}

// Gives null for an unknown or locked technology, as the version for the next level does.
std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>>
BarrackTechService::GetBarrackTechVoCurrentPropList(int id) {
    const BarrackTechVO* vo = model_->Find(id);
    return vo && !vo->locked() ? PropsOf(vo->currentLevelConfig) : nullptr;
}

std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>> BarrackTechService::GetBarrackTechVoNextPropList(
    int id) {
    const BarrackTechVO* vo = model_->Find(id);
    return vo && !vo->locked() ? PropsOf(vo->nextLevelConfig) : nullptr;
}

// Only sends the request; the record changes when onBarrackTechLevelUpRes handles the answer.
void BarrackTechService::SendBarrackTechLevelUp(int id) {
    if (!packetManager) return;
    Core::PB::C_Barracktech_LevelUp_0x161 request;
    request.id = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x161}).Exec();
}

void BarrackTechService::SendBarrackTechInstant() {
    if (!packetManager) return;
    Core::PB::C_Barracktech_Instant_0x162 request;
    packetManager->Session().Proto(request).Wait({0x162}).Exec();
}

// Must follow every change to a record's data, as the two rows are not derived on demand. At level
// 3 they are the rows keyed for levels 3 and 4; a locked record has neither.
void BarrackTechService::RefreshLevelRows(BarrackTechVO& vo) {
    const auto levels = LevelConfigSet_();
    if (!levels || vo.locked()) {
        vo.currentLevelConfig = vo.nextLevelConfig = nullptr;
        return;
    }
    const int level = static_cast<int>(vo.data->level);
    vo.currentLevelConfig = (*levels)[LevelKey(vo.id, level)];
    vo.nextLevelConfig = (*levels)[LevelKey(vo.id, level + 1)];
}

// A negative handle means that no counter runs, so repeated calls are harmless.
void BarrackTechService::StopCountDown() {
    if (counterHandle_ >= 0 && ports.counter.remove) ports.counter.remove(counterHandle_);
    counterHandle_ = -1;
}

void BarrackTechService::StartCountDown() {
    // Removes a running counter first; two at once would use up the pool at double speed.
    StopCountDown();
    if (ports.counter.add) counterHandle_ = ports.counter.add([this](std::uint32_t s) { OnCountDown(s); });
}

// A field missing from the message counts as 0 or false, not as unchanged. The counter is
// restarted for any time left, and the busy signal goes out even when the state is the same as
// before.
void BarrackTechService::ApplyPool(bool hasTime, std::uint32_t leftTime, bool hasLeak, bool leak) {
    model_->leftTime = hasTime ? leftTime : 0;
    model_->isOverflow = hasLeak && leak;
    StopCountDown();
    if (model_->leftTime != 0) StartCountDown();
    BarrackTechSignal::barrackTechBusyChangeSignal.Dispatch(model_->leftTime != 0);
}

// Starts from an empty list, so nothing is counted twice. Locked records have no current row and
// add nothing, and NotifyChange is called once after the last property.
void BarrackTechService::RebuildProps() {
    _totalPorps->Clear();
    for (const BarrackTechVO& vo : model_->barrackTechVoDict) {
        if (!vo.currentLevelConfig) continue;
        for (int handle : vo.currentLevelConfig->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) _totalPorps->Add(prop, false);
    }
    _totalPorps->NotifyChange();
}

void BarrackTechService::LogPool(const char* where) {
    Core::Debugger::Log(std::string("BarrackTechService ") + where +
                        " model.leftTime : " + std::to_string(model_->leftTime) +
                        "   model.isOverflow : " + (model_->isOverflow ? "True" : "False") +
                        "   CurrentMaxTimeCapacity : " + std::to_string(CurrentMaxTimeCapacity()));
}

// Rebuilds the whole list from the config table, which sets its order. A row without a server
// entry stays locked, and an entry without a row is dropped. Earlier record pointers are no longer
// valid afterwards.
void BarrackTechService::onBarrackTechInfo(const Core::PB::S_Barracktech_Info_0x160& message) {
    model_->barrackTechVoDict.clear();
    if (const auto infos = InfoConfigSet_()) {
        for (const InfoConfig& row : infos->Values()) {
            BarrackTechVO vo;
            vo.id = row.id();
            // Points at the config row instead of copying it, so the record relies on the config
            // set staying alive.
            vo.infoConfig = &row;
            for (const auto& entry : message.btd)
                if (entry.id == static_cast<std::uint32_t>(row.id()))
                    vo.data = BarracktechData{entry.id, entry.level};
            RefreshLevelRows(vo);
            model_->barrackTechVoDict.push_back(vo);
        }
    }
    ApplyPool(message.leftTimeSpecified(), message.leftTime(), message.leakSpecified(), message.leak());
    initSignal->Dispatch();
    LogPool("onBarrackTechInfo");
    // Runs after initSignal, so that signal's listeners see the new records but still the earlier
    // totals.
    RebuildProps();
}

void BarrackTechService::onBarrackTechLevelUpRes(const Core::PB::S_Barracktech_LevelUpRes_0x161& message) {
    BarrackTechVO* vo = model_->Find(static_cast<int>(message.id));
    // A result can only raise a technology that is already open. Anything else is logged and
    // dropped before the pool or the signals are touched.
    if (!vo || vo->locked()) {
        Core::Debugger::LogWarning("BarrackTechService: level-up result for locked or unknown technology " +
                                   std::to_string(message.id) + " ignored");
        return;
    }
    vo->data->level = message.level;
    // The rows are matched to the new level before voChangeSignal hands the record to its
    // listeners.
    RefreshLevelRows(*vo);
    ApplyPool(message.leftTimeSpecified(), message.leftTime(), message.leakSpecified(), message.leak());
    voChangeSignal->Dispatch(vo);
    if (ports.closeMenu) ports.closeMenu(kUpLevelMenu);
    LogPool("onBarrackTechLevelUpRes");
    RebuildProps();
}

// Only result 0 empties the pool and ends the busy state; any other value is just logged. The
// technology levels stay as they are.
void BarrackTechService::onBarrackTechInstantRes(const Core::PB::S_Barracktech_InstantRes_0x162& message) {
    if (message.result == 0) {
        model_->leftTime = 0;
        model_->isOverflow = false;
        StopCountDown();
        BarrackTechSignal::barrackTechBusyChangeSignal.Dispatch(false);
    }
    Core::Debugger::Log("BarrackTechService onBarrackTechInstantRes result : " +
                        std::to_string(message.result));
}

// Opens locked technologies at level 0 once the barracks reach their required level, and never
// locks one again. One that needs level 5 stays locked at 4 and opens at 5. The signal and the
// totals follow even if nothing opened.
void BarrackTechService::onBarrackChange(int structureId) {
    if (structureId != kBarrackStructure) return;
    if (ports.barrackLevel) {
        const int level = ports.barrackLevel();
        for (BarrackTechVO& vo : model_->barrackTechVoDict) {
            if (!vo.locked() || !vo.infoConfig || vo.infoConfig->openBarrackLevel() > level) continue;
            vo.data = BarracktechData{static_cast<std::uint32_t>(vo.id), 0};
            RefreshLevelRows(vo);
        }
    }
    initSignal->Dispatch();
    RebuildProps();
}

void BarrackTechService::OnCountDown(std::uint32_t seconds) {
    // The end is noticed one step after the time reaches 0. With 2 seconds left and steps of 1,
    // the pool goes to 1, then 0, and the third step stops the counter and reports idle.
    if (model_->leftTime == 0) {
        StopCountDown();
        BarrackTechSignal::barrackTechBusyChangeSignal.Dispatch(false);
        return;
    }
    // The time is unsigned, so a step longer than the rest must end at 0: 3 minus 5 would wrap to
    // a huge value.
    model_->leftTime = seconds >= model_->leftTime ? 0 : model_->leftTime - seconds;
    // Compared in 64 bits because the time is unsigned and the capacity is a signed int. The
    // overflow mark goes only when the time falls below the capacity, not when it equals it.
    if (instance && static_cast<std::int64_t>(model_->leftTime) < CurrentMaxTimeCapacity())
        model_->isOverflow = false;
    if (model_->OnTimeCount) model_->OnTimeCount();
}

} // namespace Vek::Module::BarrackTech
