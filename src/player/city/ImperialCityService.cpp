/*
 * Keeps the state of the player's home city and changes it on server messages, level and dungeon
 * signals and a tick each second. The server's structure list builds one record per structure, and
 * later replies, unlocks and bubbles change those records in place and raise signals that carry
 * them. The records run their timed steps on the service's own tick, which is driven by the
 * external one. Managers and signals have to be set before Initialize subscribes. Logout drops
 * only the login's data, while Cleanup also ends the subscriptions and releases the tables.
 */
#include "player/city/ImperialCityService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/FollowSignal.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/SolarTermTime.h"
#include "proto/C_Manor_Collect_0x153.h"
#include "proto/C_Manor_InstantUpLevel_0x154.h"
#include "proto/C_Manor_UpLevel_0x152.h"
#include "proto/ManorStructure.h"
#include "proto/S_Anniversary_Info_0x1035.h"
#include "proto/S_Manor_CollectRes_0x153.h"
#include "proto/S_Manor_Info_0x150.h"
#include "proto/S_Manor_InstantUpLevelRes_0x154.h"
#include "proto/S_Manor_UpLevelRes_0x152.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace Vek::Module::ImperialCity {

Core::Hook<ImperialCityService*> ImperialCityService::instance{"ImperialCityService.instance"};

namespace {

constexpr int kUpLevelMessage = 202;
constexpr std::int32_t kAssembleMenu = 75, kBreakMenu = 79, kForge = 12, kStructure20 = 20;
// Splits the meaning of a structure's openLevel: up to 999 it is a lord level, above that the id
// of a dungeon level.
constexpr std::int32_t kLordLevelLimit = 999;

template <class S>
std::shared_ptr<S> Own() {
    return std::make_shared<S>();
}

} // namespace

// Every signal starts as a private one, so dispatching needs no null check even when no context is
// connected.
ImperialCityService::ImperialCityService()
    : userLevelChangeSignal(Own<Core::UserLevelChangeSignal>()),
      dungeonLevelPassSignal(Own<DungeonLevelPassSignal>()),
      assembleChangeSignal(Own<AssembleChangeSignal>()),
      imperialCityRedPointSignal(Own<ImperialCityRedPointSignal>()),
      imperialCityStructureImageChangeSignal(Own<ImperialCityStructureImageChangeSignal>()),
      passDaySignal(Own<Core::PassDaySignal>()),
      initSignal(Own<ImperialCityInitSignal>()),
      voChangeSignal(Own<ImperialCityStructureVOChangeSignal>()),
      upLevelResSignal(Own<ImperialCityUpLevelResSignal>()),
      collectResSignal(Own<ImperialCityCollectResSignal>()),
      activateSignal(Own<ImperialCityStructureActivateSignal>()),
      model_(std::make_unique<ImperialCityModel>()) {
    instance = this;
    // The default way to show a system message. Message calls it without a test, so whatever
    // replaces it must be callable.
    showMessage = [](int id, std::vector<std::string> args) {
        Sysmsg::SysmsgManager::Args formatted;
        for (std::string& arg : args) formatted.emplace_back(std::move(arg));
        Sysmsg::SysmsgManager::Execute(id, std::move(formatted));
    };
}

// Cleanup runs while the managers are still needed for removing callbacks, so they must outlive
// the service. The instance is cleared only if a newer service has not taken it over.
ImperialCityService::~ImperialCityService() {
    Cleanup();
    if (instance == this) instance = nullptr;
}

// A manager that is not found leaves the present pointer as it is. The signals are swapped, so
// this belongs before Initialize; Subscribe uses the signals held at the time it runs.
void ImperialCityService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::UserData>()) userData = found;
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    dungeonLevelPassSignal = Core::ContextSignal<DungeonLevelPassSignal>(injector);
    assembleChangeSignal = Core::ContextSignal<AssembleChangeSignal>(injector);
    imperialCityRedPointSignal = Core::ContextSignal<ImperialCityRedPointSignal>(injector);
    imperialCityStructureImageChangeSignal =
        Core::ContextSignal<ImperialCityStructureImageChangeSignal>(injector);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    initSignal = Core::ContextSignal<ImperialCityInitSignal>(injector);
    voChangeSignal = Core::ContextSignal<ImperialCityStructureVOChangeSignal>(injector);
    upLevelResSignal = Core::ContextSignal<ImperialCityUpLevelResSignal>(injector);
    collectResSignal = Core::ContextSignal<ImperialCityCollectResSignal>(injector);
    activateSignal = Core::ContextSignal<ImperialCityStructureActivateSignal>(injector);
    instance = this;
}

void ImperialCityService::Initialize() {
    instance = this;
    Unsubscribe(); // a second initialisation must not listen twice
    Subscribe();
    EnsureTicking();
    status_ = Core::InitState::Inited;
    // A menu the player cannot open yet is put on the hidden list. That list is part of the model,
    // so Logout empties it too.
    if (menuManager && !menuManager->CheckCanOpen(kGlobalPVPutPanelMenu))
        AddStructureHideMenu(kGlobalPVPutPanelMenu);
}

// Each subscription stores its own undo step in unsubscribe_, which is how Unsubscribe can take
// back everything without knowing what was added.
void ImperialCityService::Subscribe() {
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Manor_Info_0x150>(this,
                                                                 [this](const auto& m) { OnManorInfo(m); });
        packetManager->AddCallback<Core::PB::S_Manor_UpLevelRes_0x152>(
            this, [this](const auto& m) { OnUpLevelRes(m); });
        packetManager->AddCallback<Core::PB::S_Manor_CollectRes_0x153>(
            this, [this](const auto& m) { OnCollectRes(m); });
        packetManager->AddCallback<Core::PB::S_Manor_InstantUpLevelRes_0x154>(
            this, [this](const auto& m) { OnInstantUpLevelRes(m); });
        packetManager->AddCallback<Core::PB::S_Anniversary_Info_0x1035>(
            this, [this](const auto& m) { OnAnniversaryInfo(m); });
        // The undo reads packetManager when it runs, so the pointer must still name the manager
        // the callbacks were added to.
        unsubscribe_.push_back([this] {
            packetManager->RemoveCallback<Core::PB::S_Manor_Info_0x150>(this);
            packetManager->RemoveCallback<Core::PB::S_Manor_UpLevelRes_0x152>(this);
            packetManager->RemoveCallback<Core::PB::S_Manor_CollectRes_0x153>(this);
            packetManager->RemoveCallback<Core::PB::S_Manor_InstantUpLevelRes_0x154>(this);
            packetManager->RemoveCallback<Core::PB::S_Anniversary_Info_0x1035>(this);
        });
    }
    auto listen = [this](const auto& signal, auto handler) {
        Engine::FollowSignal(signal, std::move(handler), unsubscribe_);
    };
    listen(userLevelChangeSignal,
           [this](int oldLevel, int newLevel) { OnUserLevelChange(oldLevel, newLevel); });
    listen(dungeonLevelPassSignal, [this](std::int32_t levelId) { OnDungeonLevelPass(levelId); });
    listen(assembleChangeSignal,
           [this](std::int32_t first, std::int32_t second) { OnAssembleChange(first, second); });
    listen(imperialCityRedPointSignal,
           [this](std::int32_t menuId, bool show) { OnSetRedPoint(menuId, show); });
    listen(passDaySignal, [this](std::vector<std::uint64_t> counters) { OnPassDay(counters); });
    // This signal is static and outlives the service, so its listener must be removed. The handler
    // looks up model_ on each call and therefore writes to the new model after a logout.
    const Engine::ListenerId merchant = ImperialCitySignal::merchantBubble.AddListener(
        [this](std::string asset) { model_->merchantBubbleAssets = asset; });
    unsubscribe_.push_back([merchant] { ImperialCitySignal::merchantBubble.RemoveListener(merchant); });
}

void ImperialCityService::Unsubscribe() {
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
}

// Attaches to the external tick at most once. The listener holds a copy of tickBeacon_, so a use
// count above 1 means that it still exists; if the tick drops its listeners, the count falls back
// and the next call attaches again.
void ImperialCityService::EnsureTicking() {
    if (!tick || tickBeacon_.use_count() > 1) return;
    tick->AddListener([this, beacon = tickBeacon_, alive = std::weak_ptr<int>(alive_)] {
        // The listener is not removed when the service goes, so the weak pointer is what keeps it
        // from touching a destroyed service.
        if (alive.expired()) return;
        // A copy: a step may take itself or others off while the second runs.
        const SecondTick snapshot = ownTick_;
        for (const auto& step : snapshot)
            if (step) step();
    });
}

// Run before the records are replaced, since they work on ownTick_, which lives on after them.
void ImperialCityService::StopRecords() {
    if (!model_->structureVoDict) return;
    for (auto& [id, vo] : *model_->structureVoDict) vo->Stop();
}

// The records hold plain pointers to table rows, so the model is replaced before the table handles
// are released.
void ImperialCityService::Cleanup() {
    StopRecords();
    model_ = std::make_unique<ImperialCityModel>();
    assembleCounts_.reset();
    Unsubscribe();
    status_ = Core::InitState::None;
    infoTable_.reset();
    levelTable_.reset();
    solarTable_.reset();
    constTable_.reset();
}

// Subscriptions, tables and init state stay, so the next login's structure list is received
// without another Initialize. The remembered counts go, or they would show on the next player's
// records.
void ImperialCityService::Logout() {
    StopRecords();
    model_ = std::make_unique<ImperialCityModel>();
    assembleCounts_.reset();
}

// ---- tables and constants ----

std::shared_ptr<InfoTable> ImperialCityService::InfoConfigSet() {
    // Fetched on first use and then kept until Cleanup. A failed fetch is not remembered, so the
    // next call tries again; the other table getters work alike.
    if (!infoTable_ && configManager) infoTable_ = configManager->GetConfig<std::int32_t, InfoConfig>();
    return infoTable_;
}

std::shared_ptr<LevelTable> ImperialCityService::LevelConfigSet() {
    if (!levelTable_ && configManager) levelTable_ = configManager->GetConfig<std::string, LevelConfig>();
    return levelTable_;
}

std::shared_ptr<SolarTermsTable> ImperialCityService::SolarTermsConfigSet() {
    if (!solarTable_ && configManager)
        solarTable_ = configManager->GetConfig<std::int32_t, Core::PB::SolarTermsConfig>();
    return solarTable_;
}

std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>>
ImperialCityService::ConstvarConfigset() {
    if (!constTable_ && configManager)
        constTable_ = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return constTable_;
}

// Returns 0 for a missing table, a missing row or an empty value list, so callers that divide by
// the result have to test it.
std::int32_t ImperialCityService::ConstFirst(std::int32_t id) {
    const auto table = ConstvarConfigset();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    return row && !row->value.empty() ? row->value.front() : 0;
}

std::int32_t ImperialCityService::SpeedUpUnitPrice() { return ConstFirst(kSpeedUpUnitPriceConst); }
// The constant is multiplied by 60 to match the seconds of buildTm: a value of 5 gives 300.
std::int32_t ImperialCityService::SpeedUpUnitTime() { return ConstFirst(kSpeedUpUnitTimeConst) * 60; }
std::int32_t ImperialCityService::MaxStamina() { return ConstFirst(kMaxStaminaConst); }

// Null when there is no such row, which is how the level after the highest one shows that no
// upgrade is left.
const LevelConfig* ImperialCityService::GetLevelConfig(std::int32_t typeId, std::int32_t level) {
    const auto table = LevelConfigSet();
    return table ? (*table)[LevelKey(typeId, level)] : nullptr;
}

// 0 stands for an unknown structure as well as for one that is not open yet.
std::int32_t ImperialCityService::LevelOf(std::int32_t id) const {
    const ImperialCityStructureVO* vo = model_->Find(id);
    return vo && vo->ms ? static_cast<std::int32_t>(vo->ms->level) : 0;
}

std::int32_t ImperialCityService::LordLevel() const { return userData ? userData->Account.level : 0; }

std::vector<const LevelConfig*> ImperialCityService::MainPalaceConfigsBySorted() {
    std::vector<const LevelConfig*> rows;
    if (const auto table = LevelConfigSet())
        table->Each([&rows](const LevelConfig& row) {
            if (row.typeId() == static_cast<std::int32_t>(ImperialCityStructureType::MainPalace))
                rows.push_back(&row);
        });
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->level() < b->level(); });
    return rows;
}

// Walks from the highest level down to the first row the lord level satisfies. With openLevel 1,
// 10 and 20 for levels 1 to 3, lord level 15 gives 2; 0 means that no row fits.
std::int32_t ImperialCityService::GetMainPalaceConfigLevel(std::int32_t lordLevel) {
    const auto rows = MainPalaceConfigsBySorted();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->openLevel() <= lordLevel) return (*it)->level();
    return 0;
}

// True while a worker is free: with two workers, one running upgrade leaves room and two do not.
// Before the first list there are no workers, so the answer is false.
bool ImperialCityService::IsCanUpLevel() const {
    std::int32_t building = 0;
    if (model_->structureVoDict)
        for (const auto& [id, vo] : *model_->structureVoDict)
            if (vo->ms && vo->ms->buildTm > 0 && vo->nextLevelConfig) ++building;
    return building < model_->queueCount;
}

std::int32_t ImperialCityService::GetSpeedUpTotalPrice(std::int32_t id) {
    const ImperialCityStructureVO* vo = model_->Find(id);
    if (!vo || !vo->ms || vo->ms->buildTm == 0) return 0;
    const std::int32_t unitTime = SpeedUpUnitTime();
    if (unitTime <= 0) {
        // Without a time unit every price would be a division by zero.
        Core::Debugger::LogError(
            "ImperialCityService: the speed-up time unit (constant 68) is missing; price 0");
        return 0;
    }
    // Every started unit is paid in full: with a unit of 300 seconds and a price of 5, 301 seconds
    // left cost 2 units, so 10.
    const float units = std::ceil(static_cast<float>(vo->ms->buildTm) / static_cast<float>(unitTime));
    return SpeedUpUnitPrice() * static_cast<std::int32_t>(units);
}

bool ImperialCityService::IsStructureCanCollect(std::int32_t id) const {
    const ImperialCityStructureVO* vo = model_->Find(id);
    return vo && vo->ms && vo->ms->currNum > 0;
}

bool ImperialCityService::IsStructureBuilding(std::int32_t id) const {
    const ImperialCityStructureVO* vo = model_->Find(id);
    return vo && vo->ms && vo->ms->buildTm > 0;
}

// ---- requests ----

void ImperialCityService::OpenImperialCityUpLevel(std::int32_t id) {
    if (menuManager)
        menuManager->OpenMenu(kImperialCityUpLevelMenu,
                              std::make_shared<std::vector<std::any>>(1, std::any(id)));
}

namespace {

// Request and reply share one number, so the opcode given here is the reply to wait for. The
// reply's effects are applied by the handlers set in Subscribe; without a packet manager nothing
// is sent.
template <class Request>
void SendById(Core::PacketManager* packets, std::int32_t id, int opcode) {
    if (!packets) return;
    Request request;
    request.id = static_cast<std::uint32_t>(id);
    packets->Session().Proto(request).Wait({opcode}).Exec();
}

} // namespace

void ImperialCityService::SendManorUpLevel(std::int32_t id) {
    SendById<Core::PB::C_Manor_UpLevel_0x152>(packetManager, id, 0x152);
}
void ImperialCityService::SendManorCollect(std::int32_t id) {
    SendById<Core::PB::C_Manor_Collect_0x153>(packetManager, id, 0x153);
}
void ImperialCityService::SendInstantUpLevel(std::int32_t id) {
    SendById<Core::PB::C_Manor_InstantUpLevel_0x154>(packetManager, id, 0x154);
}

// ---- records ----

void ImperialCityService::LookUpLevelRows(ImperialCityStructureVO& vo) {
    // Both rows are cleared first, so a record without state or structure row keeps no rows of an
    // earlier level. Call this after each change of level.
    vo.currentLevelConfig = vo.nextLevelConfig = nullptr;
    if (!vo.ms || !vo.infoConfig) return;
    const auto level = static_cast<std::int32_t>(vo.ms->level);
    vo.currentLevelConfig = GetLevelConfig(vo.infoConfig->typeId(), level);
    vo.nextLevelConfig = GetLevelConfig(vo.infoConfig->typeId(), level + 1);
}

// The record starts without state (ms is null), which marks a structure that is not open; callers
// add the state.
std::unique_ptr<ImperialCityStructureVO> ImperialCityService::NewRecord(std::int32_t id,
                                                                        const InfoConfig* info) {
    EnsureTicking();
    auto vo = std::make_unique<ImperialCityStructureVO>(&ownTick_);
    vo->id = id;
    vo->infoConfig = info;
    // Asked anew on each call, so a changed VIP level counts at once. It captures the service, so
    // a record must not outlive it.
    vo->goldStructureMaxHours = [this] {
        const Core::PB::VipConfig* vip = currentVip ? currentVip() : nullptr;
        return vip ? vip->goldStructureMaxHours() : 0;
    };
    return vo;
}

// Replaces all records with the server's list. Each structure's state is copied field by field
// into a record of its own, so the records do not depend on the message afterwards.
void ImperialCityService::OnManorInfo(const Core::PB::S_Manor_Info_0x150& message) {
    model_->queueCount = static_cast<std::int32_t>(message.worker);
    // The old records are stopped while they still exist, because the next line destroys them.
    StopRecords();
    model_->structureVoDict.emplace();
    auto& records = *model_->structureVoDict;
    const auto infos = InfoConfigSet();
    for (const Core::PB::ManorStructure& st : message.st) {
        const auto id = static_cast<std::int32_t>(st.id);
        const InfoConfig* info = infos ? (*infos)[id] : nullptr;
        if (!info || records.contains(id)) continue; // unknown ids dropped, the first of two kept
        auto vo = NewRecord(id, info);
        vo->ms = std::make_shared<Core::PB::ManorStructure>();
        vo->ms->id = st.id;
        vo->ms->level = st.level;
        vo->ms->buildTm = st.buildTm;
        vo->ms->costTm = st.costTm;
        vo->ms->currNum = st.currNum;
        // The end time is optional, and it is copied only when sent so that the check for the
        // EndTime step below can tell "not sent" from a value.
        if (st.endTmSpecified()) vo->ms->endTm(st.endTm());
        LookUpLevelRows(*vo);
        // Steps are added after the state and level rows are filled in, since they work on those.
        if (vo->ms->buildTm > 0) vo->AddStep(ImperialCityStructureVO::Build);
        if (info->isCanProduce()) vo->AddStep(ImperialCityStructureVO::Produce);
        if (vo->ms->endTmSpecified() && vo->ms->endTm() > 0) vo->AddStep(ImperialCityStructureVO::EndTime);
        records.emplace(id, std::move(vo));
    }
    // Structures the server did not mention get a record without state, so that they can be found
    // and opened later by Activate. An id without a table row gets none.
    for (std::int32_t id = 0; id < kStructureIdCount; ++id) {
        const InfoConfig* info = infos ? (*infos)[id] : nullptr;
        if (info && !records.contains(id)) records.emplace(id, NewRecord(id, info));
    }
    // Counts told before the list (the inventory arrives first) show on the new records.
    if (assembleCounts_) OnAssembleChange(assembleCounts_->first, assembleCounts_->second);
    // Raised last, so listeners find the complete set of records.
    initSignal->Dispatch();
}

// A success starts the countdown to the next level; the level itself does not change here. The id
// is stored and the upgrade menu closed for a refusal as well.
void ImperialCityService::OnUpLevelRes(const Core::PB::S_Manor_UpLevelRes_0x152& message) {
    model_->canUpLevelId = static_cast<std::int32_t>(message.id);
    ImperialCityStructureVO* vo = model_->Find(model_->canUpLevelId);
    if (message.result == 0 && vo && vo->ms && vo->nextLevelConfig) {
        const Core::PB::VipConfig* vip = currentVip ? currentVip() : nullptr;
        // A discount of 20 gives the factor 0.8, so an upgrade of 100 seconds takes 80. Without a
        // VIP row the full time counts.
        const float factor =
            static_cast<float>(100 - (vip ? vip->barrackAndStructureUpgradeDiscount() : 0)) / 100.0f;
        const float seconds = factor * static_cast<float>(vo->nextLevelConfig->upLevelTime());
        // Rounded to whole seconds and held at 0 or above before the conversion, as a negative
        // float cannot be turned into an unsigned number.
        vo->ms->buildTm = static_cast<std::uint32_t>(std::max(0.0f, std::nearbyint(seconds)));
        // The old step is taken off first so that the countdown starts afresh, and none is added
        // when the time comes to 0.
        vo->RemoveStep(ImperialCityStructureVO::Build);
        if (vo->ms->buildTm > 0) vo->AddStep(ImperialCityStructureVO::Build);
        voChangeSignal->Dispatch(vo);
    }
    Core::Debugger::Log("ImperialCity Structure UpLevel Result : " + std::to_string(message.result) +
                        "   id : " + std::to_string(message.id));
    if (menuManager) menuManager->CloseMenu(kImperialCityUpLevelMenu);
}

// The common end of a finished and an instant upgrade. It needs a record with state. Level, rows
// and steps are updated before any signal, so listeners see the new level.
void ImperialCityService::RaiseLevel(ImperialCityStructureVO& vo, bool messageFirst) {
    ++vo.ms->level;
    vo.ms->buildTm = 0;
    LookUpLevelRows(vo);
    vo.RemoveStep(ImperialCityStructureVO::Build);
    // Reads the level when it is called, which is after the increase, so the text names the new
    // level.
    auto message = [this, &vo] {
        Message(kUpLevelMessage,
                {vo.infoConfig ? vo.infoConfig->name() : std::string(), std::to_string(vo.ms->level)});
    };
    if (messageFirst) message();
    voChangeSignal->Dispatch(&vo);
    upLevelResSignal->Dispatch(&vo);
    // For an upgrade that finished by itself the message is shown after the signals, and only
    // while the city menu is visible; an instant one is always announced, before them.
    if (!messageFirst && menuManager && menuManager->CheckMenuVisible(kImperialCityMenu)) message();
}

// Raises the level by one without checking that the countdown has ended, so the caller decides
// when it is due. Unknown or unopened structures are ignored.
void ImperialCityService::UpLevelStructure(std::int32_t id) {
    if (ImperialCityStructureVO* vo = model_->Find(id); vo && vo->ms) RaiseLevel(*vo, false);
}

void ImperialCityService::OnInstantUpLevelRes(const Core::PB::S_Manor_InstantUpLevelRes_0x154& message) {
    model_->instantUpLevelId = static_cast<std::int32_t>(message.id);
    ImperialCityStructureVO* vo = model_->Find(model_->instantUpLevelId);
    // Needs no running countdown: RaiseLevel sets the remaining time to 0 and removes the Build
    // step either way.
    if (message.result == 0 && vo && vo->ms) RaiseLevel(*vo, true);
    Core::Debugger::Log("ImperialCity Structure InstantUpLevel Result : " + std::to_string(message.result) +
                        "   id : " + std::to_string(message.id));
    if (menuManager) menuManager->CloseMenu(kImperialCityUpLevelMenu);
}

// Brings the local production in line with the server's answer. Success empties the store and
// keeps the time left over, while a refusal may bring the server's time, from which the stock is
// worked out again.
void ImperialCityService::OnCollectRes(const Core::PB::S_Manor_CollectRes_0x153& message) {
    model_->collectResId = static_cast<std::int32_t>(message.id);
    ImperialCityStructureVO* vo = model_->Find(model_->collectResId);
    if (!vo || !vo->ms) {
        Core::Debugger::LogWarning(
            "ImperialCity Structure Collect Result for a structure without state, id : " +
            std::to_string(message.id));
        return;
    }
    Core::PB::ManorStructure& ms = *vo->ms;
    const LevelConfig* row = vo->currentLevelConfig;
    // Without a level row both numbers are 0, and the tests for greater than 0 below keep them
    // from being divided by.
    const std::int64_t count = row ? row->produceItemCount() : 0;
    const std::int64_t gap = row ? row->produceGapTime() : 0;
    // The time that went into the collected goods, in whole batches: with 10 goods per 60 seconds,
    // 35 goods are 3 batches, so 180 seconds.
    const std::int64_t consumed = count > 0 ? (static_cast<std::int64_t>(ms.currNum) / count) * gap : 0;
    if (message.result == 0) {
        const std::uint32_t before = ms.currNum;
        ms.currNum = 0;
        // The rest goes on counting towards the next batch: 200 seconds less 180 leaves 20. The
        // comparison keeps the unsigned value from wrapping below 0.
        ms.costTm = ms.costTm > consumed ? static_cast<std::uint32_t>(ms.costTm - consumed) : 0;
        vo->AddStep(ImperialCityStructureVO::Produce);
        // The server's number is preferred; otherwise it is the local stock as it was before being
        // emptied, which is why that was saved.
        model_->collectCount = message.collectNumSpecified() ? message.collectNum() : before;
        collectResSignal->Dispatch(vo, model_->collectCount);
    } else if (message.costTmSpecified()) {
        ms.costTm = message.costTm();
        // The reverse calculation: 200 seconds at 60 per batch are 3 full batches, so with 10
        // goods each the stock is 30.
        ms.currNum = gap > 0 ? static_cast<std::uint32_t>((message.costTm() / gap) * count) : 0;
        vo->AddStep(ImperialCityStructureVO::Produce);
    }
    voChangeSignal->Dispatch(vo);
    Core::Debugger::Log("ImperialCity Structure Collect Result : " + std::to_string(message.result) +
                        "   id : " + std::to_string(message.id) +
                        "   vo.ms.costTm : " + std::to_string(ms.costTm));
}

// ---- local availability ----

void ImperialCityService::Activate(const std::function<bool(const InfoConfig&)>& opens) {
    // Nothing can open before the first structure list has made the records.
    if (!model_->structureVoDict) return;
    for (auto& [id, vo] : *model_->structureVoDict) {
        // A record with state is already open and is passed over, so a repeated signal neither
        // resets its level nor announces it twice.
        if (vo->ms || !vo->infoConfig || !opens(*vo->infoConfig)) continue;
        vo->ms = std::make_shared<Core::PB::ManorStructure>();
        vo->ms->id = static_cast<std::uint32_t>(id);
        vo->ms->level = 1;
        // The rows depend on the level set just above, and production needs them, so this comes
        // before the Produce step and the signals.
        LookUpLevelRows(*vo);
        if (vo->infoConfig->isCanProduce()) vo->AddStep(ImperialCityStructureVO::Produce);
        voChangeSignal->Dispatch(vo.get());
        activateSignal->Dispatch(id);
    }
}

// Opens everything up to the new level and not just what opens exactly there, so a jump from 9 to
// 12 also opens a structure with openLevel 10.
void ImperialCityService::OnUserLevelChange(std::int32_t, std::int32_t newLevel) {
    Activate([newLevel](const InfoConfig& info) {
        return info.openLevel() <= kLordLevelLimit && info.openLevel() <= newLevel;
    });
    Core::Debugger::Log("ImperialCityService onUserLevelChange : " + std::to_string(LordLevel()));
}

void ImperialCityService::OnDungeonLevelPass(std::int32_t levelId) {
    // Without the lookup function, or for an id it does not know, the signal is ignored.
    if (!dungeonLevelExists || !dungeonLevelExists(levelId)) return;
    // Here the match is exact: a structure with openLevel 1005 opens when dungeon level 1005 is
    // passed, not on a later one.
    Activate([levelId](const InfoConfig& info) {
        return info.openLevel() > kLordLevelLimit && info.openLevel() == levelId;
    });
    Core::Debugger::Log("ImperialCityService onDungeonLevelPass : " + std::to_string(levelId));
}

// ---- decorations ----

void ImperialCityService::SetStructureBubble(std::int32_t id, std::int32_t menuId, const std::string& asset,
                                             std::int32_t priority) {
    ImperialCityStructureVO* vo = model_->Find(id);
    // A structure that is not open takes no bubble, and the request is not kept; a caller that may
    // come too early has to repeat it.
    if (!vo || !vo->ms) return;
    auto& bubbles = vo->bubbles;
    auto it =
        std::find_if(bubbles.begin(), bubbles.end(), [menuId](const auto& b) { return b.menuId == menuId; });
    if (it == bubbles.end()) {
        // The order number comes from one counter shared by all structures, and a logout does not
        // reset it.
        bubbles.push_back({id, menuId, asset, priority, bubbleSetIdx_++});
    } else {
        it->asset = asset;
        it->menuId = menuId;
        it->priority = priority;
        // A bubble that is set again with a sprite, and is not last already, takes a new order
        // number. One set to an empty sprite keeps its entry and number. The copy is made before
        // erase, which ends the iterator's validity.
        if (!asset.empty() && std::next(it) != bubbles.end()) {
            ImperialCityBubbleVO moved = *it;
            moved.setIdx = bubbleSetIdx_++;
            bubbles.erase(it);
            bubbles.push_back(std::move(moved));
        }
    }
    // Ascending, so the strongest bubble stands last: priorities 1, 0, 0 with order numbers 1, 5,
    // 3 become 0 (3), 0 (5), 1 (1).
    std::stable_sort(bubbles.begin(), bubbles.end(), [](const auto& a, const auto& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.setIdx < b.setIdx;
    });
    voChangeSignal->Dispatch(vo);
}

void ImperialCityService::OnAssembleChange(std::int32_t first, std::int32_t second) {
    // Remembered because the forge may have no open record yet, in which case the bubble call
    // below does nothing; OnManorInfo calls this again once the records exist.
    assembleCounts_.emplace(first, second);
    // An empty sprite clears the bubble when the count is 0.
    SetStructureBubble(kForge, kAssembleMenu, first != 0 ? "T_ImperialCity_BubbleIcon8" : "", 0);
    OnSetRedPoint(kAssembleMenu, first > 0);
    OnSetRedPoint(kBreakMenu, second > 0);
}

void ImperialCityService::AddStructureHideMenu(std::int32_t menuId) {
    auto& list = model_->hideMenuIdList;
    // Each menu is listed once, so adding it twice still needs only one removal.
    if (std::find(list.begin(), list.end(), menuId) == list.end()) list.push_back(menuId);
}

void ImperialCityService::RemoveStructureHideMenu(std::int32_t menuId) {
    // A menu that cannot be opened yet stays hidden. Without a menu manager there is nothing to
    // ask and the id is removed.
    if (menuManager && !menuManager->CheckCanOpen(menuId)) return;
    std::erase(model_->hideMenuIdList, menuId);
}

void ImperialCityService::OnSetRedPoint(std::int32_t menuId, bool show) {
    // Stored by menu and not by structure, so it works before the records exist. No signal is
    // raised here.
    model_->redPointDict[menuId] = show;
}

void ImperialCityService::ChangeStructureImage(std::int32_t id, std::int32_t imageId) {
    // Stored before the signal, which carries only the structure id; listeners look up the image
    // in the model.
    model_->imageIdDict[id] = imageId;
    imperialCityStructureImageChangeSignal->Dispatch(id);
}

// Works out season, solar term and the matching image from the server time and the lord level. It
// runs at the game start and again whenever anniversary data arrives.
void ImperialCityService::SetSolarTerm() {
    const std::int32_t lord = LordLevel();
    // boolShowed starts as 1 in a new model, so nothing is shown until the anniversary data has
    // set it to 0.
    const bool mayShow = model_->boolShowed == 0 && lord >= ConstFirst(kSolarTermLevelConst);
    if (mayShow) model_->showSolarTerms = true;
    if (const auto table = SolarTermsConfigSet()) {
        const std::uint32_t now = serverNow ? serverNow() : 0;
        const std::int64_t zone = DeviceZoneOffsetAtEpoch();
        // Rows are looked up by the keys 0 to Count() - 1, and a key without a row is skipped.
        for (std::int32_t key = 0; key < table->Count(); ++key) {
            const Core::PB::SolarTermsConfig* row = (*table)[key];
            if (!row) continue;
            const auto start = ParseSolarTermTime(row->startTimeStr(), zone);
            const auto end = ParseSolarTermTime(row->endTimeStr(), zone);
            if (!start || !end) {
                Core::Debugger::LogWarning("solar term " + std::to_string(key) +
                                           " has no readable period; skipped");
                continue;
            }
            if (now < static_cast<std::uint32_t>(*start)) continue;
            // Each row that has begun sets the season, even if it is over, so between two periods
            // the season of the last begun row in table order stays.
            model_->season = static_cast<ImperialCitySeason>(row->season());
            if (now < static_cast<std::uint32_t>(*end)) {
                model_->solarTermsId = row->id();
                if (mayShow) model_->showSolarTerms = true;
                break;
            }
        }
    }
    // No period has matched so far, so an id is built from the season: a season value of 2 gives
    // 300. An id found by an earlier call is kept.
    if (model_->solarTermsId < 0)
        model_->solarTermsId = static_cast<std::int32_t>(model_->season) * 100 + 100;
    // Fall has image 2 and the other seasons 0, but from the required lord level on image 1 takes
    // the place of both.
    std::int32_t image = model_->season == ImperialCitySeason::Fall ? 2 : 0;
    if (lord >= ConstFirst(kStructure20ImageLevelConst)) image = 1;
    ChangeStructureImage(kStructure20, image);
}

// One number holds two values: bit 0 is the shown flag and the bits above it are the login days.
// 14 gives flag 0 and 7 days, 15 gives flag 1 and 7 days.
void ImperialCityService::ApplyAnniversary(std::uint32_t data) {
    model_->boolShowed = data & 1u;
    model_->totalLoginDays = static_cast<std::int32_t>(data >> 1);
    SetSolarTerm();
}

void ImperialCityService::OnAnniversaryInfo(const Core::PB::S_Anniversary_Info_0x1035& message) {
    ApplyAnniversary(message.data);
}

void ImperialCityService::OnPassDay(const std::vector<std::uint64_t>& counters) {
    // A counter list too short to hold the anniversary entry changes nothing.
    if (counters.size() <= kDailyAnniversaryIndex) return;
    // The counters have 64 bits, while the packed anniversary value uses the low 32, the same form
    // as in the separate message.
    ApplyAnniversary(static_cast<std::uint32_t>(counters[kDailyAnniversaryIndex] & 0xFFFFFFFFu));
}

void ImperialCityService::Message(int id, std::vector<std::string> args) { showMessage(id, std::move(args)); }

} // namespace Vek::Module::ImperialCity
