/*
 * Keeps the player's advice quests in step with the server and decides what the menus show for
 * them. Inject supplies the services, then Initialize reads the section titles and subscribes to
 * the three quest messages and the account signal. The message handlers change the sorted quest
 * list, refresh the red point and, for updates and completions, dispatch a signal to listeners.
 * Claims go out through QuestSubmit, and their effect arrives later in questSubmit. Cleanup undoes
 * the subscriptions and has to run before the service is initialized again or destroyed.
 */
#include "activities/daily/AdviceManager.h"

#include "activities/quests/QuestPorts.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_AdviceQuest_Submit_0x1CA.h"
#include "proto/S_AdviceQuest_Complete_0x1CA.h"
#include "proto/S_AdviceQuest_List_0x1C8.h"
#include "proto/S_AdviceQuest_Update_0x1C9.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {

// Leaves the id in the low 32 bits to the caller. For example, 0x00000301000003E9 is quest 1001
// with state 1 and progress 3.
void parseQuest(std::uint64_t word, AqVO& quest) {
    quest.state = static_cast<int>((word >> 32) & 0xFFu);
    quest.progress = static_cast<int>((word >> 40) & 0xFFu);
}

// Both quests need a config row; the handlers that fill the list make sure of that.
bool defaultSort(const AqVO& a, const AqVO& b) {
    if (a.state != b.state) return a.state > b.state;
    if (a.config->sortId() != b.config->sortId()) return a.config->sortId() < b.config->sortId();
    return a.id() < b.id();
}

// The signal created here lets Initialize add its listener even when Inject was not called.
AdviceManager::AdviceManager() : accInfoChange(std::make_shared<Core::UserInfoChangeSignal>()) {
    blankRow_.iconAssets("Quest_Icon_1");
}

AdviceManager::~AdviceManager() {
    if (status_ != Core::InitState::None) Cleanup();
    // Another manager may have become the instance since, and must not be unset by this one.
    if (instance == this) instance = nullptr;
}

// Call this before Initialize: it replaces accInfoChange, and a listener already added would stay
// on the old signal. The packet and config managers are held as plain pointers, so they must
// outlive their use here.
void AdviceManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    userData = injector.Get<Core::UserData>();
    accInfoChange = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
}

void AdviceManager::Initialize() {
    // A repeated call first drops the old handlers and listener, so none is registered twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    parseConfig();
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_AdviceQuest_List_0x1C8>(
            this, [this](const auto& m) { questList(m); });
        packetManager->AddCallback<Core::PB::S_AdviceQuest_Update_0x1C9>(
            this, [this](const auto& m) { questUpdate(m); });
        packetManager->AddCallback<Core::PB::S_AdviceQuest_Complete_0x1CA>(
            this, [this](const auto& m) { questSubmit(m); });
    } else {
        Core::Debugger::LogError("AdviceManager: no packet manager, advice quests are not followed");
    }
    accountListener_ = accInfoChange->AddListener([this] { OnAccountInfoChange(); });
    listening_ = true;
    status_ = Core::InitState::Inited;
}

// The stored pointers lead into the rows of adviceConfigSet, so they hold only as long as that
// table does; Cleanup drops both together. Row 2030 is a title and is kept, row 2031 is an entry
// and is passed over.
void AdviceManager::parseConfig() {
    adviceDic_.clear();
    if (AdviceConfigSet* table = AdviceConfigSet_())
        for (const AdviceConfig& row : table->Values())
            if (IsSectionTitle(row.id())) adviceDic_.push_back(&row);
}

void AdviceManager::Cleanup() {
    adviceConfigSet.reset();
    aqConfigSet.reset();
    constvarConfigset.reset();
    adviceDic_.clear();
    // OnAccountInfoChange only ever turns the button off, so the reset has to happen here and in
    // Logout.
    isShowMenuButton_ = true;
    // The handlers and the account listener go too: a cleaned-up service must not hear
    // the next login's messages with its tables gone.
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_AdviceQuest_List_0x1C8>(this);
        packetManager->RemoveCallback<Core::PB::S_AdviceQuest_Update_0x1C9>(this);
        packetManager->RemoveCallback<Core::PB::S_AdviceQuest_Complete_0x1CA>(this);
    }
    // The listener number starts at 0 and cannot itself tell whether a listener was added, hence
    // the separate flag.
    if (listening_) accInfoChange->RemoveListener(accountListener_);
    listening_ = false;
    status_ = Core::InitState::None;
}

// Fetched on first use and kept until Cleanup; null without a config manager, so callers check the
// result.
AdviceConfigSet* AdviceManager::AdviceConfigSet_() {
    if (!adviceConfigSet && configManager)
        adviceConfigSet = configManager->GetConfig<std::int32_t, AdviceConfig>();
    return adviceConfigSet.get();
}

AqConfigSet* AdviceManager::aqConfig() {
    if (!aqConfigSet && configManager) aqConfigSet = configManager->GetConfig<std::int32_t, AqConfig>();
    return aqConfigSet.get();
}

Core::ConstVars AdviceManager::Consts() {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constvarConfigset.get());
}

int AdviceManager::openMinLevel() { return Consts().GetIntValue(kOpenLevelConst); }
int AdviceManager::closeLevel() { return Consts().GetIntValue(kCloseLevelConst); }
int AdviceManager::LordLevel() const { return userData ? static_cast<int>(userData->Account.level) : 0; }

// Only sends the claim. The list stays as it is until the server's reply reaches questSubmit.
void AdviceManager::QuestSubmit(int questId) {
    if (!packetManager) return;
    Core::PB::C_AdviceQuest_Submit_0x1CA request;
    request.questId = static_cast<std::uint32_t>(questId);
    packetManager->Session().Proto(request).Wait({0x1CA}).Exec();
}

void AdviceManager::Sort() {
    std::stable_sort(list_.begin(), list_.end(),
                     [](const auto& a, const auto& b) { return defaultSort(*a, *b); });
}

// The pointer belongs to the list; null when no quest has the id.
AqVO* AdviceManager::Find(int questId) {
    for (const auto& vo : list_)
        if (vo->id() == questId) return vo.get();
    return nullptr;
}

// Replaces the whole list, so quests absent from the message disappear. A quest without a config
// row is logged and left out.
void AdviceManager::questList(const Core::PB::S_AdviceQuest_List_0x1C8& message) {
    list_.clear();
    AqConfigSet* table = aqConfig();
    for (const std::uint64_t word : message.quests) {
        const int id = static_cast<std::int32_t>(word & 0xFFFFFFFFull);
        const AqConfig* row = table ? (*table)[id] : nullptr;
        if (!row) {
            Core::Debugger::LogError("_config = null  questId " + std::to_string(id));
            continue;
        }
        auto vo = std::make_shared<AqVO>();
        vo->config = row;
        parseQuest(word, *vo);
        list_.push_back(std::move(vo));
        Sort();
    }
    checkRedPoint();
    // The list may now be empty, which can hide the advice button.
    OnAccountInfoChange();
}

void AdviceManager::questUpdate(const Core::PB::S_AdviceQuest_Update_0x1C9& message) {
    AqVO* vo = Find(static_cast<std::int32_t>(message.quest & 0xFFFFFFFFull));
    // An update for a quest not in the list is ignored, and no signal goes out.
    if (!vo) return;
    parseQuest(message.quest, *vo);
    Sort();
    checkRedPoint();
    AdviceQuestUpdate.Dispatch();
}

void AdviceManager::questSubmit(const Core::PB::S_AdviceQuest_Complete_0x1CA& message) {
    // A refused claim changes nothing and tells no listener.
    if (message.result != 0) return;
    // This pointer survives the additions and sorting below, because the list moves shared
    // pointers and not the quests themselves.
    AqVO* claimed = Find(static_cast<int>(message.questId));
    AqConfigSet* table = aqConfig();
    for (const std::uint64_t word : message.newQuestId) {
        const int id = static_cast<std::int32_t>(word & 0xFFFFFFFFull);
        const AqConfig* row = table ? (*table)[id] : nullptr;
        auto vo = std::make_shared<AqVO>();
        // Unlike in questList, a new quest without a row is kept on the blank row, so config is
        // never null for the sort and the red point.
        vo->config = row ? row : &blankRow_;
        parseQuest(word, *vo);
        list_.push_back(std::move(vo));
        Sort();
        if (claimed) claimed->state = 1;
    }
    checkRedPoint();
    AdvieceQuestComplete.Dispatch(static_cast<int>(message.questId));
}

// Listeners are told even when no quest had the id. The account check runs after the removal
// because losing the last quest can hide the button.
void AdviceManager::removeVO(int questId) {
    const auto it =
        std::find_if(list_.begin(), list_.end(), [&](const auto& vo) { return vo->id() == questId; });
    if (it != list_.end()) list_.erase(it);
    OnAccountInfoChange();
    checkRedPoint();
    AdviceRemove.Dispatch();
}

// The mark is set on each call, on or off, so it also goes out once no claimable quest passes the
// level check.
bool AdviceManager::checkRedPoint() {
    QuestPorts& ports = QuestPorts::Current();
    const bool on = std::any_of(list_.begin(), list_.end(), [&](const auto& vo) {
        return vo->state == 1 && ports.checkLevel(vo->config->level());
    });
    if (ports.markMenu) ports.markMenu(kAdviceMenu, on);
    return on;
}

void AdviceManager::OnAccountInfoChange() {
    // Both conditions must hold: with a closing level of 30, a level 30 player who still has one
    // quest keeps the button.
    if (LordLevel() >= closeLevel() && list_.empty()) isShowMenuButton_ = false;
    // The structure stays on the hide list for as long as its menu is not open to the player.
    if (QuestPorts::Current().checkMenuOpenQuiet(kCityMenu)) {
        if (city.removeStructureHideMenu) city.removeStructureHideMenu(kCityMenu);
    } else if (city.addStructureHideMenu) {
        city.addStructureHideMenu(kCityMenu);
    }
}

void AdviceOperater::Execute(const AqVO* vo) {
    if (!vo || !vo->config) return;
    QuestPorts& ports = QuestPorts::Current();
    // Remembered across calls: a quest without arguments opens the menu set by an earlier one.
    if (!vo->config->args.empty()) menuId = Utils::StringUtils::ToInt32(vo->config->args[0]);
    const int target = vo->config->target();
    // Targets 225, 226 and 227 become pages 0, 1 and 2. If the forge menu is not open to the
    // player, nothing else opens in its place.
    if (target >= 225 && target <= 227) {
        if (ports.checkMenuOpen(kForgeMenu) && ports.openMenuWith)
            ports.openMenuWith(kForgeMenu, "SetPage", {target - 225});
        return;
    }
    if (menuId >= 1 && ports.openMenu) ports.openMenu(menuId, {});
}

} // namespace Vek::Module::Activity
