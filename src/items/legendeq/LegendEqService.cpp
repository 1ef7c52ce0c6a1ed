/*
 * Sends the legend equipment and legend boss requests and handles their replies. Inject supplies
 * the packet manager and tables, Initialize subscribes the handlers, and Cleanup removes them.
 * Stage replies mostly just turn a result code into a system message, while boss replies update
 * the boss model held by the config manager, signal its listeners and refresh the city bubble. The
 * kind of boss battle is remembered when the request goes out, because the result handler branches
 * on it. Windows, bubbles and battle creation are reached through the ports, which are tested
 * before each call.
 */
#include "items/legendeq/LegendEqService.h"

#include "battle/core/record/BattleVO.h"
#include "core/Debugger.h"
#include "engine/inject/Injector.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "proto/C_LegendBoss_BuyCount_0x198.h"
#include "proto/C_LegendBoss_Fight_0x196.h"
#include "proto/C_Legend_Active_0x511.h"
#include "proto/C_Legend_Build_0x510.h"
#include "proto/C_Legend_Enchant_0x512.h"
#include "proto/C_Legend_Quench_0x516.h"
#include "proto/C_Legend_Refine_0x517.h"
#include "proto/C_Legend_Step_0x513.h"
#include "proto/C_Legend_Unseal_0x515.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_LegendBoss_BuyCount_0x198.h"
#include "proto/S_LegendBoss_FightResult_0x197.h"
#include "proto/S_LegendBoss_Fight_0x196.h"
#include "proto/S_LegendBoss_Info_0x195.h"
#include "proto/S_Legend_Active_0x511.h"
#include "proto/S_Legend_Build_0x510.h"
#include "proto/S_Legend_Enchant_0x512.h"
#include "proto/S_Legend_Quench_0x516.h"
#include "proto/S_Legend_Refine_0x517.h"
#include "proto/S_Legend_Step_0x513.h"
#include "proto/S_Legend_Unseal_0x515.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Vek::Module::LegendEquip {
namespace {

namespace PB = Core::PB;

// One reply's result → system message pairs; results not listed show nothing.
struct ResultMessage {
    std::uint32_t result;
    int message;
};
using ResultTable = std::initializer_list<ResultMessage>;

// Build result 3 shows message 643; result 1 is not listed, so it shows nothing.
constexpr ResultTable kBuildResults{{2, 5}, {3, 643}, {4, 8}};
constexpr ResultTable kActiveResults{{2, 5}, {3, 642}, {4, 8}};
constexpr ResultTable kEnchantResults{{2, 5}, {3, 640}, {4, 8}, {5, 641}};
constexpr ResultTable kStepResults{{2, 5}, {4, 8}};
constexpr ResultTable kUnsealResults{{2, 5}, {3, 7}, {4, 7}, {5, 7}};
constexpr ResultTable kQuenchResults{{2, 5}, {3, 7}, {4, 7}};
// Unlike in the stage tables above, result 1 has a message of its own here and in the purchase
// table.
constexpr ResultTable kFightResults{{2, 392}, {3, 392}, {4, 460}, {1, 6}};
constexpr ResultTable kBuyResults{{2, 14}, {1, 406}};
// Shown for every refine result other than 1 and 2.
constexpr int kRefineFailed = 7;

// Returns 0 for an unlisted result, which Show takes as no message.
int MessageOf(ResultTable table, std::uint32_t result) {
    for (const ResultMessage& entry : table)
        if (entry.result == result) return entry.message;
    return 0;
}

} // namespace

// Starts with a signal of its own, so Initialize can subscribe even if Inject was not called.
LegendEqService::LegendEqService() : passDay(std::make_shared<Core::PassDaySignal>()) { instance = this; }

// The registered callbacks capture this service, so they have to go before it does. The instance
// is cleared only if it still points here, which leaves a later service in place.
LegendEqService::~LegendEqService() {
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

// Call this before Initialize, which subscribes to whatever is set by then. The managers are kept
// as plain pointers and must outlive their use here.
void LegendEqService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<LegendEqConfigManager>()) manager = found.get();
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
}

void LegendEqService::Initialize() {
    // A second call drops the earlier subscriptions first, so no handler is registered twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (!manager) manager = LegendEqConfigManager::instance;
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<PB::S_LegendBoss_Info_0x195>(this, [this](const auto& m) { onLegendBossInfo(m); });
        pm.AddCallback<PB::S_LegendBoss_Fight_0x196>(this, [this](const auto& m) { onLegendBossFight(m); });
        pm.AddCallback<PB::S_LegendBoss_FightResult_0x197>(
            this, [this](const auto& m) { onLegendBossFightResult(m); });
        pm.AddCallback<PB::S_LegendBoss_BuyCount_0x198>(this,
                                                        [this](const auto& m) { onLegendBossBuyCount(m); });
        pm.AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { OnBattleRequest(m); });
    } else {
        Core::Debugger::LogError("LegendEqService: no packet manager, legend messages are not followed");
    }
    // Independent of the packet manager: the day update is followed even when no messages are.
    if (passDay)
        passDayListener_ = Engine::Subscription(
            passDay.get(),
            passDay->AddListener([this](std::vector<std::uint64_t> data) { HandlePassday(data); }));
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<PB::S_Legend_Build_0x510>(this, [this](const auto& m) { onHeroLegendBuild(m); });
        pm.AddCallback<PB::S_Legend_Active_0x511>(this, [this](const auto& m) { onHeroLegendActive(m); });
        pm.AddCallback<PB::S_Legend_Enchant_0x512>(this, [this](const auto& m) { onHeroLegendEnchant(m); });
        pm.AddCallback<PB::S_Legend_Step_0x513>(this, [this](const auto& m) { onHeroLegendStep(m); });
        pm.AddCallback<PB::S_Legend_Unseal_0x515>(this, [this](const auto& m) { onHeroLegendUnseal(m); });
        pm.AddCallback<PB::S_Legend_Quench_0x516>(this, [this](const auto& m) { onHeroLegendQuench(m); });
        pm.AddCallback<PB::S_Legend_Refine_0x517>(this, [this](const auto& m) { onHeroLegendRefine(m); });
    }
    status_ = Core::InitState::Inited;
}

// Mirrors Initialize: a callback added there needs its removal here. The packet manager must still
// be the one the callbacks were added to. Only subscriptions and status are reset; the last battle
// and battle kind stay.
void LegendEqService::Cleanup() {
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.RemoveCallback<PB::S_LegendBoss_Info_0x195>(this);
        pm.RemoveCallback<PB::S_LegendBoss_Fight_0x196>(this);
        pm.RemoveCallback<PB::S_LegendBoss_FightResult_0x197>(this);
        pm.RemoveCallback<PB::S_LegendBoss_BuyCount_0x198>(this);
        pm.RemoveCallback<PB::S_Battle_Request_0x210>(this);
        pm.RemoveCallback<PB::S_Legend_Build_0x510>(this);
        pm.RemoveCallback<PB::S_Legend_Active_0x511>(this);
        pm.RemoveCallback<PB::S_Legend_Enchant_0x512>(this);
        pm.RemoveCallback<PB::S_Legend_Step_0x513>(this);
        pm.RemoveCallback<PB::S_Legend_Unseal_0x515>(this);
        pm.RemoveCallback<PB::S_Legend_Quench_0x516>(this);
        pm.RemoveCallback<PB::S_Legend_Refine_0x517>(this);
    }
    passDayListener_.Remove();
    status_ = Core::InitState::None;
}

// Id 0 means there is nothing to show, so result lookups can be passed in directly.
void LegendEqService::Show(int id) const {
    if (id != 0 && ports.showSysmsg) ports.showSysmsg(id);
}

// ---- stage requests ----

void LegendEqService::onCSHeroLegendBuild(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Legend_Build_0x510 request;
    request.uid = uid;
    // Wait names the message id of the reply, here the one onHeroLegendBuild handles.
    packetManager->Session().Proto(request).Wait({0x510}).Exec();
}

void LegendEqService::onCSHeroLegendActive(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Legend_Active_0x511 request;
    request.uid = uid;
    packetManager->Session().Proto(request).Wait({0x511}).Exec();
}

void LegendEqService::onCSHeroLegendEnchant(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Legend_Enchant_0x512 request;
    request.uid = uid;
    // Sent without a Wait, unlike the other stage requests; the 0x512 reply still arrives through
    // its registered callback.
    packetManager->Session().Proto(request).Exec();
}

// Shared by the step and unseal requests, which both spend a list of heroes by uid. Heroes with
// uids 7, 7 and 9 become {7, 9}: enough when 2 are needed, too few when 3 are. The list is not cut
// to the needed count, so additional heroes are sent too. Returns true only if a request went out.
bool LegendEqService::SendWithCopies(std::uint32_t uid,
                                     const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes, int needed,
                                     bool unseal) {
    uidList_.clear();
    for (const auto& hero : heroes)
        if (hero && std::find(uidList_.begin(), uidList_.end(), hero->uid()) == uidList_.end())
            uidList_.push_back(hero->uid());
    // Checked before the packet manager, so the shortage message appears even when nothing could
    // be sent.
    if (static_cast<int>(uidList_.size()) < needed) {
        Show(kShortMessage);
        return false;
    }
    if (!packetManager) return false;
    if (unseal) {
        PB::C_Legend_Unseal_0x515 request;
        request.uid = uid;
        request.heroUids = uidList_;
        packetManager->Session().Proto(request).Wait({0x515}).Exec();
    } else {
        PB::C_Legend_Step_0x513 request;
        request.uid = uid;
        request.heroUids = uidList_;
        // Type 0 goes with an explicit hero list; OnCSAutoLegendStep sends type 1 and leaves the
        // list unset.
        request.type = 0;
        packetManager->Session().Proto(request).Wait({0x513}).Exec();
    }
    return true;
}

void LegendEqService::onCSHeroLegendStep(std::uint32_t uid,
                                         const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes,
                                         int needed) {
    SendWithCopies(uid, heroes, needed, false);
}

void LegendEqService::OnCSAutoLegendStep(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Legend_Step_0x513 request;
    request.uid = uid;
    request.type = 1;
    packetManager->Session().Proto(request).Wait({0x513}).Exec();
}

void LegendEqService::OnCSHeroLegendUnseal(std::uint32_t uid,
                                           const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes,
                                           int needed) {
    SendWithCopies(uid, heroes, needed, true);
}

void LegendEqService::OnCSHeroLegendQuench(std::uint32_t uid, int type) {
    if (!packetManager) return;
    PB::C_Legend_Quench_0x516 request;
    request.uid = uid;
    request.type = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x516}).Exec();
}

void LegendEqService::OnCSHeroLegendRefine(std::uint32_t uid, int elementIndex) {
    if (!packetManager) return;
    PB::C_Legend_Refine_0x517 request;
    request.uid = uid;
    // Element indexes count from 0 here and from 1 in the message, so index 2 is sent as position
    // 3. onHeroLegendRefine subtracts the 1 again.
    request.pos = static_cast<std::uint32_t>(elementIndex + 1);
    packetManager->Session().Proto(request).Wait({0x517}).Exec();
}

// ---- stage results ----

void LegendEqService::onHeroLegendBuild(const PB::S_Legend_Build_0x510& message) {
    Show(MessageOf(kBuildResults, message.result));
}
void LegendEqService::onHeroLegendActive(const PB::S_Legend_Active_0x511& message) {
    Show(MessageOf(kActiveResults, message.result));
}
void LegendEqService::onHeroLegendEnchant(const PB::S_Legend_Enchant_0x512& message) {
    Show(MessageOf(kEnchantResults, message.result));
}
void LegendEqService::onHeroLegendStep(const PB::S_Legend_Step_0x513& message) {
    Show(MessageOf(kStepResults, message.result));
}
void LegendEqService::onHeroLegendUnseal(const PB::S_Legend_Unseal_0x515& message) {
    Show(MessageOf(kUnsealResults, message.result));
}
void LegendEqService::onHeroLegendQuench(const PB::S_Legend_Quench_0x516& message) {
    Show(MessageOf(kQuenchResults, message.result));
}

// Result 1 is success and stores the refined position in the manager, counted from 0. Here unknown
// results do show a message, unlike those looked up in the tables.
void LegendEqService::onHeroLegendRefine(const PB::S_Legend_Refine_0x517& message) {
    if (message.result == 2) return Show(kShortMessage);
    if (message.result != 1) return Show(kRefineFailed);
    if (manager) manager->refinePos(static_cast<int>(message.pos) - 1);
}

// ---- gates ----

bool LegendEqService::openUnseal(const Hero::HeroInfo& hero) {
    // Without the tables or the hero's state the gate stays closed, and so it does for a hero with
    // no unseal row.
    if (!manager || !hero.heroVO) return false;
    const LegendEqUnsealConfig* row = manager->getUnsealConfig(hero.config.id());
    if (!row) return false;
    // With no account port the level reads 0, so only a row that asks for no account level can
    // pass.
    const int level = ports.accountLevel ? ports.accountLevel() : 0;
    return level >= row->need_playerLv() && hero.heroVO->legendLvl >= row->need_legendEqLv() &&
           hero.heroVO->legendStep >= manager->stepNum();
}

bool LegendEqService::openEquipRefine(const Hero::HeroInfo& hero, int elementIndex, int level) {
    if (!manager || hero.state() != Hero::HeroState::Fight) return false;
    // Same key as the refine table: hero 12, element index 0 and level 2 read row 12102.
    const LegendEqRefineConfig* row =
        manager->getRefineConfiginfo(hero.config.id() * 1000 + (elementIndex + 1) * 100 + level);
    if (!row) return false;
    // Without a formation port there is nobody to compare with, so the row alone opens the gate.
    if (!ports.fighters) return true;
    // One fighter below the required step closes the gate; empty slots and heroes without state
    // are passed over.
    for (const auto& fighter : ports.fighters())
        if (fighter && fighter->heroVO && fighter->heroVO->legendRefineStep < row->need_otherRefineLv())
            return false;
    return true;
}

// ---- legend boss ----

void LegendEqService::sendLegendBossInfo(int bossId, int count, int kind) {
    // Stored before sending, because onLegendBossFightResult uses it to tell a sweep from a fight.
    battleType_ = kind;
    if (manager) manager->model().current_wipe_id = bossId;
    if (!packetManager) return;
    PB::C_LegendBoss_Fight_0x196 request;
    request.boss = static_cast<std::uint32_t>(bossId);
    request.type = static_cast<std::uint32_t>(count);
    // Covers the direct reply, the battle result and the battle request, each of which has its own
    // handler here.
    packetManager->Session().Proto(request).Wait({0x196, 0x197, 0x210}).Exec();
}

void LegendEqService::sendLegendBossBuyCount(int count) {
    if (!packetManager) return;
    PB::C_LegendBoss_BuyCount_0x198 request;
    request.count = static_cast<std::uint32_t>(count);
    packetManager->Session().Proto(request).Wait({0x198}).Exec();
}

// The passed boss is stored before the open one is looked up from it, and the bubble is refreshed
// last so that it reflects the updated model.
void LegendEqService::onLegendBossInfo(const PB::S_LegendBoss_Info_0x195& message) {
    if (!manager) return;
    LeBossModel& model = manager->model();
    model.used_num = static_cast<int>(message.num);
    model.passed_id = static_cast<int>(message.boss);
    model.ApplyBuyCount(message.buyCount);
    model.openId = manager->getOpenId(model.passed_id);
    model.RecountLeft(manager->freeNum());
    checkBuddle();
}

void LegendEqService::onLegendBossFight(const PB::S_LegendBoss_Fight_0x196& message) {
    Show(MessageOf(kFightResults, message.result));
}

void LegendEqService::onLegendBossFightResult(const PB::S_LegendBoss_FightResult_0x197& message) {
    if (!manager) return;
    LeBossModel& model = manager->model();
    // Emptied for every result, so rewards of an earlier sweep never mix with new ones.
    model.leboss_wipeItemIds.clear();
    model.leboss_wipeItemNums.clear();
    // Only win 0 updates the tries and signals the listeners; any other value just clears the
    // reward lists and refreshes the bubble.
    if (message.win == 0) {
        // An absent count is taken as 0 used tries.
        model.used_num = static_cast<int>(message.numSpecified() ? message.num() : 0);
        model.RecountLeft(manager->freeNum());
        if (battleType_ == Sweep) {
            // Each inner list is one group of rewards, and a 0 word starts the next group. Item
            // ids sit in the low 16 bits and amounts above them: words 0x30005, 0, 0x10007 give
            // ids {{5}, {7}} and amounts {{3}, {1}}. Both lists grow together, so the same indexes
            // match an id with its amount. The first group is opened up front because back() needs
            // one to exist.
            model.leboss_wipeItemIds.emplace_back();
            model.leboss_wipeItemNums.emplace_back();
            for (const std::uint64_t word : message.items) {
                if (word == 0) {
                    model.leboss_wipeItemIds.emplace_back();
                    model.leboss_wipeItemNums.emplace_back();
                    continue;
                }
                model.leboss_wipeItemIds.back().push_back(static_cast<std::uint32_t>(word & 0xFFFFu));
                model.leboss_wipeItemNums.back().push_back(static_cast<std::uint32_t>(word >> 16));
            }
            // Opened after the lists are filled, so the window can read them at once.
            if (ports.openMenu) ports.openMenu(kWipeMenu);
        } else if (battleType_ == Fight) {
            // Only a fight moves the progress; a sweep leaves the passed and open bosses as they
            // were.
            model.passed_id = static_cast<int>(message.boss);
            model.openId = manager->getOpenId(model.passed_id);
        }
        model.equipBossResultSiganl.Dispatch();
    }
    checkBuddle();
}

void LegendEqService::onLegendBossBuyCount(const PB::S_LegendBoss_BuyCount_0x198& message) {
    // Success is 0 here, not 1 as in the refine reply.
    if (message.result != 0) return Show(MessageOf(kBuyResults, message.result));
    if (!manager) return;
    LeBossModel& model = manager->model();
    // The purchase is applied before the tries are recounted, and the model is complete before the
    // window closes and the signal goes out.
    model.ApplyBuyCount(message.buyCount);
    model.RecountLeft(manager->freeNum());
    if (ports.closeMenu) ports.closeMenu(kBuyMenu);
    model.equipBossBuyCountSignal.Dispatch();
    checkBuddle();
}

void LegendEqService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Battle requests of other battle types arrive at this handler too and are ignored, as are
    // results other than 1.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    if (message.para.empty()) {
        Core::Debugger::LogWarning("LegendEquipBoss onBattleRequest msg.para is NULL or Empty");
        return;
    }
    // The first parameter is the boss id; a missing manager is treated like an unknown boss.
    const LegendEqBossConfig* row = manager ? manager->Boss(static_cast<int>(message.para[0])) : nullptr;
    if (!row) {
        Core::Debugger::LogWarning("LegendEquipBoss onBattleRequest: no boss " +
                                   std::to_string(message.para[0]));
        return;
    }
    const std::vector<int> enemies(row->troopId.begin(), row->troopId.end());
    if (ports.createBattle) StartBattle(ports.createBattle(enemies, row->bossId(), message));
}

// Stored in the member before Start, so the battle stays alive after the caller's pointer is gone.
// A new battle replaces the service's hold on the previous one; null leaves that hold alone.
void LegendEqService::StartBattle(std::shared_ptr<Battle::BattleVO> battle) {
    if (!battle) return;
    battle_ = std::move(battle);
    battle_->Start();
}

void LegendEqService::HandlePassday(const std::vector<std::uint64_t>& data) {
    // Entry 19 exists only if the update has at least 20 entries.
    if (data.size() <= kDailyEntry || !manager) return;
    // The low 16 bits are the tries left and the high 16 bits the tries bought: 0x00020003 means 3
    // left and 2 bought.
    const auto word = static_cast<std::int32_t>(static_cast<std::uint32_t>(data[kDailyEntry]));
    LeBossModel& model = manager->model();
    model.lave_num = word & 0xFFFF;
    model.today_buyed_num = word >> 16;
    // Uses the same signal as a battle result, so its listeners refresh for both.
    model.equipBossResultSiganl.Dispatch();
}

void LegendEqService::Bubble(int menuId, const std::string& asset) const {
    if (ports.cityBubble) ports.cityBubble(kStructure, menuId, asset, 0);
}

// The trial dungeon comes first: while it is open with challenges left, its bubble is set and the
// boss is not looked at. With no challenges left, menu 193 unlocked and 1 try remaining, the boss
// bubble is set on menu 194.
void LegendEqService::checkBuddle() {
    if (ports.trialDupOpen && ports.trialDupOpen() && ports.trialDupChallenges &&
        ports.trialDupChallenges() > 0)
        return Bubble(kTrialDupSelectMenu, kTrialDupBubble);
    Bubble(kTrialDupSelectMenu, "");
    // An unset port counts as a locked menu, and the boss bubble is then left untouched.
    if (!ports.menuUnlocked || !ports.menuUnlocked(kBossMenu)) return;
    const bool triesLeft = manager && manager->model().lave_num >= 1;
    Bubble(kBossInfoMenu, triesLeft ? kBossBubble : "");
}

} // namespace Vek::Module::LegendEquip
