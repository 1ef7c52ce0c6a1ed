/*
 * Builds the board's entries, keeps them in an array indexed by DailyState, and routes outside
 * events to them. Inject must run before Ctor, because an entry's SetShowCard already reads the
 * race and quiz services. Initialize then hooks the packet, schedule, reset, script and VIP
 * events; Cleanup unhooks them but keeps the entries. The daily info attaches table rows to the
 * entries, and OpenActivity can match an entry after that. Changes reach the window through
 * DailyActOpen and DailyActUpdate.
 */
#include "activities/daily/DailyModel.h"

#include "activities/daily/AnswerManager.h"
#include "activities/daily/DailyPorts.h"
#include "activities/schedule/ActControlSignal.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/Debugger.h"
#include "core/TimeSignal.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/S_Player_DailyInfo_0x26.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Vek::Module::Activity {
namespace {

// The entries in the order they are built, with the kind of each.
struct EntryKind {
    DailyState state;
    std::unique_ptr<DailyVO> (*make)();
};

// One plain function per entry class, so the table below can hold function pointers and stay
// constexpr.
template <class T>
std::unique_ptr<DailyVO> Make() {
    return std::make_unique<T>();
}

// Each state must be below kSlots, since CreatDailyVO uses it as an array index without a check.
constexpr EntryKind kEntries[] = {
    {DailyState::gem, &Make<DyGemDupVO>},
    {DailyState::field, &Make<DyFieldTextVO>},
    {DailyState::carry, &Make<DyCarryVO>},
    {DailyState::fellow, &Make<DyFellowsVO>},
    {DailyState::defend, &Make<DyDefendCityVO>},
    {DailyState::arena, &Make<DyArenaVO>},
    {DailyState::deposer, &Make<DyDeposerVO>},
    {DailyState::equipBoss, &Make<DyEquipBossVO>},
    {DailyState::heroSoulDup, &Make<DyHSDupVO>},
    {DailyState::SiegePanel, &Make<DySiegeVO>},
    {DailyState::battlefield, &Make<DyBattlefield>},
    {DailyState::horseRise, &Make<DyHorseRise>},
    {DailyState::unionNW, &Make<DyUnionNWVO>},
    {DailyState::AnswerPanel, &Make<DyAnswerVO>},
    {DailyState::NanbanPanel, &Make<DyNanbanVO>},
};

} // namespace

DailyModel::~DailyModel() {
    if (status_ != Core::InitState::None) Cleanup();
    // The quiz service can outlive the board, so its back pointer is cleared, but not if another
    // board has since put itself there.
    if (answerManager && answerManager->dailyModel == this) answerManager->dailyModel = nullptr;
    // The entries unhook from the features before the board's pointers go.
    for (auto& entry : dailyVOs_) entry.reset();
    // A newer board may already have replaced this one as the instance; then it is left in place.
    if (instance == this) instance = nullptr;
}

void DailyModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    // Held as a shared pointer, unlike the managers above, so the race model still exists when the
    // race entry removes its listeners.
    horseService = injector.Binder().GetOrBindSingle<HorseRacing::HorseRacingService>();
    // The quiz service needs the board in turn: the board hands itself over, as the quiz
    // service, made while the board is, could not be given it.
    answerManager = injector.Binder().GetOrBindSingle<AnswerManager>().get();
    answerManager->dailyModel = this;
    vipChange = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    luaDailySignal = Core::ContextSignal<Core::LuaDailySignal>(injector);
}

void DailyModel::Ctor() {
    instance = this;
    // The gem slot stands for the whole set: if it is filled, a repeated call keeps the existing
    // entries and the pointers others hold to them.
    if (dailyVOs_[static_cast<std::size_t>(DailyState::gem)]) return;
    CreatDailyVO();
}

void DailyModel::CreatDailyVO() {
    for (const EntryKind& kind : kEntries) {
        std::unique_ptr<DailyVO> entry = kind.make();
        entry->key = kind.state;
        // The board is set before SetShowCard because the race and quiz entries reach their
        // services through it. Without it they would find no service and stay hidden.
        entry->SetDailyModel(this);
        entry->SetShowCard();
        entry->Init();
        dailyVOs_[static_cast<std::size_t>(kind.state)] = std::move(entry);
    }
    // Shown once the scripts or the quiz say so.
    GetDailyVO(DailyState::battlefield)->isShow(false);
    // Overrides what SetShowCard chose a moment ago, even when the quiz already has a state.
    GetDailyVO(DailyState::AnswerPanel)->isShow(false);
}

void DailyModel::Initialize() {
    // A second call without a clean-up would otherwise register each handler twice.
    if (status_ != Core::InitState::None) Cleanup();
    if (packetManager)
        packetManager->AddCallback<Core::PB::S_Player_DailyInfo_0x26>(
            this, [this](const auto& m) { OnDailyInfo(m); });
    else
        Core::Debugger::LogError("DailyModel: no packet manager, the daily info is not followed");
    // This signal, the schedule's and the reset's are static and outlive the board. The handlers
    // capture this, so each subscription is kept in listeners_ for Cleanup to remove.
    Engine::Signal<DailyState>& daily = Core::DataManager::dailyUpDate;
    listeners_.emplace_back(&daily, daily.AddListener([this](DailyState state) { UpDateDaily(state); }));
    auto& schedule = ActControlSignal::actStateChangeSignal;
    listeners_.emplace_back(&schedule, schedule.AddListener([this](int act, int menu, bool open) {
        OpenActivity(act, menu, open);
    }));
    Engine::Signal<>& reset = Core::TimeSignal::gameResetSignal;
    listeners_.emplace_back(&reset, reset.AddListener([this] { ResetGameData(); }));
    if (luaDailySignal)
        listeners_.emplace_back(luaDailySignal.get(),
                                luaDailySignal->AddListener(
                                    [this](int id, std::vector<int> list) { OnLusDailySingal(id, list); }));
    if (vipChange)
        listeners_.emplace_back(vipChange.get(), vipChange->AddListener([this] { SetConstVarsConfig(); }));
    status_ = Core::InitState::Inited;
}

void DailyModel::Cleanup() {
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_Player_DailyInfo_0x26>(this);
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // The entries' rows belong to the table dropped here; the next daily info finds them
    // again in the table the next initialisation reads.
    for (const auto& entry : dailyVOs_)
        if (entry) entry->config = nullptr;
    dailyConfigSet.reset();
    status_ = Core::InitState::None;
}

// Returns null for a state outside the array and for a slot without an entry. A negative state
// turns into a huge unsigned index and fails the same range test.
DailyVO* DailyModel::GetDailyVO(DailyState state) const {
    const auto slot = static_cast<std::size_t>(state);
    return slot < kSlots ? dailyVOs_[slot].get() : nullptr;
}

// Null without a config manager. A failed fetch is not remembered, so the next call tries again.
DailyConfigSet* DailyModel::configs() {
    if (!dailyConfigSet && configManager)
        dailyConfigSet = configManager->GetConfig<std::int32_t, DailyConfig>();
    return dailyConfigSet.get();
}

const DailyConfig* DailyModel::GetConfig(DailyState state) {
    DailyConfigSet* table = configs();
    return table ? (*table)[static_cast<std::int32_t>(state)] : nullptr;
}

// The entries get raw pointers into the table, valid as long as dailyConfigSet holds it.
void DailyModel::GetDailyConfig() {
    DailyConfigSet* table = configs();
    if (!table) return;
    for (const auto& entry : dailyVOs_)
        if (entry) entry->config = (*table)[static_cast<std::int32_t>(entry->key)];
}

// Without a VIP row the four totals become 0. Only the totals change here; the counts left wait
// for the next daily info or refresh.
void DailyModel::SetConstVarsConfig() {
    const std::optional<DailyVipCounts> vip = DailyPorts::Current().vipCounts();
    const DailyVipCounts counts = vip.value_or(DailyVipCounts{});
    DailyVO* carry = GetDailyVO(DailyState::carry);
    carry->value1Total = counts.cartSendCount;
    carry->value2Total = counts.cartRobCount;
    GetDailyVO(DailyState::deposer)->value1Total = counts.snatchFightCount;
    GetDailyVO(DailyState::field)->value1Total = counts.trialResetCount;
}

// Rows and totals come first because the carry counts below are subtracted from the totals.
void DailyModel::OnDailyInfo(const Core::PB::S_Player_DailyInfo_0x26& message) {
    GetDailyConfig();
    SetConstVarsConfig();
    // A shorter message carries fewer counts: only the words present are read.
    const std::vector<std::uint32_t>& words = message.dailyProg;
    if (words.size() > 0) {
        DailyVO* carry = GetDailyVO(DailyState::carry);
        // The low three bits count carts used, the rest robs used. Word 42 is 5 * 8 + 2: with
        // totals of 3 and 10, 1 cart and 5 robs are left.
        const std::uint32_t word = words[0];
        carry->value1 = carry->value1Total - static_cast<int>(word & 0x7u);
        carry->value2 = carry->value2Total - static_cast<int>(word >> 3);
    }
    if (words.size() > 1) {
        DailyVO* gem = GetDailyVO(DailyState::gem);
        // The low four bits are the count, the rest the total: word 0x53 gives 3 of 5. Here the
        // total comes from the message, not from the VIP row.
        const std::uint32_t word = words[1];
        gem->value1 = static_cast<int>(word & 0xFu);
        gem->value1Total = static_cast<int>(word >> 4);
    }
    if (words.size() > 2) GetDailyVO(DailyState::field)->value1 = static_cast<int>(words[2] & 0x3u);
}

// Does not stop at the first mark, since each entry must still be refreshed. Entries whose UpDate
// leaves isMark alone, such as the battlefield's, contribute the mark the scripts last set.
void DailyModel::UpDateMenuRedDot() {
    bool marked = false;
    for (const auto& entry : dailyVOs_) {
        if (!entry) continue;
        entry->UpDate();
        marked = marked || entry->isMark;
    }
    DailyPorts::Current().markMenu(kMenuId, marked);
}

// A state without an entry still refreshes the whole board and the menu's mark.
void DailyModel::UpDateDaily(DailyState state) {
    if (DailyVO* entry = GetDailyVO(state)) entry->UpDate();
    UpDateMenuRedDot();
}

// Translates the schedule's activity id to a daily id, then changes the entries whose row has both
// that id and that menu. Entries without a row are skipped, so before the first daily info no
// running state changes, though the window is still told to refresh.
void DailyModel::OpenActivity(int actid, int menuid, bool isopen) {
    const auto& schedule = DailyPorts::Current().actDailyId;
    if (!schedule) return;
    const std::optional<int> dailyId = schedule(actid);
    if (!dailyId) {
        Core::Debugger::LogWarning("ActControlConfig id is null id = " + std::to_string(actid));
        return;
    }
    bool rank = false;
    for (const auto& entry : dailyVOs_) {
        if (!entry || !entry->config) continue;
        if (OpenMenuId(*entry->config) != menuid || entry->config->id() != *dailyId) continue;
        entry->actstate = isopen ? ActivityState::openAct : ActivityState::closeAct;
        // One matching row that takes part in the ranking is enough to ask for a re-sort instead
        // of a plain refresh.
        rank = rank || RankIsShow(*entry->config);
    }
    if (rank)
        DailyActOpen.Dispatch();
    else
        DailyActUpdate.Dispatch();
}

// State 2 alone means the quiz runs; any other value closes it.
void DailyModel::OpenActivityAnswer(int state) {
    GetDailyVO(DailyState::AnswerPanel)->actstate =
        state == 2 ? ActivityState::openAct : ActivityState::closeAct;
    DailyActOpen.Dispatch();
}

void DailyModel::OnLusDailySingal(int dailyID, const std::vector<int>& list) {
    // The scripts may name any slot: ids outside the board's are ignored.
    if (dailyID < 1 || dailyID >= static_cast<int>(kSlots)) return;
    DailyVO* entry = GetDailyVO(static_cast<DailyState>(dailyID));
    if (!entry || list.empty()) return;
    // The first value is the mark, and a negative one leaves it as it was. The rest replace
    // valueList: for the battlefield, {1, 2} marks the card, shows it and lets the player enter,
    // while {-1, 0} keeps the mark and hides the card. A single value leaves valueList untouched.
    if (list.front() >= 0) entry->isMark = list.front() != 0;
    if (list.size() > 1) {
        entry->valueList.assign(list.begin() + 1, list.end());
        entry->SetShowCard();
    }
    DailyActOpen.Dispatch();
}

void DailyModel::TextRank() {
    GetDailyVO(DailyState::carry)->actstate = ActivityState::openAct;
    DailyActOpen.Dispatch();
}

void DailyModel::NationWarStateChange() {
    if (auto* fellow = dynamic_cast<DyFellowsVO*>(GetDailyVO(DailyState::fellow))) fellow->OnNationWarState();
}

void DailyModel::UnionStateChange() {
    if (auto* unionWar = dynamic_cast<DyUnionNWVO*>(GetDailyVO(DailyState::unionNW)))
        unionWar->OnUnionState();
}

// First values 0 and 3 answer false, as does an empty list before the scripts report; 1 and 2
// answer true. The entries must already be built.
bool DailyModel::BFildIsTurn() const {
    const std::vector<int>& values = GetDailyVO(DailyState::battlefield)->valueList;
    return !values.empty() && values.front() != 0 && values.front() != kBattlefieldClosed;
}

bool DailyModel::BFildIsCanEnter() const {
    const std::vector<int>& values = GetDailyVO(DailyState::battlefield)->valueList;
    return !values.empty() && values.front() == kBattlefieldCanEnter;
}

} // namespace Vek::Module::Activity
