/*
 * Keeps the player's trial progress in step with the server: requests go out through the packet
 * manager, and the replies are unpacked from bit-packed words into levels, stars, resets and
 * ranks. The field trialStep picks the mode, 0 for the normal trial with currentLevel and
 * recordLevel, above 0 for an elite step with its level in stepLevels_. Config rows supply the
 * enemies and final levels, and a layout that loads later decides which elite buttons open. Inject
 * must come before Initialize, because callbacks and listeners attach to the objects held at that
 * moment; Cleanup undoes Initialize, which may then run again.
 */
#include "pve/trial/TrialModel.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Trial_Attak_0x231.h"
#include "proto/C_Trial_Rank_0x234.h"
#include "proto/C_Trial_Reset_0x236.h"
#include "proto/C_Trial_Wipe_0x233.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Trial_Attak_0x231.h"
#include "proto/S_Trial_Info_0x230.h"
#include "proto/S_Trial_Rank_0x234.h"
#include "proto/S_Trial_Reset_0x236.h"
#include "proto/S_Trial_Result_0x232.h"
#include "proto/S_Trial_Wipe_0x233.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::Trial {

namespace PB = Core::PB;

// The model starts with signals of its own, so dispatching and listening work even if Inject is
// never called; Inject swaps them for the context's shared ones.
TrialModel::TrialModel()
    : rankSignal(std::make_shared<TrialRankSignal>()),
      wipeSignal(std::make_shared<TrialWipeSignal>()),
      resetSignal(std::make_shared<TrialResetSignal>()),
      passsig(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()) {
    instance = this;
}

TrialModel::~TrialModel() {
    if (initstatus_ != Core::InitState::None) Cleanup();
    // Another model may have taken over the pointer since, and it must not be cleared under that
    // one.
    if (instance == this) instance = nullptr;
}

void TrialModel::Inject(Engine::Injector& injector) {
    instance = this;
    // The three managers are kept as plain pointers without ownership, so they have to outlive the
    // model's use of them; one that isn't found leaves its pointer as it was.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
    rankSignal = Core::ContextSignal<TrialRankSignal>(injector);
    wipeSignal = Core::ContextSignal<TrialWipeSignal>(injector);
    resetSignal = Core::ContextSignal<TrialResetSignal>(injector);
    passsig = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
}

void TrialModel::Initialize() {
    // A second call first takes down the earlier callbacks and listeners, so no message is handled
    // twice.
    if (initstatus_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<PB::S_Trial_Info_0x230>(this, [this](const auto& m) { OnInfo(m); });
        // The fight reply only releases the request; the battle request follows it.
        packetManager->AddCallback<PB::S_Trial_Attak_0x231>(this, [](const auto&) {});
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
        packetManager->AddCallback<PB::S_Trial_Rank_0x234>(this, [this](const auto& m) { OnRank(m); });
        packetManager->AddCallback<PB::S_Trial_Result_0x232>(this, [this](const auto& m) { OnResult(m); });
        packetManager->AddCallback<PB::S_Trial_Wipe_0x233>(this, [this](const auto& m) { OnWipe(m); });
        packetManager->AddCallback<PB::S_Trial_Reset_0x236>(this, [this](const auto& m) { OnReset(m); });
    } else {
        Core::Debugger::LogError("TrialModel: no packet manager, trial messages are not followed");
    }
    listeners_.emplace_back(passsig.get(), passsig->AddListener([this](std::vector<std::uint64_t> data) {
        HandlePassday(data);
    }));
    listeners_.emplace_back(
        vipDataChange.get(),
        vipDataChange->AddListener([this](std::vector<std::uint64_t> data) { HandleVipChange(data); }));
    initTrialDatas();
    initstatus_ = Core::InitState::Inited;
}

void TrialModel::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Trial_Info_0x230>(this);
        packetManager->RemoveCallback<PB::S_Trial_Attak_0x231>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
        packetManager->RemoveCallback<PB::S_Trial_Rank_0x234>(this);
        packetManager->RemoveCallback<PB::S_Trial_Result_0x232>(this);
        packetManager->RemoveCallback<PB::S_Trial_Wipe_0x233>(this);
        packetManager->RemoveCallback<PB::S_Trial_Reset_0x236>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    config.reset();
    constVars.reset();
    // These point at rows of the config table released above, so they must go with it.
    currentTrial_ = recordTrial_ = nullptr;
    // Replacing the token expires the weak pointers held by layout loads still under way, and
    // their late answers are then dropped.
    generation_ = std::make_shared<int>(0);
    initstatus_ = Core::InitState::None;
}

// Drops progress but keeps the callbacks, listeners and config tables, so the model goes on
// following messages for the next login without a new Initialize.
void TrialModel::Logout() {
    status = STATE_ENTRANCE;
    isReset_ = false;
    currentLevel = recordLevel = 0;
    starList_.clear();
    currentTrial_ = recordTrial_ = nullptr;
    ranks_.clear();
}

// The table is fetched on first use and kept until Cleanup. It is null without a config manager,
// so callers check it.
TrialConfigSet* TrialModel::Config() {
    if (!config && configManager) config = configManager->GetConfig<std::int32_t, TrialConfig>();
    return config.get();
}

Core::ConstVars TrialModel::Consts() {
    if (!constVars && configManager)
        constVars = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constVars.get());
}

// ---- reading ----

int TrialModel::CurrentLevel() const {
    // An elite step without an entry in stepLevels_ falls back to the normal trial's level.
    if (trialStep > 0)
        if (const auto found = stepLevels_.find(trialStep); found != stepLevels_.end()) return found->second;
    return currentLevel;
}

// Normal rows are keyed by the bare level and remembered until currentLevel moves on; elite rows
// are looked up each time under a key made of level and step. The result is null without the
// table, and callers must also expect null once the level has passed the last row.
const TrialConfig* TrialModel::CurrentTrial() {
    TrialConfigSet* table = Config();
    if (!table) return nullptr;
    if (trialStep > 0) return (*table)[TrialKey(CurrentLevel(), trialStep)];
    if (!currentTrial_ || currentTrial_->level() != currentLevel) currentTrial_ = (*table)[currentLevel];
    return currentTrial_;
}

const TrialConfig* TrialModel::RecordTrial() {
    TrialConfigSet* table = Config();
    // Record level 0 means that no level has been passed yet, so there is no row to show.
    if (recordLevel == 0 || !table) return nullptr;
    if (!recordTrial_ || recordTrial_->level() != recordLevel) recordTrial_ = (*table)[recordLevel];
    return recordTrial_;
}

int TrialModel::FinalLevel() const {
    // The final level is the number of rows counted for the step, which relies on its levels
    // running from 1 without gaps.
    const auto found = maxLayers_.find(trialStep);
    return found == maxLayers_.end() ? kNoRowsFinalLevel : found->second;
}

// Stars take two bits a level, 32 levels to a 64-bit word. Level 34 has index 33, so it sits in
// word 1 at shift 2. Levels below 1 read as level 1, and levels past the stored words have 0
// stars.
int TrialModel::GetStar(int lev) const {
    const std::size_t at = static_cast<std::size_t>(std::max(lev, 1) - 1);
    if ((at >> 5) >= starList_.size()) return 0;
    return static_cast<int>((starList_[at >> 5] >> ((at & 31) * 2)) & 3u);
}

void TrialModel::SetStar(int lev, std::uint64_t star) {
    // The normal trial's final level bounds the list; a level past it is the server's error.
    const auto rows = maxLayers_.find(0);
    const int last = rows == maxLayers_.end() ? kNoRowsFinalLevel : rows->second;
    if (lev > last) {
        Core::Debugger::LogWarning("TrialModel: stars for level " + std::to_string(lev) +
                                   " beyond the final level " + std::to_string(last) + " are ignored");
        return;
    }
    const std::size_t at = static_cast<std::size_t>(std::max(lev, 1) - 1);
    // The list grows just far enough to hold the level, with the new words at zero stars.
    if (starList_.size() <= (at >> 5)) starList_.resize((at >> 5) + 1, 0);
    const std::uint64_t value = star & 3u;
    const int shift = static_cast<int>((at & 31) * 2);
    std::uint64_t& word = starList_[at >> 5];
    // Stars only go up: a level holding 2 keeps them when 1 arrives, and 3 replaces them. The two
    // old bits are cleared first, as a plain OR would mix both values.
    if (((word >> shift) & 3u) < value) word = (word & ~(std::uint64_t{3} << shift)) | (value << shift);
}

int TrialModel::ResetCount() const {
    const std::optional<int> allowed = ports.vipResetCount ? ports.vipResetCount() : std::nullopt;
    // The added one is the server's own reset on top of the VIP allowance: with 2 allowed and 1
    // used, 2 are left. The floor of 0 covers a used count above the total.
    return allowed ? std::max(*allowed - resetUsed + 1, 0) : 0;
}

int TrialModel::ResetTotal() const {
    // Without a VIP row the day still has the server's own reset.
    const std::optional<int> allowed = ports.vipResetCount ? ports.vipResetCount() : std::nullopt;
    return allowed.value_or(0) + 1;
}

int TrialModel::BattleTypeOfStep(int step) const {
    const auto found = battleTypesDic_.find(step);
    return found == battleTypesDic_.end() ? kDefaultBattleType : found->second;
}

// ---- requests ----

void TrialModel::SendAttack() {
    if (!packetManager) return;
    PB::C_Trial_Attak_0x231 request;
    // The server counts levels from 0, in the low 16 bits, with the step above them: level 5 of
    // step 2 is sent as 0x20004.
    request.level =
        static_cast<std::uint32_t>(CurrentLevel() - 1) | (static_cast<std::uint32_t>(trialStep) << 16);
    packetManager->Session().Proto(request).Wait({0x231}).Exec();
}

void TrialModel::SendWipe() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_Trial_Wipe_0x233{}).Wait({0x233}).Exec();
}

void TrialModel::SendReset() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_Trial_Reset_0x236{}).Wait({0x236}).Exec();
}

void TrialModel::RequestRankData() {
    // The old list goes before the request, so ranks of another step are not taken for the new
    // ones while the answer is awaited.
    ranks_.clear();
    if (!packetManager) return;
    PB::C_Trial_Rank_0x234 request;
    request.typ = static_cast<std::uint32_t>(trialStep);
    packetManager->Session().Proto(request).Wait({0x234}).Exec();
}

// ---- messages ----

void TrialModel::DispatchDailyUpdate() {
    Core::DataManager::dailyUpDate.Dispatch(Core::DailyModel::DailyState::field);
}

void TrialModel::OnInfo(const PB::S_Trial_Info_0x230& message) {
    // The word holds resets used in the top 8 bits, levels passed in the middle 12 and the record
    // in the low 12: 0x01005008 gives 1 reset, level 6 and record 8. The cast to signed comes
    // before the shift so that a top byte of 0xFF reads as -1, one more reset in hand.
    resetUsed = static_cast<std::int32_t>(message.detail) >> 24;
    currentLevel = static_cast<int>((message.detail >> 12) & 0xFFF) + 1;
    recordLevel = static_cast<int>(message.detail & 0xFFF);
    reinforce = 0;
    starList_ = message.stars;
    // The message replaces the elite levels as a whole, so steps it leaves out are forgotten. Each
    // word has the step in its low 4 bits and the levels passed above them: 0x52 puts step 2 at
    // level 6.
    stepLevels_.clear();
    for (const std::uint32_t word : message.elite)
        stepLevels_[static_cast<int>(word & 0xF)] = static_cast<int>(word >> 4) + 1;
    DispatchDailyUpdate();
}

void TrialModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    const int expected = BattleTypeOfStep(trialStep);
    // Replies for other battle systems arrive under the same message, so only an accepted one of
    // the current step's type starts a fight; the rest are logged and left alone.
    if (static_cast<int>(message.battleSys) != expected || message.result != 1) {
        Core::Debugger::Log("=======================trial battle Type:" + std::to_string(expected));
        Core::Debugger::Log("=======================trial battle S_Battle_Request_0x210 Type:" +
                            std::to_string(message.battleSys));
        return;
    }
    const TrialConfig* row = CurrentTrial();
    if (!row || !battleManager) {
        // The layer is passed to its end (or the table is missing): nothing to fight.
        Core::Debugger::LogWarning("TrialModel: a trial battle request for level " +
                                   std::to_string(CurrentLevel()) + " of step " + std::to_string(trialStep) +
                                   " without its row is ignored");
        return;
    }
    const std::vector<int> enemies(row->enemies.begin(), row->enemies.end());
    std::shared_ptr<Battle::BattleVO> battle = battleManager->CreatePVEBattle(enemies, 0, message, 0);
    if (!battle) return;
    battle->optionalDataId = reinforce;
    // The battle queue holds battles by address; the earlier ones have ended by now.
    battles_.assign(1, battle);
    battle->Start();
    status = STATE_FIGHTING;
}

// Zero is a loss, which changes only the status, so the level, the earlier rewards and reinforce
// stay for another try. A nonzero result is a win and, in the normal trial, also its star count.
void TrialModel::OnResult(const PB::S_Trial_Result_0x232& message) {
    if (message.result == 0) {
        status = STATE_FIGHTLOSE;
        return;
    }
    status = STATE_FIGHTWIN;
    if (trialStep == 0) {
        // Stars must be set before the level moves on, as currentLevel still names the one just
        // fought. Winning level 5 with record 4 puts the stars on 5, then makes the current level
        // 6 and the record 5.
        SetStar(currentLevel, message.result);
        const int fought = currentLevel;
        ++currentLevel;
        recordLevel = std::max(recordLevel, fought);
    } else if (const auto found = stepLevels_.find(trialStep); found != stepLevels_.end()) {
        // Elite steps only move their own level on; they touch neither stars nor record.
        ++found->second;
    } else {
        Core::Debugger::Log("====================S_Trial_Result_0x232========== stepLevels Key =null key =" +
                            std::to_string(trialStep));
    }
    normalReward_ = message.normal;
    specialReward_ = message.special;
    reinforce = 0;
}

void TrialModel::OnWipe(const PB::S_Trial_Wipe_0x233& message) {
    if (message.start_level == message.end_level) return;
    WipeData data;
    data.from = static_cast<int>(message.start_level);
    data.to = static_cast<int>(message.end_level);
    // Rewards come as one flat list in which a zero closes a group, so a first group must be open
    // before the loop: a, b, 0, c becomes {a, b} and {c}. A zero at the end leaves an empty last
    // group.
    data.items.emplace_back();
    for (const std::uint64_t word : message.rewards) {
        if (word == 0) {
            data.items.emplace_back();
            continue;
        }
        // A word that yields no item is skipped without disturbing the grouping.
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            data.items.back().push_back(std::move(item));
    }
    // The end level counts as passed, so play resumes one above it. This is set before the
    // dispatch so that listeners already read the new level.
    currentLevel = data.to + 1;
    wipeSignal->Dispatch(std::move(data));
}

void TrialModel::OnRank(const PB::S_Trial_Rank_0x234& message) {
    ranks_.clear();
    for (const auto& entry : message.players) {
        auto player = CommonUI::CommonPlayer::ParsePlayerInfo(entry, nullptr, false);
        if (!player) continue;
        // Places are counted from the entries kept so far, starting at 1, so an entry that can't
        // be parsed leaves no gap in the numbering.
        player->params2 = ranks_.size() + 1;
        ranks_.push_back(std::move(player));
    }
    // An answer without an own rank keeps the one known before.
    if (message.selfrankSpecified()) selfRank_ = static_cast<int>(message.selfrank());
    rankSignal->Dispatch(ranks_);
}

void TrialModel::OnReset(const PB::S_Trial_Reset_0x236& message) {
    // Here 0 means success, unlike in the fight result, where it is a loss.
    if (message.result == 0) AcceptReset();
}

// Puts the normal trial back to level 1 and counts one reset as used, whether the player asked for
// it or the day changed. The record stays, and the signal goes out last so that listeners see the
// finished state.
void TrialModel::AcceptReset() {
    reinforce = 0;
    ClearReward();
    status = STATE_ENTRANCE;
    currentLevel = 1;
    ++resetUsed;
    isReset_ = false;
    resetSignal->Dispatch();
}

void TrialModel::ClearReward() {
    normalReward_.clear();
    specialReward_.clear();
}

void TrialModel::HandlePassday(const std::vector<std::uint64_t>& data) {
    // Lists too short to hold the daily word are ignored, which also guards the index below.
    if (data.size() <= kDailyEntry) return;
    const auto w = static_cast<std::uint32_t>(data[kDailyEntry]);
    recordLevel = static_cast<int>(w & 0x3FF);
    // Applying the reset adds the server's own one back.
    resetUsed = static_cast<int>(w >> 24) - 1;
    DispatchDailyUpdate();
    // Away from the entrance the reset is only noted, because it would change the level and
    // rewards under a running fight or its result; until AcceptReset runs, resetUsed stays one
    // lower.
    if (status == STATE_ENTRANCE)
        AcceptReset();
    else
        isReset_ = true;
}

void TrialModel::HandleVipChange(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDailyEntry) return;
    const auto w = static_cast<std::uint32_t>(data[kDailyEntry]);
    // The same daily word as at the change of day, but no reset follows here, so the count is
    // taken as it stands, with its sign.
    resetUsed = static_cast<std::int32_t>(w) >> 24;
    recordLevel = static_cast<int>(w & 0x3FF);
    DispatchDailyUpdate();
}

// ---- elite layers ----

void TrialModel::initTrialDatas() {
    // Without a layout the elite layers count as closed, so a repeated start shows none until the
    // new one arrives.
    tData_.reset();
    maxLayers_.clear();
    // Each row adds one to its step's count, so three rows of step 1 give that step the final
    // level 3.
    if (TrialConfigSet* table = Config())
        for (const TrialConfig& row : table->Values()) ++maxLayers_[row.step()];
    battleTypesDic_.clear();
    const auto types = Consts().GetIntValues(kBattleTypesConst);
    // A value's place in the constant is its step, so the first is the normal trial's battle type.
    for (std::size_t k = 0; k < types.size(); ++k) battleTypesDic_[static_cast<int>(k)] = types[k];
    if (!ports.loadText) return;
    const std::weak_ptr<int> alive = generation_;
    ports.loadText(kEliteAsset, [this, alive](const std::string& text) {
        // The loader may answer after Cleanup or after the model is gone, so the token is checked
        // before anything of the model is touched.
        if (alive.lock()) OnEliteData(text);
    });
}

void TrialModel::OnEliteData(const std::string& text) {
    std::optional<TrialData> data = ParseTrialData(text);
    if (!data) {
        Core::Debugger::LogWarning(std::string("TrialModel: no elite layout in \"") + kEliteAsset +
                                   "\"; the elite layers stay closed");
        return;
    }
    const auto levels = Consts().GetIntValues(kOpenLevelsConst);
    const auto layers = Consts().GetIntValues(kOpenLayersConst);
    data->openLevels.assign(levels.begin(), levels.end());
    data->openLayers.assign(layers.begin(), layers.end());
    tData_ = std::move(data);
}

// Counts the gates whose player level and progress are both met, and picks the layout for that
// count. With open levels {10, 30, 50}, open layers {20, 15}, player level 40 and record 25, the
// first gate passes (30 and 20) and the second fails at 50, so the result is 1 with the list's
// first entry.
int TrialModel::JudgeIsOpenEliteLayer(const TrialElite*& te) const {
    te = nullptr;
    if (!tData_ || tData_->openLayers.empty()) return 0;
    const int lv = userData ? userData->Account.level : 0;
    // The first open level belongs to no elite gate, so there is one gate fewer than levels; the
    // empty case is split off because the unsigned subtraction would wrap round.
    const std::size_t levels = tData_->openLevels.empty() ? 0 : tData_->openLevels.size() - 1;
    const std::size_t k = std::min(levels, tData_->openLayers.size());
    int n = 0;
    for (std::size_t i = 0; i < k; ++i) {
        // The first elite layer is measured by the normal trial's record, and each later one by
        // the level reached in the step before it.
        int progress = recordLevel;
        if (i >= 1)
            if (const auto found = stepLevels_.find(static_cast<int>(i)); found != stepLevels_.end())
                progress = found->second;
        if (tData_->openLevels[i + 1] <= lv && progress >= tData_->openLayers[i]) ++n;
    }
    // If the layout has no entry for this count, te stays null although n is above 0, so callers
    // must check both.
    if (n >= 1 && static_cast<std::size_t>(n) <= tData_->trialEliteList.size())
        te = &tData_->trialEliteList[static_cast<std::size_t>(n - 1)];
    return n;
}

// Asking uses up the answer: the first call for a layer stores the mark and returns true, later
// ones find it and return false. Without a way to read or write marks, each call returns true.
bool TrialModel::JudgeEffectOnce(int layer) {
    const std::string key = std::string(kEffectPrefix) + "_" + std::to_string(layer);
    if (ports.readPref && ports.readPref(key) != 0) return false;
    if (ports.writePref) ports.writePref(key, kEffectShown);
    return true;
}

} // namespace Vek::Module::Trial
