/*
 * Turns server packets into sorted quest lists, one per quest type, and claims into requests.
 * AddQuest makes a QuestVO from a quest word and its config row, and checkRadPoint then decides
 * the menu mark. An accepted claim does not remove its quest at once: it stays listed until the
 * closing of the reward window leads to removeVO, so the window still has a row to animate. Inject
 * has to run before Initialize, which registers callbacks through the pointers it sets; Cleanup
 * takes them back.
 */
#include "activities/quests/QuestManager.h"

#include "activities/quests/QuestConfigManager.h"
#include "activities/quests/QuestPorts.h"
#include "activities/schedule/ActControlService.h"
#include "activities/schedule/ActControlSignal.h"
#include "core/Debugger.h"
#include "engine/inject/Injector.h"
#include "flow/FlowCommands.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_Quest_BatchSubmit_0x1C3.h"
#include "proto/C_Quest_Submit_0x1C2.h"
#include "proto/S_Quest_BatchSubmit_0x1C3.h"
#include "proto/S_Quest_Complete_0x1C2.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "proto/S_Quest_Update_0x1C1.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

// Sorting moves the shared pointers, not the quests, so a QuestVO* taken before a sort stays valid
// after it. OnQuestUpdate relies on this.
void SortList(QuestList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return defaultSort(*a, *b); });
}

// Names the activity whose opening completes such a goal. The 0 for other goals makes AddQuest
// skip the activity lookup.
int ActOfTarget(int target) {
    if (target == kTargetAct5Open) return 5;
    if (target == kTargetAct6Open) return 6;
    return 0;
}

} // namespace

// These instances spare Initialize and OnQuestList a null test when Inject has not replaced them
// with the context's signals.
QuestManager::QuestManager()
    : gameStart(std::make_shared<Core::GameStartSignal>()),
      guestChangeSignal(std::make_shared<Core::GuestChangeSignal>()) {
    // Indexing creates the empty list, so each type has a key from the start.
    for (int type = 0; type < kTypes; ++type) questVOs_[type];
}

QuestManager::~QuestManager() {
    if (status_ != Core::InitState::None) Cleanup();
    // Another manager may have taken over instance in its Initialize; its entry must survive this
    // destructor.
    if (instance == this) instance = nullptr;
}

void QuestManager::Inject(Engine::Injector& injector) {
    // The raw pointers are borrowed, so the injector has to keep these services alive while the
    // manager uses them. A service it lacks leaves the pointer unchanged.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<QuestConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<ActControlService>()) actService = found.get();
    userData = injector.Get<Core::UserData>();
    gameStart = Core::ContextSignal<Core::GameStartSignal>(injector);
    guestChangeSignal = Core::ContextSignal<Core::GuestChangeSignal>(injector);
}

void QuestManager::Initialize() {
    // A repeated Initialize drops the earlier registrations first, so nothing is registered twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Quest_List_0x1C0>(this,
                                                                 [this](const auto& m) { OnQuestList(m); });
        packetManager->AddCallback<Core::PB::S_Quest_Update_0x1C1>(
            this, [this](const auto& m) { OnQuestUpdate(m); });
        packetManager->AddCallback<Core::PB::S_Quest_Complete_0x1C2>(
            this, [this](const auto& m) { OnQuestComplete(m); });
        packetManager->AddCallback<Core::PB::S_Quest_BatchSubmit_0x1C3>(
            this, [this](const auto& m) { OnBatchSubmit(m); });
    } else {
        Core::Debugger::LogError("QuestManager: no packet manager, quest lists are not followed");
    }
    // Each subscription is stored because its lambda holds this; Cleanup has to remove it before
    // the manager goes.
    listeners_.emplace_back(&ActControlSignal::actStateChangeSignal,
                            ActControlSignal::actStateChangeSignal.AddListener(
                                [this](int actId, int, bool isOpen) { OnActStateChange(actId, isOpen); }));
    listeners_.emplace_back(guestChangeSignal.get(),
                            guestChangeSignal->AddListener([this] { OnGuestChange(); }));
    status_ = Core::InitState::Inited;
}

void QuestManager::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Quest_List_0x1C0>(this);
        packetManager->RemoveCallback<Core::PB::S_Quest_Update_0x1C1>(this);
        packetManager->RemoveCallback<Core::PB::S_Quest_Complete_0x1C2>(this);
        packetManager->RemoveCallback<Core::PB::S_Quest_BatchSubmit_0x1C3>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // The keys stay. A row that still shows a quest shares ownership of its QuestVO, so that
    // object lives on.
    for (auto& [type, list] : questVOs_) list.clear();
    status_ = Core::InitState::None;
}

int QuestManager::LordLevel() const { return userData ? static_cast<int>(userData->Account.level) : 0; }

// Only asks. The quest changes when the 0x1C2 answer reaches OnQuestComplete.
void QuestManager::QuestSubmit(int questId) {
    if (!packetManager) return;
    Core::PB::C_Quest_Submit_0x1C2 request;
    request.questId = static_cast<std::uint32_t>(questId);
    packetManager->Session().Proto(request).Wait({0x1C2}).Exec();
}

// The request names no quests; the answer lists the claimed ids for OnBatchSubmit.
void QuestManager::SubminAll() {
    if (packetManager)
        packetManager->Session().Empty<Core::PB::C_Quest_BatchSubmit_0x1C3>().Wait({0x1C3}).Exec();
}

// Appends a quest to the list of its row's type, without sorting. A word whose id has no row is
// logged and dropped, so the quests listed here have a config to read.
void QuestManager::AddQuest(std::uint64_t word) {
    const int id = QuestIdOf(word);
    const QuestConfig* row = configManager ? configManager->Row(id) : nullptr;
    if (!row) {
        Core::Debugger::LogError("_config = null  questId " + std::to_string(id));
        return;
    }
    auto vo = std::make_shared<QuestVO>(row);
    parseQuest(word, *vo);
    // The whole word is compared, so this matches only while all bits above the id are zero: 9999
    // matches, 9999 with state byte 1 does not.
    if (word == static_cast<std::uint64_t>(kBindAccountQuest))
        vo->state = QuestPorts::Current().isGuest() ? QuestState::Running : QuestState::Complete;
    // For goals tied to activity 5 or 6 the activity's present state overrides the word's. If the
    // service does not know the activity, the word's state stands.
    if (const int act = ActOfTarget(row->target()); act != 0 && actService) {
        if (const ActControlVO* entry = actService->FindActVOByID(act))
            vo->state = entry->isOpen ? QuestState::Complete : QuestState::Running;
    }
    questVOs_[row->questType()].push_back(std::move(vo));
}

void QuestManager::SortAll() {
    for (auto& [type, list] : questVOs_) SortList(list);
}

// The result is borrowed from the list and is null for an id that is not listed.
QuestVO* QuestManager::Find(int questId) {
    for (int type = 0; type < kTypes; ++type)
        for (const auto& vo : questVOs_[type])
            if (vo->id == questId) return vo.get();
    return nullptr;
}

void QuestManager::OnQuestList(const Core::PB::S_Quest_List_0x1C0& message) {
    // A full list replaces what was known instead of being merged into it.
    questVOs_.clear();
    for (int type = 0; type < kTypes; ++type) questVOs_[type];
    for (const std::uint64_t word : message.quests) AddQuest(word);
    SortAll();
    checkRadPoint();
    // Only the first list after a login starts the game: the game-start command moves
    // the game state to Start, and later lists (after a reconnect) find it there.
    if (Core::GameState::state != Core::GameState::None) return;
    // Set before the dispatch, so listeners of the game start already find the flag raised.
    if (userData) userData->isGameInfoInited = true;
    gameStart->Dispatch();
}

void QuestManager::OnQuestUpdate(const Core::PB::S_Quest_Update_0x1C1& message) {
    QuestVO* vo = Find(QuestIdOf(message.quest));
    if (!vo) return;
    parseQuest(message.quest, *vo);
    SortAll();
    checkRadPoint();
    // Sent last, so a listening row redraws from the new state and counter.
    vo->Change.Dispatch();
}

void QuestManager::OnQuestComplete(const Core::PB::S_Quest_Complete_0x1C2& message) {
    if (message.result != 0) return;
    for (const std::uint64_t word : message.newQuestId) AddQuest(word);
    SortAll();
    // Set before the signal goes out, while the quest is still listed: the quest window answers by
    // looking it up among its rows and showing its rewards.
    if (QuestVO* vo = Find(static_cast<int>(message.questId))) vo->state = QuestState::Complete;
    QuestComplete.Dispatch(static_cast<int>(message.questId));
    checkRadPoint();
}

// Gathers the rewards of all claimed quests for one reward window. An id without a row, or a row
// without rewards, adds nothing.
void QuestManager::OnBatchSubmit(const Core::PB::S_Quest_BatchSubmit_0x1C3& message) {
    if (message.result != 0) return;
    const int level = LordLevel();
    std::vector<Inventory::ItemNum> rewards;
    for (const std::uint32_t id : message.questId) {
        // The rewards come from the chain row reached at the lord level, which may lie beyond the
        // row the id names.
        const QuestConfig* row =
            configManager ? configManager->ReCheckConfig(static_cast<int>(id), level) : nullptr;
        if (!row) continue;
        if (auto items = RewardItems(*row, level))
            rewards.insert(rewards.end(), items->begin(), items->end());
    }
    QuestPorts& ports = QuestPorts::Current();
    if (ports.showRewards) {
        // The ids are copied because the callback runs after this handler has returned.
        ports.showRewards(std::move(rewards), [ids = message.questId] {
            QuestPorts& later = QuestPorts::Current();
            auto removeAll = [ids] {
                // The manager is looked up again, not captured, since it may have been destroyed
                // while the window was open.
                QuestManager* self = QuestManager::instance;
                if (!self) return;
                for (const std::uint32_t id : ids) self->removeVO(static_cast<int>(id));
                // One reset after the last removal lets the quest window rebuild from the final
                // lists.
                QuestReset.Dispatch();
                self->checkRadPoint();
            };
            if (later.delay)
                later.delay(removeAll, 0.1f);
            else
                removeAll();
        });
    }
    for (const std::uint64_t word : message.newQuestId) AddQuest(word);
}

// A complete quest still does not count while its level is locked.
bool QuestManager::Claimable(const QuestVO& vo) const {
    return vo.state == QuestState::Complete && QuestPorts::Current().checkLevel(vo.config->level());
}

// Bit t stands for list t: claimable quests of types 0 and 2 give binary 101, that is 5. The menu
// is told only when the overall flag flips, so calling this after each change does not repeat the
// mark.
std::uint32_t QuestManager::checkRadPoint() {
    std::uint32_t bits = 0;
    for (int type = 0; type < 3; ++type)
        for (const auto& vo : questVOs_[type])
            if (Claimable(*vo)) {
                bits |= 1u << type;
                break;
            }
    const bool flag = bits != 0;
    if (flag != hasRadPoint_) {
        hasRadPoint_ = flag;
        if (QuestPorts::Current().markMenu) QuestPorts::Current().markMenu(kQuestMenu, flag);
    }
    return bits;
}

void QuestManager::removeVO(int questId) {
    for (auto& [type, list] : questVOs_) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& vo) { return vo->id == questId; });
        if (it != list.end()) list.erase(it);
    }
    checkRadPoint();
}

// The mark 16 is bit 4, which does not overlap the three bits of checkRadPoint.
std::uint32_t QuestManager::CheckTrialDupRed(int chapterId) {
    for (const auto& vo : questVOs_[4])
        if (QuestChapter(vo->config->id()) == chapterId && Claimable(*vo)) return kTrialDupMark;
    return 0;
}

bool QuestManager::hasSealAnimation() {
    return std::any_of(questVOs_[3].begin(), questVOs_[3].end(),
                       [this](const auto& vo) { return Claimable(*vo); });
}

void QuestManager::OnActStateChange(int actId, bool isOpen) {
    if (actId != 5 && actId != 6) return;
    QuestList& list = questVOs_[1];
    const auto it = std::find_if(list.begin(), list.end(), [actId](const auto& vo) {
        return ActOfTarget(vo->config->target()) == actId;
    });
    if (it == list.end()) return;
    (*it)->state = isOpen ? QuestState::Complete : QuestState::Running;
    // State is the first sort key, so the changed quest may have to move.
    SortList(list);
    checkRadPoint();
    QuestReset.Dispatch();
}

void QuestManager::OnGuestChange() {
    for (const auto& vo : questVOs_[0])
        if (vo->id == kBindAccountQuest)
            vo->state = QuestPorts::Current().isGuest() ? QuestState::Running : QuestState::Complete;
}

} // namespace Vek::Module::Activity
