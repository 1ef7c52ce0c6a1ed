/*
 * Keeps the dungeon's chapters, unit states and daily tries in step with the server and shows them
 * through the ports and signals. The chapter list is built from the table, then filled once per
 * chapter by the info reply and changed afterwards by battle results. A fight takes two messages:
 * the start reply remembers the chapter, and the battle request that follows creates the battle on
 * that chapter's map. A result that arrives while the battle runs is held until its exit. The
 * remembered chapter and the held result are plain pointers into the chapter list, so rebuilding
 * the list ends their validity.
 */
#include "pve/trialdup/TrialDupService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_RedHeroDungeon_BuyCount_0x568.h"
#include "proto/C_RedHeroDungeon_Info_0x565.h"
#include "proto/C_RedHeroDungeon_StartBattle_0x566.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_RedHeroDungeon_BattleRes_0x567.h"
#include "proto/S_RedHeroDungeon_BuyRes_0x568.h"
#include "proto/S_RedHeroDungeon_CountInfo_0x569.h"
#include "proto/S_RedHeroDungeon_InfoRes_0x565.h"
#include "proto/S_RedHeroDungeon_StartBattle_0x566.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::TrialDup {

namespace PB = Core::PB;

namespace {
constexpr int kSeasonForImage2 = 2;
} // namespace

// The service makes its own signals so that Initialize can add listeners without a null check even
// when no injector was used. Inject replaces them with the context's shared ones.
TrialDupService::TrialDupService()
    : userInfoChangeSignal(std::make_shared<Core::UserInfoChangeSignal>()),
      userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      passDaySignal(std::make_shared<Core::PassDaySignal>()) {
    instance = this;
}

TrialDupService::~TrialDupService() {
    if (status_ != Core::InitState::None) Cleanup();
    // Cleared only while it still names this object, since a service created later may have taken
    // the place over.
    if (instance == this) instance = nullptr;
}

// Has to run before Initialize, which registers on whatever packet manager and signals are held at
// that moment; listeners already added do not move to the new signals.
void TrialDupService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
    userInfoChangeSignal = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
}

void TrialDupService::Initialize() {
    // A second call first undoes the earlier registration, so no message or signal is handled
    // twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    model_ = TrialDupModel{};
    if (packetManager) {
        packetManager->AddCallback<PB::S_RedHeroDungeon_InfoRes_0x565>(
            this, [this](const auto& m) { OnTrialDupInfo(m); });
        packetManager->AddCallback<PB::S_RedHeroDungeon_StartBattle_0x566>(
            this, [this](const auto& m) { OnTrialDupStartBattle(m); });
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
        packetManager->AddCallback<PB::S_RedHeroDungeon_BattleRes_0x567>(
            this, [this](const auto& m) { OnTrialDupBattleResult(m); });
        packetManager->AddCallback<PB::S_RedHeroDungeon_BuyRes_0x568>(
            this, [this](const auto& m) { OnTrialDupButCount(m); });
        packetManager->AddCallback<PB::S_RedHeroDungeon_CountInfo_0x569>(
            this, [this](const auto& m) { OnTrialDupCountInfo(m); });
    } else {
        Core::Debugger::LogError(
            "TrialDupService: no packet manager, red-hero dungeon messages are not followed");
    }
    // Each subscription is stored with its signal, which lets Cleanup detach it without knowing
    // the signal's type.
    listeners_.emplace_back(userInfoChangeSignal.get(),
                            userInfoChangeSignal->AddListener([this] { OnAccountInfoChange(); }));
    listeners_.emplace_back(
        userLevelChangeSignal.get(),
        userLevelChangeSignal->AddListener([this](int from, int to) { InitializeShowMenuIcon(from, to); }));
    listeners_.emplace_back(
        passDaySignal.get(),
        passDaySignal->AddListener([this](std::vector<std::uint64_t> d) { Handpassday(d); }));
    InitializeConfig();
    InitializeShowMenuIcon(0, 0);
    status_ = Core::InitState::Inited;
}

// Mirrors Initialize: the callbacks capture this object, so a message added there needs its
// removal here too. Dropping the tables makes the next Config and Consts calls fetch them again.
void TrialDupService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_RedHeroDungeon_InfoRes_0x565>(this);
        packetManager->RemoveCallback<PB::S_RedHeroDungeon_StartBattle_0x566>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
        packetManager->RemoveCallback<PB::S_RedHeroDungeon_BattleRes_0x567>(this);
        packetManager->RemoveCallback<PB::S_RedHeroDungeon_BuyRes_0x568>(this);
        packetManager->RemoveCallback<PB::S_RedHeroDungeon_CountInfo_0x569>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    config.reset();
    constVars.reset();
    status_ = Core::InitState::None;
}

void TrialDupService::Logout() {
    // Rebuilding the list discards the unit states and the isStoC marks of the account that
    // leaves, so the next info replies fill the chapters afresh. It also clears the remembered
    // battle chapter.
    InitializeConfig();
    model_.challengeCount = 0;
    model_.todayBuyCount = 0;
    inBattle_ = false;
    // The held result points into the list that was just rebuilt and must not be opened any more.
    pendingResult_ = nullptr;
}

TrialDupConfigSet* TrialDupService::Config() {
    // Fetched on first use and then kept; a table set beforehand is used as it is. Without a table
    // or a manager the answer is null.
    if (!config && configManager) config = configManager->GetConfig<std::int32_t, TrialDupConfig>();
    return config.get();
}

Core::ConstVars TrialDupService::Consts() {
    if (!constVars && configManager)
        constVars = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constVars.get());
}

int TrialDupService::Level() const { return userData ? userData->Account.level : 0; }

void TrialDupService::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// ---- chapters ----

void TrialDupService::InitializeConfig() {
    // Cleared before the list, because it points at one of the list's chapters.
    battleChapter_ = nullptr;
    model_.dupVOList.clear();
    TrialDupConfigSet* table = Config();
    if (!table) return;
    const auto openLevels = Consts().GetIntValues(kOpenLevelConst);
    int previous = 0;
    // Counts the chapters built so far, not their ids: the second chapter in table order takes
    // openLevels[1], whatever its id is.
    std::size_t i = 0;
    for (const TrialDupConfig& row : table->Values()) {
        const int chapter = TrialDupUpIdInt(row.id()), unit = TrialDownIdInt(row.id());
        // Rows of one chapter must stand together and begin with unit 1. A skipped row leaves
        // `previous` unchanged, so the following rows of that chapter are tested for unit 1 again.
        if (chapter != previous) {
            // A chapter starts at its unit 1; rows before it have no chapter to join.
            if (unit != 1) continue;
            TrialDupVO& vo = model_.dupVOList.emplace_back();
            vo.chapterid = static_cast<std::uint32_t>(chapter);
            // A chapter past the end of the constant's list gets level 0 and so counts as open
            // from the start.
            vo.openLevel = i < openLevels.size() ? openLevels[i] : 0;
            vo.isOpen = Level() >= vo.openLevel;
            vo.chapterName = row.chapterName();
            vo.mapIDStr = row.mapIdStr();
            vo.buildingImage = row.buildingImage();
            vo.posArr.assign(row.posArr.begin(), row.posArr.end());
            vo.battleMapId = row.battleMapId();
            ++i;
        }
        TrialDupUintVO& uint = model_.dupVOList.back().list.emplace_back();
        // The unit borrows the row's address from the table, so it is valid only as long as the
        // table is.
        uint.config = &row;
        uint.dupIndex = unit;
        // State 0 shows the first boss until the server's info arrives.
        uint.heroid = BossOf(row, 0, "TrialDupService");
        previous = chapter;
    }
}

std::vector<TrialDupVO>& TrialDupService::GetTrialDupList() {
    // The player may have gained levels since the list was built, so the open flags are worked out
    // again on each call.
    for (TrialDupVO& vo : model_.dupVOList) vo.isOpen = Level() >= vo.openLevel;
    return model_.dupVOList;
}

// Leaves the open flags as they were last computed; GetBuilDingDupVO is the lookup that refreshes
// them. The pointer holds until InitializeConfig rebuilds the list, and an unknown chapter gives
// null.
TrialDupVO* TrialDupService::GetTrialDupVO(std::uint32_t chapterId) {
    for (TrialDupVO& vo : model_.dupVOList)
        if (vo.chapterid == chapterId) return &vo;
    return nullptr;
}

TrialDupVO* TrialDupService::GetBuilDingDupVO(std::uint32_t chapterId) {
    for (TrialDupVO& vo : GetTrialDupList())
        if (vo.chapterid == chapterId) return &vo;
    return nullptr;
}

bool TrialDupService::isOPenTrialDup() {
    const auto levels = Consts().GetIntValues(kOpenLevelConst);
    if (levels.empty()) {
        Core::Debugger::LogWarning("ConstVarsConfig.ID.TrialDupOpenLevel = null");
        return false;
    }
    // The dungeon as a whole opens with the first entry, the level of the first chapter in the
    // table.
    return Level() >= levels[0];
}

void TrialDupService::SetTrialDupRedPoint() {
    if (ports.checkBubble) ports.checkBubble();
    // The dot needs both a try left and an open dungeon, so tries granted below the opening level
    // do not light it.
    if (ports.cityRedPoint) ports.cityRedPoint(kSelectMenu, model_.challengeCount > 0 && isOPenTrialDup());
}

// The level change's two values are ignored and the level is read from the user data, which is why
// other callers can pass 0, 0. The red point is refreshed first, so it is updated even when the
// show level is absent and the icons stay as they are.
void TrialDupService::InitializeShowMenuIcon(int, int) {
    SetTrialDupRedPoint();
    const auto show = Consts().GetIntValues(kShowLevelConst);
    if (show.empty()) {
        Core::Debugger::LogWarning("ConstVarsConfig.ID.TrialDupShowLevel = null");
        return;
    }
    const int level = Level();
    for (const int menu : {kSelectMenu, kEntryMenu}) {
        const auto& change = level < show[0] ? ports.hideCityMenu : ports.showCityMenu;
        if (change) change(menu);
    }
    for (const int menu : {kVioletMenu, kVioletCollectMenu})
        if (ports.canOpenMenu && !ports.canOpenMenu(menu) && ports.hideCityMenu) ports.hideCityMenu(menu);
    if (!ports.cityImage) return;
    ports.cityImage(kStructure15, level >= show[0] ? 1 : 0);
    const auto image20 = Consts().GetIntValues(kStructure20LevelConst);
    // The level goes before the season: at or above the constant's first value the image is 1 in
    // any season. Below it, or without the constant, the season decides between 2 and 0.
    if (!image20.empty() && level >= image20[0])
        ports.cityImage(kStructure20, 1);
    else
        ports.cityImage(kStructure20, ports.citySeason && ports.citySeason() == kSeasonForImage2 ? 2 : 0);
}

void TrialDupService::OnAccountInfoChange() {
    if (!model_.dupVOList.empty()) TrialDupSignal::TrialDupUerDataUpLevelSignal.Dispatch();
}

// ---- requests ----

void TrialDupService::SendTrialDupInfo(std::uint32_t chapterId) {
    if (!packetManager) return;
    PB::C_RedHeroDungeon_Info_0x565 request;
    request.chapterid = chapterId;
    packetManager->Session().Proto(request).Wait({0x565}).Exec();
}

void TrialDupService::SendRequestBattle(std::uint32_t count, std::uint32_t chapterId, std::uint32_t unit) {
    if (!packetManager) return;
    PB::C_RedHeroDungeon_StartBattle_0x566 request;
    request.sweepNum = count;
    // Chapter in the low byte, unit in the next: chapter 2, unit 3 gives 0x0302. Each is cut to 8
    // bits, so ids above 255 would wrap.
    request.monster = (chapterId & 0xFF) | ((unit & 0xFF) << 8);
    packetManager->Session().Proto(request).Wait({0x566}).Exec();
}

void TrialDupService::SendBuyCount(std::uint32_t count) {
    if (!packetManager) return;
    PB::C_RedHeroDungeon_BuyCount_0x568 request;
    request.count = count;
    packetManager->Session().Proto(request).Wait({0x568}).Exec();
}

// ---- messages ----

void TrialDupService::OnTrialDupInfo(const PB::S_RedHeroDungeon_InfoRes_0x565& message) {
    // Taken before the checks below, so the purchase count is updated even for an unknown or
    // already filled chapter.
    model_.todayBuyCount = static_cast<int>(message.buycount);
    TrialDupVO* vo = GetTrialDupVO(message.chapterid);
    // Only a chapter's first reply fills its units; from then on OnTrialDupBattleResult keeps
    // their states current. Rebuilding the list allows a new fill.
    if (!vo || vo->isStoC) return;
    vo->isStoC = true;
    for (std::size_t i = 0; i < vo->list.size(); ++i) {
        TrialDupUintVO& unit = vo->list[i];
        // The place in the list selects the four bits, so the units must stand in the server's
        // order: the first reads bits 0 to 3, the second bits 4 to 7.
        unit.state = UnitState(message.info, i);
        unit.heroid = BossOf(*unit.config, unit.state, "S_RedHeroDungeon_InfoRes_0x565");
    }
    TrialDupSignal::TrialDupVOChangeSignal.Dispatch();
}

void TrialDupService::OnTrialDupStartBattle(const PB::S_RedHeroDungeon_StartBattle_0x566& message) {
    switch (message.result) {
        case 1:
            return ShowSysmsg(kNoTriesMessage);
        case 2:
            return ShowSysmsg(kRefusedMessage);
        case 3:
        case 4:
            Core::Debugger::LogError("S_RedHeroDungeon_StartBattle_0x566  obj.result == " +
                                     std::to_string(message.result));
            return;
        default:
            // Any result other than 1 to 4 counts as accepted. The chapter is kept for
            // OnBattleRequest, which has no chapter id of its own to look up; an unknown chapter
            // leaves null, and the request is then logged and dropped.
            battleChapter_ = GetTrialDupVO(message.monster & 0xFF);
    }
}

void TrialDupService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // This message is shared with other battle systems. A request of another type, or a failed
    // one, also forgets the chapter, so a later request cannot start a fight on a stale map.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) {
        battleChapter_ = nullptr;
        return;
    }
    if (!battleChapter_) {
        Core::Debugger::LogError("S_RedHeroDungeon_StartBattle_0x566 back  battleTrialDupVO is null");
        return;
    }
    if (!battleManager) return;
    const std::vector<int> enemies(message.para.begin(), message.para.end());
    auto battle = battleManager->CreatePVEBattle(enemies, 0, message, battleChapter_->battleMapId);
    if (!battle) return;
    // The battle screen leaves for the home city and drops the windows opened while it
    // ran: the fight's result window waits for its exit.
    battle->OnBattleExit = [this] {
        inBattle_ = false;
        // The exchange empties the pointer before the window opens, so a result is shown once even
        // if opening it leads back here.
        if (TrialDupUintVO* unit = std::exchange(pendingResult_, nullptr))
            if (ports.openMenu) ports.openMenu(kWipeMenu, {unit});
    };
    // The battle queue holds battles by address; the earlier ones have ended by now.
    battles_.assign(1, battle);
    // Set before Start: should the battle exit during that call, the exit handler's false must be
    // the last value written.
    inBattle_ = true;
    battle->Start();
    // One accepted start serves one battle; the next needs a new start reply.
    battleChapter_ = nullptr;
}

void TrialDupService::OnTrialDupBattleResult(const PB::S_RedHeroDungeon_BattleRes_0x567& message) {
    // A lost fight changes neither the unit's state nor its items, and opens no window.
    if (message.win == 0) {
        Core::Debugger::Log("S_RedHeroDungeon_BattleRes_0x567  battle Fial!!!!");
        return;
    }
    // Three bytes are packed in the state: 0x020301 means chapter 1, unit 3 and new state 2.
    const std::uint32_t chapter = message.state & 0xFF, unit = (message.state >> 8) & 0xFF;
    TrialDupVO* vo = GetTrialDupVO(chapter);
    if (!vo) {
        Core::Debugger::LogError("S_RedHeroDungeon_BattleRes_0x567  TrialDupVO is null chapterid = " +
                                 std::to_string(chapter) + "  obj.state = " + std::to_string(message.state));
        return;
    }
    const int rowId = TrialDupRowId(static_cast<int>(chapter), static_cast<int>(unit));
    // Searched by row id rather than by position, so a unit is found even if the table leaves gaps
    // in the numbering.
    const auto found = std::find_if(vo->list.begin(), vo->list.end(), [rowId](const TrialDupUintVO& u) {
        return u.config && u.config->id() == rowId;
    });
    if (found == vo->list.end()) {
        Core::Debugger::LogError(
            "S_RedHeroDungeon_BattleRes_0x567  TrialDup State Refresh fail configid is null uintid = " +
            std::to_string(unit) + " state = " + std::to_string(message.state) +
            "  configid = " + std::to_string(rowId));
        return;
    }
    TrialDupUintVO& target = *found;
    // Starts with one empty list, so that back() below has something to refer to and the previous
    // result's items are gone.
    target.itemList.assign(1, {});
    for (const std::uint64_t code : message.items) {
        // A zero code closes one list and opens the next: codes a, b, 0, c give {a, b} and {c}.
        // Codes for which no item is made are left out.
        if (code == 0) {
            target.itemList.emplace_back();
            continue;
        }
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(code) : nullptr)
            target.itemList.back().push_back(std::move(item));
    }
    target.state = (message.state >> 16) & 0xFF;
    target.heroid = BossOf(*target.config, target.state, "S_RedHeroDungeon_BattleRes_0x567");
    // During a battle the window waits for OnBattleExit; otherwise it opens at once. The state and
    // boss are already updated at this point, so both ways show the new values.
    if (inBattle_)
        pendingResult_ = &target;
    else if (ports.openMenu)
        ports.openMenu(kWipeMenu, {&target});
    TrialDupSignal::TrialDupUintStateChangeSignal.Dispatch();
}

void TrialDupService::OnTrialDupButCount(const PB::S_RedHeroDungeon_BuyRes_0x568& message) {
    switch (message.result) {
        case 1:
            return ShowSysmsg(kBuyRefusedMessage);
        case 2:
        case 3:
            Core::Debugger::LogWarning("S_RedHeroDungeon_BuyRes_0x568 result = " +
                                       std::to_string(message.result));
            return;
        default:
            // The server sends the new totals, not differences, so they replace the stored counts.
            // The red point follows because a purchase can bring the tries up from zero.
            model_.challengeCount = static_cast<int>(message.current);
            model_.todayBuyCount = static_cast<int>(message.buycount);
            TrialDupSignal::TrialDupChallengeCountSignal.Dispatch();
            SetTrialDupRedPoint();
    }
}

void TrialDupService::OnTrialDupCountInfo(const PB::S_RedHeroDungeon_CountInfo_0x569& message) {
    model_.challengeCount = static_cast<int>(message.leftCount);
    TrialDupSignal::TrialDupChallengeCountSignal.Dispatch();
    // Refreshes the red point along with the menu icons, so no separate call is needed.
    InitializeShowMenuIcon(0, 0);
}

void TrialDupService::Handpassday(const std::vector<std::uint64_t>& data) {
    // A shorter list carries no entry for this dungeon, and the counts stay as they are.
    if (data.size() <= kDailyEntry) return;
    // Both counts share one word, tries left in the low 16 bits and purchases in the next 16:
    // 0x00020005 means 5 tries and 2 purchases.
    model_.challengeCount = static_cast<int>(data[kDailyEntry] & 0xFFFF);
    model_.todayBuyCount = static_cast<int>((data[kDailyEntry] >> 16) & 0xFFFF);
    SetTrialDupRedPoint();
    TrialDupSignal::TrialDupChallengeCountSignal.Dispatch();
}

} // namespace Vek::Module::TrialDup
