/*
 * Turns server messages about the campaign into changes of one model and tells the rest of the
 * client through signals. A request goes out through the packet manager and returns at once; its
 * reply arrives in a handler that writes the model first and then dispatches, so listeners read
 * finished values. Inject has to run before Initialize, which registers the handlers, and Cleanup
 * takes them off again. The configuration tables and the per-grade lists built from them are
 * fetched on first use and shared by the handlers and the unlock checks.
 */
#include "pve/campaign/DungeonService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "guide/scenarios/ScenariosStateChange.h"
#include "hud/MainUISignals.h"
#include "net/PacketManager.h"
#include "platform/PlatformService.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Dungeon_BuyCount_0x104.h"
#include "proto/C_Dungeon_GetChapterGift_0x105.h"
#include "proto/C_Dungeon_LevelInfo_0x101.h"
#include "proto/C_Dungeon_LevelPass_0x102.h"
#include "proto/C_Dungeon_WipeAll_0x106.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Dungeon_BuyCount_0x104.h"
#include "proto/S_Dungeon_ChapterGiftRes_0x105.h"
#include "proto/S_Dungeon_ChapterInfo_0x100.h"
#include "proto/S_Dungeon_LevelInfo_0x101.h"
#include "proto/S_Dungeon_LevelPass_0x102.h"
#include "proto/S_Dungeon_WipeAllAward_0x106.h"
#include "proto/S_Dungeon_WipeAward_0x103.h"
#include "pve/campaign/DungeonRules.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Dungeon {

namespace PB = Core::PB;

namespace {

// Keys into the constant table; the row behind each holds a list with one value per grade, indexed
// by grade number.
constexpr int kGradeNamesConst = 390;
constexpr int kGradeCapsConst = 391;

// Reads parallel lists that may differ in length: past the end it gives a default value, 0 for
// numbers, so OnLevelInfo can walk by the star list alone.
template <class T>
T At(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{};
}

// A level is unlimited when it has neither a lifetime limit nor free daily tries; a lifetime limit
// of 1 or more, or a daily count other than 0, makes it limited.
bool Unlimited(const DungeonLevelConfig& row) {
    return row.foreverMaxCount() < 1 && row.dailyFreeCount() == 0;
}

} // namespace

// Each signal starts as a private object, so dispatching and listening work even when Inject is
// not called. Inject later swaps them for the shared ones of the context.
DungeonService::DungeonService()
    : scenariosStateChange(std::make_shared<Core::ScenariosStateChange>()),
      passDaySignal(std::make_shared<Core::PassDaySignal>()),
      userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      levelPassSignal(std::make_shared<DungeonLevelPassSignal>()),
      chapterPassSignal(std::make_shared<DungeonChapterPassSignal>()),
      chapterPassDeferSignal(std::make_shared<DungeonChapterPassDeferSignal>()),
      starCountChangeSignal(std::make_shared<DungeonStarCountChangeSignal>()),
      chapterUpdateSignal(std::make_shared<DungeonChapterUpdateSignal>()),
      levelUpdateSignal(std::make_shared<DungeonLevelUpdateSignal>()),
      wipeResultSignal(std::make_shared<DungeonWipeResultSignal>()),
      wipeCellTweenFinishSignal(std::make_shared<DungeonWipeCellTweenFinishSignal>()),
      buySignal(std::make_shared<DungeonBuySignal>()),
      currencyChangeSignal(std::make_shared<Inventory::CurrencyChangeSignal>()),
      rewardResultSignal(std::make_shared<DungeonRewardResultSginal>()),
      menuButtonMarkSignal(std::make_shared<MainUI::MenuButtonMarkSignal>()) {
    instance = this;
}

DungeonService::~DungeonService() {
    // Registered callbacks and listeners capture this object, so they have to be gone before its
    // members are.
    if (status_ != Core::InitState::None) Cleanup();
    // A newer service may have taken the hook already; clearing it unconditionally would cut that
    // one off.
    if (instance == this) instance = nullptr;
}

// Call it before Initialize: listeners are attached to the signal objects held at that moment, and
// replacing the objects afterwards would leave them on the old ones. The three managers are kept
// as plain pointers, so they have to outlive their use here.
void DungeonService::Inject(Engine::Injector& injector) {
    instance = this;
    // A manager the injector does not have leaves the present pointer as it is, so one set by hand
    // survives.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    // Unlike the managers this is overwritten even by an empty result; UpdateMenuButtonMark then
    // counts the account level as 0.
    userData = injector.Get<Core::UserData>();
    scenariosStateChange = Core::ContextSignal<Core::ScenariosStateChange>(injector);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    levelPassSignal = Core::ContextSignal<DungeonLevelPassSignal>(injector);
    chapterPassSignal = Core::ContextSignal<DungeonChapterPassSignal>(injector);
    chapterPassDeferSignal = Core::ContextSignal<DungeonChapterPassDeferSignal>(injector);
    starCountChangeSignal = Core::ContextSignal<DungeonStarCountChangeSignal>(injector);
    chapterUpdateSignal = Core::ContextSignal<DungeonChapterUpdateSignal>(injector);
    levelUpdateSignal = Core::ContextSignal<DungeonLevelUpdateSignal>(injector);
    wipeResultSignal = Core::ContextSignal<DungeonWipeResultSignal>(injector);
    wipeCellTweenFinishSignal = Core::ContextSignal<DungeonWipeCellTweenFinishSignal>(injector);
    buySignal = Core::ContextSignal<DungeonBuySignal>(injector);
    currencyChangeSignal = Core::ContextSignal<Inventory::CurrencyChangeSignal>(injector);
    rewardResultSignal = Core::ContextSignal<DungeonRewardResultSginal>(injector);
    menuButtonMarkSignal = Core::ContextSignal<MainUI::MenuButtonMarkSignal>(injector);
}

void DungeonService::Initialize() {
    // A second set-up first undoes the earlier one; otherwise the listeners would be added twice
    // and react twice to one signal.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    // The service itself is the key of every registration here, and Cleanup removes by the same
    // key. A message type added here needs its counterpart there.
    if (packetManager) {
        packetManager->AddCallback<PB::S_Dungeon_ChapterInfo_0x100>(
            this, [this](const auto& m) { OnChapterInfo(m); });
        packetManager->AddCallback<PB::S_Dungeon_LevelInfo_0x101>(this,
                                                                  [this](const auto& m) { OnLevelInfo(m); });
        packetManager->AddCallback<PB::S_Dungeon_LevelPass_0x102>(this,
                                                                  [this](const auto& m) { OnLevelPass(m); });
        packetManager->AddCallback<PB::S_Dungeon_WipeAward_0x103>(this,
                                                                  [this](const auto& m) { OnWipeAward(m); });
        packetManager->AddCallback<PB::S_Dungeon_BuyCount_0x104>(this,
                                                                 [this](const auto& m) { OnBuyCount(m); });
        packetManager->AddCallback<PB::S_Dungeon_ChapterGiftRes_0x105>(
            this, [this](const auto& m) { OnChapterGift(m); });
        packetManager->AddCallback<PB::S_Dungeon_WipeAllAward_0x106>(
            this, [this](const auto& m) { OnWipeAllAward(m); });
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
    } else {
        Core::Debugger::LogError("DungeonService: no packet manager, campaign messages are not followed");
    }
    // The signal is stored next to the listener's handle, so Cleanup can detach it without knowing
    // the signal's type. These three work without a packet manager too.
    listeners_.emplace_back(scenariosStateChange.get(),
                            scenariosStateChange->AddListener([this](int state) { OnScenarioState(state); }));
    listeners_.emplace_back(userLevelChangeSignal.get(),
                            userLevelChangeSignal->AddListener([this](int, int) { UpdateMenuButtonMark(); }));
    listeners_.emplace_back(
        passDaySignal.get(),
        passDaySignal->AddListener([this](std::vector<std::uint64_t> data) { OnPassDay(data); }));
    status_ = Core::InitState::Inited;
}

// Undoes Initialize and drops the tables. The model, the started battles and the state of a
// pending sweep are left alone.
void DungeonService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Dungeon_ChapterInfo_0x100>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_LevelInfo_0x101>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_LevelPass_0x102>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_WipeAward_0x103>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_BuyCount_0x104>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_ChapterGiftRes_0x105>(this);
        packetManager->RemoveCallback<PB::S_Dungeon_WipeAllAward_0x106>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // The buckets hold plain pointers to rows of the tables, so they have to go whenever the
    // tables go. The next query fetches and sorts anew.
    chapterBucket_.reset();
    levelBucket_.reset();
    chapterConfigs.reset();
    levelConfigs.reset();
    constVars.reset();
    status_ = Core::InitState::None;
}

// Resets the model alone; callbacks, listeners and cached tables stay, so the next account can go
// on without another Initialize.
void DungeonService::Logout() { model_.Logout(); }

void DungeonService::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// ---- requests ----

void DungeonService::SendDungeonLevelInfo(std::uint32_t chapter, std::uint32_t grade) {
    if (!packetManager) return;
    PB::C_Dungeon_LevelInfo_0x101 request;
    request.chapter = chapter;
    request.type = grade;
    packetManager->Session().Proto(request).Wait({0x101}).Exec();
}

// The level id is an optional field of the request. When the reply carries one, OnLevelInfo hands
// it to the level map window as the level to jump to.
void DungeonService::SendDungeonLevelInfo(std::uint32_t chapter, std::uint32_t grade, std::uint32_t levelId) {
    if (!packetManager) return;
    PB::C_Dungeon_LevelInfo_0x101 request;
    request.chapter = chapter;
    request.type = grade;
    request.levelid(levelId);
    packetManager->Session().Proto(request).Wait({0x101}).Exec();
}

void DungeonService::SendDungeonLevelPass(std::uint32_t levelId, std::uint32_t passType) {
    if (!packetManager) return;
    PB::C_Dungeon_LevelPass_0x102 request;
    request.level = levelId;
    request.passtype = passType;
    // Two answers are possible: a pass result, which goes to OnLevelPass, or a battle request,
    // which goes to OnBattleRequest.
    packetManager->Session().Proto(request).Wait({0x102, 0x210}).Exec();
}

// Uses the same request as a single pass, with the sweep count added. An award ends the wait in
// OnWipeAward, a bare pass result for this level ends it in OnLevelPass, and silence ends it in
// the delayed check below.
void DungeonService::SendDungeonWipe(std::uint32_t levelId, std::uint32_t passType, std::uint32_t count) {
    if (!packetManager) return;
    PB::C_Dungeon_LevelPass_0x102 request;
    request.level = levelId;
    request.passtype = passType;
    request.wipecount(count);
    packetManager->Session().Proto(request).Wait({0x102, 0x103}).Exec();
    sweepAwaited_ = levelId;
    // The number ties a delayed check to its own request. If sweep 1 is followed by sweep 2 three
    // seconds later, the check of sweep 1 fires while sweep 2 is still waiting, finds 1 against 2
    // and does nothing.
    const std::uint32_t serial = ++sweepSerial_;
    if (ports.delay)
        ports.delay(
            [this, serial] {
                if (sweepAwaited_ == 0 || serial != sweepSerial_) return;
                Core::Debugger::LogWarning("DungeonService: the sweep of level " +
                                           std::to_string(sweepAwaited_) + " got no result");
                // Cleared before the dispatch, so a listener that starts a new sweep at once does
                // not have its wait wiped out afterwards.
                sweepAwaited_ = 0;
                wipeRequestEnded.Dispatch();
            },
            kSweepWaitSeconds);
}

void DungeonService::SendDungeonBuyCount(std::uint32_t levelId, std::uint32_t count) {
    if (!packetManager) return;
    PB::C_Dungeon_BuyCount_0x104 request;
    request.level = levelId;
    request.count = count;
    packetManager->Session().Proto(request).Wait({0x104}).Exec();
}

// Grade and chapter share one number, the chapter in the low seven bits: grade 2, chapter 5 gives
// 2 * 128 + 5 = 261. OnChapterGift splits it the same way. A chapter above 127 would spill into
// the grade.
void DungeonService::SendGetChapterReward(std::uint32_t grade, std::uint32_t chapterId) {
    if (!packetManager) return;
    PB::C_Dungeon_GetChapterGift_0x105 request;
    request.chapter = (grade << 7) + chapterId;
    packetManager->Session().Proto(request).Wait({0x105}).Exec();
}

// Starts no timed wait as SendDungeonWipe does; the answer is handled by OnWipeAllAward, which
// leaves the pending single sweep untouched.
void DungeonService::SendDungeonWipeAll() {
    if (packetManager) packetManager->Session().Empty<PB::C_Dungeon_WipeAll_0x106>().Wait({0x106}).Exec();
}

// ---- tables ----

DungeonLevelConfigSet* DungeonService::LevelConfigSet() {
    if (!levelConfigs && configManager)
        levelConfigs = configManager->GetConfig<std::int32_t, DungeonLevelConfig>();
    return levelConfigs.get();
}

const DungeonLevelConfig* DungeonService::LevelConfig(int levelId) {
    DungeonLevelConfigSet* table = LevelConfigSet();
    return table ? (*table)[levelId] : nullptr;
}

// The parameters come grade first, while MakeKey wants the chapter first; mind the order when
// changing either. Null means no table or no such row.
const DungeonChapterConfig* DungeonService::ChapterConfigSet(int grade, int chapterId) {
    if (!chapterConfigs && configManager)
        chapterConfigs = configManager->GetConfig<std::int32_t, DungeonChapterConfig>();
    return chapterConfigs ? (*chapterConfigs)[MakeKey(chapterId, grade)] : nullptr;
}

// Sorts the chapter rows into one slot per grade and keeps the result until Cleanup. The cache is
// created before the table is fetched, so the configuration has to be ready at the first call:
// empty slots would be kept as well.
const DungeonService::ChapterBucket& DungeonService::ChapterConfigBucket() {
    if (chapterBucket_) return *chapterBucket_;
    chapterBucket_ = std::make_unique<ChapterBucket>();
    ChapterConfigSet(0, 0); // fetches the table
    if (chapterConfigs)
        chapterConfigs->Each([this](const DungeonChapterConfig& row) {
            // The grade comes from the data and is used as an array index, so a row outside 0 to 9
            // is logged and left out.
            if (row.hard() >= 0 && static_cast<std::size_t>(row.hard()) < kBuckets)
                (*chapterBucket_)[static_cast<std::size_t>(row.hard())].push_back(&row);
            else
                Core::Debugger::LogWarning("DungeonService: chapter row " + std::to_string(row.id()) +
                                           " has grade " + std::to_string(row.hard()) + "; skipped");
        });
    // BuildGrade relies on this order: it takes the last row of a slot as the highest chapter.
    for (auto& slot : *chapterBucket_)
        std::sort(slot.begin(), slot.end(), [](const auto* a, const auto* b) { return a->id() < b->id(); });
    return *chapterBucket_;
}

// Same caching as for the chapters, but a level row has no grade of its own to read here; it is
// worked out from the id.
const DungeonService::LevelBucket& DungeonService::LevelConfigBucket() {
    if (levelBucket_) return *levelBucket_;
    levelBucket_ = std::make_unique<LevelBucket>();
    if (DungeonLevelConfigSet* table = LevelConfigSet())
        table->Each([this](const DungeonLevelConfig& row) {
            if (row.id() >= 0) (*levelBucket_)[static_cast<std::size_t>(GradeOf(row.id()))].push_back(&row);
        });
    // Ascending ids let BuildGrade stop at the first level beyond its limit.
    for (auto& slot : *levelBucket_)
        std::sort(slot.begin(), slot.end(), [](const auto* a, const auto* b) { return a->id() < b->id(); });
    return *levelBucket_;
}

const std::vector<const DungeonChapterConfig*>& DungeonService::ChapterOfPower(std::size_t grade) {
    // The result is a reference, so the empty list for an unknown grade has to outlive the call. A
    // reference to a real slot is good until Cleanup.
    static const std::vector<const DungeonChapterConfig*> kNone;
    return grade < kBuckets ? ChapterConfigBucket()[grade] : kNone;
}

const std::vector<const DungeonLevelConfig*>& DungeonService::LevelOfPower(std::size_t grade) {
    static const std::vector<const DungeonLevelConfig*> kNone;
    return grade < kBuckets ? LevelConfigBucket()[grade] : kNone;
}

// Walks the whole table on each call and skips hidden levels, so they do not count as progress
// still to be made. Without a table it returns 0, which keeps the menu mark off.
int DungeonService::MaxNormalLevelIdInConfig() {
    int highest = 0;
    if (DungeonLevelConfigSet* table = LevelConfigSet())
        table->Each([&](const DungeonLevelConfig& row) {
            if (GradeOf(row.id()) == 0 && !row.isHide()) highest = std::max(highest, row.id());
        });
    return highest;
}

Core::ConstVars DungeonService::Consts() {
    if (!constVars && configManager)
        constVars = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    // The wrapper gets a plain pointer to the table, which Cleanup may release; use it on the spot
    // instead of storing it.
    return Core::ConstVars(constVars.get());
}

// A grade past the end of the list yields 0, which reads as no cap.
int DungeonService::GradeCap(std::size_t grade) {
    const auto caps = Consts().GetIntValues(kGradeCapsConst);
    return grade < caps.size() ? caps[grade] : 0;
}

std::string DungeonService::GradeName(std::size_t grade) {
    const auto names = Consts().GetStringValues(kGradeNamesConst);
    return grade < names.size() ? names[grade] : std::string();
}

// ---- queries ----

bool DungeonService::CheckDungeonLevelPass(int levelId) const {
    const DungeonGrade* grade = model_.Grade(static_cast<std::size_t>(GradeOf(levelId)));
    if (!grade) return false;
    const auto chapter = static_cast<std::uint32_t>(ChapterOf(levelId));
    return chapter < grade->maxOpenChapterId ||
           (grade->currentLevelId != 0 && static_cast<std::uint32_t>(levelId) <= grade->currentLevelId);
}

bool DungeonService::CheckDungeonChapterOpen(int levelId) const {
    const DungeonGrade* grade = model_.Grade(static_cast<std::size_t>(GradeOf(levelId)));
    return grade && static_cast<std::uint32_t>(ChapterOf(levelId)) <= grade->maxOpenChapterId;
}

// Open reaches one step further than passed: it includes the successor of the current level. With
// highest chapter 3, current level 3004 and a next id of 3005, level 3005 is open and 3006 is not.
bool DungeonService::CheckDungeonLevelOpen(int levelId) const {
    const DungeonGrade* grade = model_.Grade(static_cast<std::size_t>(GradeOf(levelId)));
    if (!grade) return false;
    const auto chapter = static_cast<std::uint32_t>(ChapterOf(levelId));
    if (chapter < grade->maxOpenChapterId) return true;
    if (chapter > grade->maxOpenChapterId) return false;
    // Nothing has been passed in this grade yet, so its first level is the one way in.
    if (grade->currentLevelId == 0) return NumberOf(levelId) == 1;
    if (static_cast<std::uint32_t>(levelId) <= grade->currentLevelId) return true;
    // The query changes no campaign state, but looking up the row may fetch the table on first
    // use, which a const method could not do.
    auto* self = const_cast<DungeonService*>(this);
    const DungeonLevelConfig* current = self->LevelConfig(static_cast<int>(grade->currentLevelId));
    return current && current->nextId() >= levelId;
}

// Strictly below the highest open chapter: with chapter 3 as the highest, 2 counts as passed and 3
// does not, even if some of its levels are done.
bool DungeonService::CheckDungeonChapterPass(int chapterId, int grade) const {
    const DungeonGrade* record = model_.Grade(static_cast<std::size_t>(grade));
    return record && chapterId >= 0 && static_cast<std::uint32_t>(chapterId) < record->maxOpenChapterId;
}

bool DungeonService::OpenSpecifyDungeonLevel(int levelId) {
    const int gradeIndex = GradeOf(levelId);
    const DungeonGrade* grade = model_.Grade(static_cast<std::size_t>(gradeIndex));
    const auto chapter = static_cast<std::uint32_t>(ChapterOf(levelId));
    // Refused before anything is written, so a jump to a closed chapter leaves the player's
    // present selection as it was.
    if (!grade || chapter > grade->maxOpenChapterId) return false;
    // The selection is moved ahead of the reply; OnLevelInfo later sets the current chapter and
    // type again from the message and opens the level map window.
    model_.level_currentChapterType = static_cast<std::uint32_t>(gradeIndex);
    model_.chapter_chapterType = static_cast<std::uint32_t>(gradeIndex);
    model_.level_currentChapterId = chapter;
    SendDungeonLevelInfo(chapter, static_cast<std::uint32_t>(gradeIndex),
                         static_cast<std::uint32_t>(levelId));
    return true;
}

// ---- messages ----

DungeonGrade DungeonService::BuildGrade(std::size_t index, const PB::S_Dungeon_ChapterInfo_0x100& message) {
    DungeonGrade grade;
    // A grade the server did not send still gets a default record, so positions in the model's
    // list stay equal to grade numbers.
    if (index >= message.info.size()) return grade;
    const PB::DungeonChapterStruct& entry = message.info[index];
    grade.maxOpenChapterId = entry.maxChapter;
    grade.currentLevelId = entry.maxLevel;
    // An open chapter without a current level: the last level of the chapters before it is taken.
    // For highest chapter 3 the limit is 3000, so the walk ends on the greatest id below 3000.
    if (entry.maxChapter != 0 && entry.maxLevel == 0) {
        Core::Debugger::Log("DungeonService: grade " + std::to_string(index) +
                            " takes its current level from the table");
        // Widened to 64 bits first, because the chapter number comes from the server and the
        // product could exceed 32 bits.
        const auto limit = static_cast<std::int64_t>(grade.maxOpenChapterId) * 1000;
        std::uint32_t last = 0;
        for (const DungeonLevelConfig* row : LevelOfPower(index)) {
            if (row->id() >= limit) break;
            last = static_cast<std::uint32_t>(row->id());
        }
        grade.currentLevelId = last;
    }
    const auto& chapters = ChapterOfPower(index);
    const std::uint32_t highest = chapters.empty() ? 0u : static_cast<std::uint32_t>(chapters.back()->id());
    // Runs after the fallback above, which uses the server's own number. If the server reports
    // chapter 12 and the table ends at 10, the record says 10; with no chapter rows it says 0.
    grade.maxOpenChapterId = std::min(grade.maxOpenChapterId, highest);
    // One word per chapter, the first for chapter 1: the low seven bits are the stars, the next
    // bit tells whether the reward was taken. 0x95 gives 21 stars and a taken reward; 0x15 gives
    // 21 stars and a reward not taken.
    for (const std::uint32_t word : entry.gift) {
        grade.getStarCounts.push_back(static_cast<int>(word & 0x7F));
        grade.getRewardStats.push_back((word & 0x80) != 0);
    }
    grade.dailychallenge = entry.chapterCountSpecified() ? static_cast<int>(entry.chapterCount()) : 0;
    return grade;
}

void DungeonService::OnChapterInfo(const PB::S_Dungeon_ChapterInfo_0x100& message) {
    model_.grades.clear();
    const ChapterBucket& bucket = ChapterConfigBucket();
    // Grades are counted from 0 up to the first one without chapter rows. A gap ends the list,
    // because the model finds a grade by its position.
    std::size_t present = 0;
    while (present < kBuckets && !bucket[present].empty()) ++present;
    for (std::size_t g = 0; g < present; ++g) model_.grades.push_back(BuildGrade(g, message));
    chapterUpdateSignal->Dispatch();
    UpdateMenuButtonMark();
}

// Entry i of the lists describes level number i + 1 of the chapter. Levels already in the model
// are overwritten and others are added; levels of other chapters stay, which the checks for
// repeated passes and sweeps can use.
void DungeonService::OnLevelInfo(const PB::S_Dungeon_LevelInfo_0x101& message) {
    model_.level_currentChapterId = message.chapter;
    model_.level_currentChapterType = message.type;
    if (message.count.size() < message.star.size() || message.buycount.size() < message.star.size())
        Core::Debugger::LogWarning("DungeonService: the level information of chapter " +
                                   std::to_string(message.chapter) +
                                   " lists fewer tries than stars; 0 for the rest");
    // Set once a level without stars has been met. With stars 3, 2, 0, 0 and no hidden rows,
    // levels 1 and 2 are open, level 3 is open and current, and level 4 is closed.
    bool earlierUnpassed = false;
    for (std::size_t i = 0; i < message.star.size(); ++i) {
        const int id = LevelIdOf(static_cast<int>(message.chapter), static_cast<int>(message.type),
                                 static_cast<int>(i) + 1);
        const DungeonLevelConfig* row = LevelConfig(id);
        const std::uint32_t stars = message.star[i];
        if (!row) {
            Core::Debugger::LogWarning("DungeonService: level " + std::to_string(id) +
                                       " has no row; skipped");
        } else {
            DungeonLevelVO& level = model_.level_levelVODict[id];
            level.id = id;
            level.config = row;
            level.openStar = static_cast<int>(stars);
            level.leftCount = static_cast<int>(At(message.count, i));
            level.boughtCount = static_cast<int>(At(message.buycount, i));
            level.isInfinity = Unlimited(*row);
            const bool last = i + 1 == message.star.size();
            if (i == 0 && stars == 0) {
                level.isOpen = level.isCurrent = true;
            } else if (last && stars != 0) {
                level.isOpen = level.isCurrent = true;
            } else if (stars != 0) {
                level.isOpen = true;
                level.isCurrent = false;
            } else if (!earlierUnpassed && !row->isHide()) {
                level.isOpen = level.isCurrent = true;
            } else {
                level.isOpen = level.isCurrent = false;
            }
        }
        // Outside the row check, so a level missing from the table still counts when the following
        // ones are judged.
        if (stars == 0) earlierUnpassed = true;
    }
    if (ports.openMenu)
        ports.openMenu(kLevelMenu, message.levelidSpecified()
                                       ? std::vector<int>{static_cast<int>(message.levelid())}
                                       : std::vector<int>{});
}

// Finds the grade from the hundreds digit of the id: level 3110 belongs to grade 1. Null is logged
// under the name in `where`, and callers skip just their grade update.
DungeonGrade* DungeonService::GradeOfLevel(int levelId, const char* where) {
    DungeonGrade* grade = model_.Grade(static_cast<std::size_t>(levelId / 100 % 10));
    if (!grade)
        Core::Debugger::LogWarning(std::string("DungeonService ") + where + ": level " +
                                   std::to_string(levelId) + " is of a grade the campaign does not hold");
    return grade;
}

void DungeonService::OnLevelPass(const PB::S_Dungeon_LevelPass_0x102& message) {
    model_.info_currentLevelId = message.level;
    const int id = static_cast<int>(message.level);
    if (sweepAwaited_ == message.level) {
        // The server answered the sweep with a pass result and no award: it refused.
        sweepAwaited_ = 0;
        wipeRequestEnded.Dispatch();
    }
    DungeonLevelVO* level = model_.Level(id);
    // A pass for a level whose chapter was not loaded has nothing to update; the next level
    // information brings its state.
    if (!level || !level->config) return;
    const DungeonLevelConfig& row = *level->config;
    const int chapter = id / 1000;
    // Taken before the stored stars are overwritten. Going from 1 star to 3 gives 2, so a repeated
    // pass adds just the difference to the chapter's total.
    const int gain = static_cast<int>(message.star) - level->openStar;
    DungeonGrade* grade = GradeOfLevel(id, "S_Dungeon_LevelPass_0x102");
    if (grade) {
        if (message.chapterCountSpecified()) grade->dailychallenge = static_cast<int>(message.chapterCount());
        if (row.isProgress()) {
            // The star list starts with chapter 1, so chapter 3 is stored at index 2; chapter 0
            // would point before the list.
            if (chapter >= 1 && static_cast<std::size_t>(chapter) <= grade->getStarCounts.size())
                grade->getStarCounts[static_cast<std::size_t>(chapter) - 1] += gain;
            else
                Core::Debugger::LogWarning("DungeonService S_Dungeon_LevelPass_0x102: chapter " +
                                           std::to_string(chapter) + " is past the grade's star list");
        }
    }
    // Also has to be read before the next line, which overwrites the stars it depends on.
    const bool firstClear = level->openStar == 0 && message.star != 0;
    level->openStar = static_cast<int>(message.star);
    level->isCurrent = false;
    level->leftCount -= 1;
    if (firstClear) {
        if (grade) grade->currentLevelId = message.level;
        levelPassSignal->Dispatch(id);
        // A next id of 0 or one pointing at the level itself marks the end of a chapter.
        if (row.nextId() == 0 || row.nextId() == row.id()) {
            // Flag and lock are set ahead of the two signals, so listeners find both in place.
            model_.level_isShowChapterPassEffect = true;
            if (ports.lockMenuBehind) ports.lockMenuBehind(kLevelMenu, kLevelUpMenu);
            chapterPassSignal->Dispatch(chapter, id / 100 % 10);
            chapterPassDeferSignal->Dispatch(static_cast<int>(model_.level_currentChapterId),
                                             static_cast<int>(model_.level_currentChapterType));
        }
    }
    if (gain >= 1) starCountChangeSignal->Dispatch(gain);
    // A next level the model does not hold, one already starred or a hidden one is left as it is.
    if (DungeonLevelVO* next = model_.Level(row.nextId());
        next && next != level && next->config && next->openStar == 0 && !next->config->isHide())
        next->isOpen = next->isCurrent = true;
}

void DungeonService::OnWipeAward(const PB::S_Dungeon_WipeAward_0x103& message) {
    // Ends the wait first: the delayed check then finds 0 and does not report a lost sweep.
    sweepAwaited_ = 0;
    model_.wipe_currentLevelId = message.level;
    // Cleared even for a count of 0, so the result window cannot show the items of an earlier
    // sweep.
    model_.wipe_wipeItemIds.clear();
    model_.wipe_wipeItemNums.clear();
    if (message.wipecount != 0) {
        SweepRounds rounds = SplitRounds(message.items);
        model_.wipe_wipeItemIds = std::move(rounds.ids);
        model_.wipe_wipeItemNums = std::move(rounds.nums);
    }
    // One sweep request covers several passes, so the tries drop by the whole count: 5 left and a
    // count of 3 leaves 2.
    if (DungeonLevelVO* level = model_.Level(static_cast<int>(message.level)))
        level->leftCount -= static_cast<int>(message.wipecount);
    if (message.chapterCountSpecified())
        if (DungeonGrade* grade = GradeOfLevel(static_cast<int>(message.level), "S_Dungeon_WipeAward_0x103"))
            grade->dailychallenge = static_cast<int>(message.chapterCount());
    wipeResultSignal->Dispatch();
}

// The lists go straight to the signal and are not kept in the model. A result other than 0, or an
// answer without items, raises no signal.
void DungeonService::OnWipeAllAward(const PB::S_Dungeon_WipeAllAward_0x106& message) {
    if (message.result == 2) ShowSysmsg(2);
    if (message.result == 1) ShowSysmsg(1900);
    if (message.result != 0 || message.items.empty()) return;
    SweepRounds rounds = SplitRounds(message.items);
    DungeonSignal::dungeonComWipeResult.Dispatch(std::move(rounds.ids), std::move(rounds.nums));
}

void DungeonService::OnBuyCount(const PB::S_Dungeon_BuyCount_0x104& message) {
    model_.buy_result = message.result;
    model_.buy_level = message.level;
    model_.buy_boughtCount = message.buycount;
    if (DungeonLevelVO* level = model_.Level(static_cast<int>(message.level))) {
        // The server sends the total bought, not the amount just added. With 1 try left, 2 bought
        // before and a reply of 5, the tries rise by 3 to 4; the same reply again adds 0. The old
        // total is therefore needed before it is replaced.
        level->leftCount += static_cast<int>(message.buycount) - level->boughtCount;
        level->boughtCount = static_cast<int>(message.buycount);
    }
    // Raised before the window closes, so a listener in that window can still react to the stored
    // result.
    buySignal->Dispatch();
    if (ports.closeMenu) ports.closeMenu(kBuyMenu);
}

void DungeonService::OnChapterGift(const PB::S_Dungeon_ChapterGiftRes_0x105& message) {
    if (message.ret != 0) return;
    // Splits the number packed by SendGetChapterReward: 261 gives chapter 5 here and grade 2
    // below.
    const std::uint32_t chapter = message.chapter & 0x7F;
    // The reward list starts with chapter 1; for 0 the unsigned subtraction further down would
    // wrap to a huge index.
    if (chapter < 1) {
        Core::Debugger::LogWarning("DungeonService S_Dungeon_ChapterGiftRes_0x105 : obj.chapter = " +
                                   std::to_string(message.chapter));
        return;
    }
    const std::uint32_t gradeIndex = message.chapter >> 7;
    DungeonGrade* grade = model_.Grade(gradeIndex);
    if (!grade || chapter > grade->getRewardStats.size()) {
        Core::Debugger::LogWarning("DungeonService S_Dungeon_ChapterGiftRes_0x105: chapter " +
                                   std::to_string(chapter) + " of grade " + std::to_string(gradeIndex) +
                                   " is not in the campaign's lists");
        return;
    }
    model_.reward_chapterId = static_cast<int>(chapter);
    model_.reward_chapterType = static_cast<int>(gradeIndex);
    // Marked before the signal, so a window that redraws on it already sees the reward as taken.
    grade->getRewardStats[chapter - 1] = true;
    std::vector<Inventory::ItemPtr> items;
    if (ports.makeItem)
        for (const std::uint64_t word : message.items)
            if (auto item = ports.makeItem(word)) items.push_back(std::move(item));
    rewardResultSignal->Dispatch(std::move(items));
}

void DungeonService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Other features use this message as well; here just campaign battles with result 1 are taken
    // up.
    if (static_cast<int>(message.battleSys) != kDungeonBattleType || message.result != 1) return;
    if (message.para.empty()) {
        Core::Debugger::LogWarning("DungeonService onBattleRequest obj.para is NULL or Empty");
        return;
    }
    // The enemies come from the level selected in the model, not from the message, so the
    // selection has to be in place before the request arrives.
    const DungeonLevelVO* level = model_.SelectedLevel();
    if (!level || level->config->enemyIds.empty() || !battleManager) {
        Core::Debugger::LogWarning("DungeonService onBattleRequest: the selected level " +
                                   std::to_string(model_.level_selectLevelId) + " has no battle");
        return;
    }
    const DungeonLevelConfig& row = *level->config;
    const std::vector<int> enemies(row.enemyIds.begin(), row.enemyIds.end());
    std::shared_ptr<Battle::BattleVO> battle =
        battleManager->CreatePVEBattle(enemies, row.bossId(), message, row.battleMapId());
    if (!battle) return;
    // Battles that have ended are released here and not in their own exit callback, where the
    // object would be destroyed while still running its code.
    std::erase_if(battles_, [](const HeldBattle& held) { return *held.exited; });
    battle->optionalDataId = row.reinforcementId();
    battle->Name = std::to_string(row.id()) + " : " + row.name();
    const std::string taskId = std::to_string(row.id());
    // The callback shares this flag and not the battle itself; a battle holding a callback that
    // holds the battle would keep itself alive for good.
    auto exited = std::make_shared<bool>(false);
    battle->OnBattleExit = [taskId, exited] {
        *exited = true;
        Core::PlatformService::instance().SetFinishTaskAnalytic(taskId);
    };
    // Kept and given its callback before the start, so the battle is owned and its exit noticed
    // from the first moment it runs.
    battles_.push_back({battle, std::move(exited)});
    battle->Start();
    Core::PlatformService::instance().SetStartTaskAnalytic(taskId, battle->Name);
}

void DungeonService::OnPassDay(const std::vector<std::uint64_t>& data) {
    // The daily value sits at index 18, so at least 19 entries are needed. A shorter list changes
    // nothing, the tries of the levels included.
    if (data.size() <= kEpicDailyEntry) return;
    if (DungeonGrade* epic = model_.Grade(DungeonModel::CHAPTER_EPIC))
        epic->dailychallenge = static_cast<int>(static_cast<std::uint32_t>(data[kEpicDailyEntry]));
    // Touches the levels loaded so far; those loaded later get their tries from the server in
    // OnLevelInfo.
    for (auto& [id, level] : model_.level_levelVODict)
        if (level.config) level.leftCount = level.config->dailyFreeCount();
}

void DungeonService::OnScenarioState(int state) {
    // The signal carries no value, so the state has to be stored before listeners are told to read
    // it.
    model_.scenarioState = static_cast<ScenarioState>(state);
    DungeonSignal::dungeonScenariosStateChange.Dispatch();
}

// The mark is on while the account level is high enough for the highest open normal chapter and
// visible normal levels remain. If that chapter needs level 20, the mark is off at 19 and on at
// 20. Without a normal grade or a chapter row it is off.
void DungeonService::UpdateMenuButtonMark() {
    bool on = false;
    if (const DungeonGrade* normal = model_.Grade(DungeonModel::CHAPTER_NORMAL)) {
        const DungeonChapterConfig* row =
            ChapterConfigSet(DungeonModel::CHAPTER_NORMAL, static_cast<int>(normal->maxOpenChapterId));
        const int lordLevel = userData ? userData->Account.level : 0;
        on = row && lordLevel >= row->level() &&
             static_cast<int>(normal->currentLevelId) < MaxNormalLevelIdInConfig();
    }
    // Sent in both cases, since a mark shown earlier is taken down by the same signal.
    menuButtonMarkSignal->Dispatch(kChapterMenu, on, MainUI::MenuButtonMark::YellowExclamation);
}

} // namespace Vek::Module::Dungeon
