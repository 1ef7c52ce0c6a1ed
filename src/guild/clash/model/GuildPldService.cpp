/*
 * Turns the clash's server messages into changes of four models and then, where needed, recomputes
 * the red point, dispatches signals or opens windows. Inject must come before Initialize, which
 * registers the handlers; Cleanup takes them off again. A fight spans several methods: the Send
 * call notes its kind in battleIndex, the battle request closes the main window, and battleEnd
 * reads the kind to choose the panel that comes back. Configuration tables are fetched on first
 * use and dropped at Logout. Optional reply fields are applied only when the server specified
 * them.
 */
#include "guild/clash/model/GuildPldService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/model/GuildModel.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_GuildClash_BossAttack_0x4D3.h"
#include "proto/C_GuildClash_BossInfo_0x4D1.h"
#include "proto/C_GuildClash_CartEnter_0x4DA.h"
#include "proto/C_GuildClash_CartsPanel_0x4E0.h"
#include "proto/C_GuildClash_CartsRefresh_0x4DF.h"
#include "proto/C_GuildClash_Carts_0x4D8.h"
#include "proto/C_GuildClash_Quest_0x4EA.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/C_GuildClash_ResetCD_0x4E3.h"
#include "proto/C_GuildClash_Rob_0x4E1.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfoUpdate_0x4D2.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_CartEnter_0x4DA.h"
#include "proto/S_GuildClash_CartUpdate_0x4D9.h"
#include "proto/S_GuildClash_CartsPanel_0x4E0.h"
#include "proto/S_GuildClash_Carts_0x4D8.h"
#include "proto/S_GuildClash_Info_0x4DF.h"
#include "proto/S_GuildClash_NewReport_0x4E9.h"
#include "proto/S_GuildClash_Notify_0x4D4.h"
#include "proto/S_GuildClash_Quest_0x4EA.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_Reports_0x4E8.h"
#include "proto/S_GuildClash_ResetCD_0x4E3.h"
#include "proto/S_GuildClash_Rob_0x4E1.h"
#include "proto/S_GuildClash_Robbed_0x4E2.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "proto/S_Guild_Info_0x481.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Vek::Module::GuildPlunder {
namespace {

namespace PB = Core::PB;

// The constant-table ids of the clash.
constexpr int kEntryTimeDesc = 901, kSourceNums = 905, kTransportSources = 906, kMaxRobbedCount = 908,
              kDeployMaxNum = 909, kClearGold = 913, kCarNames = 914, kDeployJob = 916;
// kClosedMessage answers result 2 of a boss attack and kNoAttackMessage result 1; kFailedMessage
// answers a nonzero result of a cooldown reset.
constexpr int kClosedMessage = 23, kNoAttackMessage = 631, kFailedMessage = 1;
// Seconds between the closing of the item window and GetRewardSignal. It has no effect while the
// delayedCall port is unset, since the signal then goes out at once.
constexpr float kRewardSignalDelay = 0.2f;
// Qualities 0 to 2 have a load. GeneralSource mirrors them with 2 - quality, so a change here
// needs that 2 changed as well.
constexpr std::size_t kQualityLoads = 3;

// A result code's system message from a table of pairs; 0 when the code has none.
int MessageOf(std::uint32_t result, std::initializer_list<std::pair<std::uint32_t, int>> table) {
    // An unlisted code falls through to 0, which Show ignores, so a success code can simply be
    // left out of a table. In OnCartEnter result 4 shows message 1228 and result 0 shows nothing.
    for (const auto& [code, message] : table)
        if (code == result) return message;
    return 0;
}

// M is deduced from the handler's parameter, so one line in Handlers ties a message type to its
// method. The stored callback holds a raw self and must therefore be removed before the service is
// destroyed.
template <class M>
void Bind(Core::PacketManager& pm, GuildPldService* self, void (GuildPldService::*handler)(const M&),
          bool add) {
    if (add)
        pm.AddCallback<M>(self, [self, handler](const M& message) { (self->*handler)(message); });
    else
        pm.RemoveCallback<M>(self);
}

// The index is signed so that -1 can stand for "no entry". With three entries, -1 and 3 both give
// T{}, which is 0 for numbers and an empty string for names.
template <class T>
T At(const std::vector<T>& list, long index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : T{};
}

} // namespace

// The model keeps a pointer into this same object, so a copied or moved service would have a model
// that still points at the source's windows.
GuildPldService::GuildPldService() { model_.windows = &windows; }

// Cleanup reaches the packet manager through a raw pointer, so that manager must still be alive
// here. The check skips a service that was never initialized or is already cleaned up.
GuildPldService::~GuildPldService() {
    if (status != Core::InitState::None) Cleanup();
}

// The first three are kept as raw pointers: the service does not keep them alive, and a failed
// lookup leaves the former value. The last three are co-owned and are overwritten even by an empty
// result.
void GuildPldService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Guild::GuildModel>()) guildModel = found.get();
    battleManager = injector.Get<Battle::BattleManager>();
    userData = injector.Get<Core::UserData>();
    battleExitSignal = injector.Get<Battle::BattleExitSignal>();
}

// One list serves both adding and removing, so a handler added here is also taken off by Cleanup.
// Without a packet manager nothing is registered, which is why Inject has to run first.
void GuildPldService::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    Bind(pm, this, &GuildPldService::OnStatus, add);
    Bind(pm, this, &GuildPldService::OnBossInfo, add);
    Bind(pm, this, &GuildPldService::OnBossInfoUpdate, add);
    Bind(pm, this, &GuildPldService::OnBossAttack, add);
    Bind(pm, this, &GuildPldService::OnNotify, add);
    Bind(pm, this, &GuildPldService::OnRank, add);
    Bind(pm, this, &GuildPldService::OnCarts, add);
    Bind(pm, this, &GuildPldService::OnCartUpdate, add);
    Bind(pm, this, &GuildPldService::OnCartEnter, add);
    Bind(pm, this, &GuildPldService::OnInfo, add);
    Bind(pm, this, &GuildPldService::OnCartsPanel, add);
    Bind(pm, this, &GuildPldService::OnRob, add);
    Bind(pm, this, &GuildPldService::OnRobbed, add);
    Bind(pm, this, &GuildPldService::OnResetCD, add);
    Bind(pm, this, &GuildPldService::OnReports, add);
    Bind(pm, this, &GuildPldService::OnNewReport, add);
    Bind(pm, this, &GuildPldService::OnQuest, add);
    Bind(pm, this, &GuildPldService::OnTimeStamp, add);
    Bind(pm, this, &GuildPldService::OnBattleRequest, add);
}

void GuildPldService::Initialize() {
    Handlers(true);
    // Id 0 marks "not listening", so a repeated Initialize adds no second listener.
    if (battleExitSignal && battleListener_ == 0)
        battleListener_ =
            battleExitSignal->AddListener([this](Battle::BattleVO& battle) { battleEnd(battle); });
    // OnReports only ever adds to these lists. Without this step a service initialized again would
    // show the former replays beside the new ones.
    for (auto& side : cartModel_.CartReportVOs) side.clear();
    status = Core::InitState::Inited;
}

void GuildPldService::Cleanup() {
    Handlers(false);
    if (battleExitSignal && battleListener_ != 0) battleExitSignal->RemoveListener(battleListener_);
    battleListener_ = 0;
    // The battle is shared and may outlive the service, while its quit callback captures this.
    if (battlevo) battlevo->OnBattleQuit = nullptr;
    status = Core::InitState::None;
}

// Status -1 matches none of the transitions CalStatePoint tests, so the first status after a login
// does not raise the red point by itself. The dropped tables are fetched again by the next getter
// that needs them.
void GuildPldService::Logout() {
    rewardConfigSet.reset();
    constVasConfigSet.reset();
    npcLegionConfigSet.reset();
    questConfigSet.reset();
    model_.status = -1;
    model_.redPoint = false;
}

// Null without a config manager or when the fetch gives nothing. A failed fetch is not remembered,
// so the next call tries again; the other tables follow the same pattern.
std::shared_ptr<GPRewardConfigSet> GuildPldService::GetGPRewardConfig() {
    if (!rewardConfigSet && configManager)
        rewardConfigSet = configManager->GetConfig<std::int32_t, GPRewardConfig>();
    return rewardConfigSet;
}

std::shared_ptr<GPQuestConfigSet> GuildPldService::GetQuestConfig() {
    if (!questConfigSet && configManager)
        questConfigSet = configManager->GetConfig<std::int32_t, GPQuestConfig>();
    return questConfigSet;
}

// Null when the table is unavailable. Logout drops the cached table, so callers should not hold
// the row across it.
const GPNpcLegion* GuildPldService::GetNpcLegion(int id) {
    if (!npcLegionConfigSet && configManager)
        npcLegionConfigSet = configManager->GetConfig<std::int32_t, GPNpcLegion>();
    return npcLegionConfigSet ? (*npcLegionConfigSet)[id] : nullptr;
}

const PB::ConstVarsConfig* GuildPldService::ConstRow(int id) {
    if (!constVasConfigSet && configManager)
        constVasConfigSet = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    return constVasConfigSet ? (*constVasConfigSet)[id] : nullptr;
}

// A missing row becomes an empty list, which lets callers read it through At and get 0 instead of
// testing for null.
std::vector<int> GuildPldService::ConstValues(int id) {
    const PB::ConstVarsConfig* row = ConstRow(id);
    return row ? std::vector<int>(row->value.begin(), row->value.end()) : std::vector<int>{};
}

// Gives 0 for a missing row and for an empty one, so a caller cannot tell either from a configured
// 0.
int GuildPldService::ConstFirst(int id) { return At(ConstValues(id), 0); }

std::vector<std::string> GuildPldService::GetEntryTimeDesc() {
    const PB::ConstVarsConfig* row = ConstRow(kEntryTimeDesc);
    return row ? row->strValue : std::vector<std::string>{};
}
std::vector<int> GuildPldService::SourceNums() { return ConstValues(kSourceNums); }
std::vector<int> GuildPldService::TransportSources() { return ConstValues(kTransportSources); }
std::vector<int> GuildPldService::MaxRobbedCount() { return ConstValues(kMaxRobbedCount); }
int GuildPldService::DeployMaxNum() { return ConstFirst(kDeployMaxNum); }
int GuildPldService::clearGold() { return ConstFirst(kClearGold); }
int GuildPldService::DeployJob() { return ConstFirst(kDeployJob); }

std::vector<std::string> GuildPldService::CarNames() {
    const PB::ConstVarsConfig* row = ConstRow(kCarNames);
    return row ? row->strValue : std::vector<std::string>{};
}

std::string GuildPldService::CarName(int quality) { return At(CarNames(), quality); }

// The quality picks the load and the index picks the percentage of it. With loads 900, 600, 300
// and a percentage of 50, quality 2 reads load 0 and gives 450, while quality 0 reads load 2 and
// gives 150. Quality 3 becomes load -1 and gives 0. Fractions are cut off.
int GuildPldService::GeneralSource(int quality, int index) {
    // The loads run from the best quality down; a quality outside them carries nothing.
    const long load = quality >= 0 && static_cast<std::size_t>(quality) < kQualityLoads ? 2 - quality : -1;
    const float share = static_cast<float>(At(TransportSources(), index)) / 100.f;
    return static_cast<int>(share * static_cast<float>(At(SourceNums(), load)));
}

// Entry 1 of MaxRobbedCount is the percentage lost per robbery. With 25 there, a general source of
// 300 and 2 robberies the loss is 0.25 * 300 * 2 = 150. The robbery count is not capped here.
int GuildPldService::LostSource(int quality, int index, int robbedCount) {
    const float lost = static_cast<float>(At(MaxRobbedCount(), 1)) / 100.f;
    return static_cast<int>(lost * static_cast<float>(GeneralSource(quality, index)) *
                            static_cast<float>(robbedCount));
}

bool GuildPldService::QuestTaskPoint() {
    const auto quests = GetQuestConfig();
    if (!quests) return false;
    std::size_t i = 0;
    for (const GPQuestConfig& row : quests->Values()) {
        // Rows and taken flags are matched by position, so i has to advance on every row. Moved
        // behind the && below, the increment could be skipped and later rows would read the wrong
        // flag.
        const bool taken = cartModel_.Taken(i++);
        // Reaching the total exactly is enough. With totals 100 and 300, the first taken and 200
        // robbed so far, no reward is due; at 300 the second one is.
        if (!taken && row.totalSource() <= cartModel_.totalRobSource) return true;
    }
    return false;
}

// Compares the new status with the one still stored, so it must run before model_.status is
// assigned. Only the steps 0 to 1, 1 to 2 and 3 to 4 raise the point and status 0 clears it; other
// changes, such as 2 to 3, leave it as it was.
void GuildPldService::CalStatePoint(int newStatus) {
    const int old = model_.status;
    if (newStatus == 0)
        model_.redPoint = false;
    else if ((newStatus == 1 && old == 0) || (newStatus == 2 && old == 1) || (newStatus == 4 && old == 3))
        model_.redPoint = true;
    GuildPldSignal::ResPointSignal.Dispatch();
}

// Unlike CalStatePoint this derives the point from the current data, so it can also clear it. Each
// stage has its own reason: bosses left in 1, the own deploy number in 2, and robberies left, a
// new replay or a due quest reward above 3. In the remaining statuses the point is off.
void GuildPldService::CalRedPoint() {
    const int s = model_.status;
    model_.redPoint =
        (s == 2 && readyModel_.GetSelfDeployNum() > 0) || (s == 1 && bossModel_.laveBossCount > 0) ||
        (s > 3 && (cartModel_.laveRobbedCount > 0 || cartModel_.isHaveMole || QuestTaskPoint()));
    GuildPldSignal::ResPointSignal.Dispatch();
}

void GuildPldService::ExitView() {
    windows.Open(GuildPldWindows::kEntry);
    const std::pair<int, bool> closing[] = {
        {GuildPldWindows::kMainUI, false}, {GuildPldWindows::kBoss, false},
        {GuildPldWindows::kReady, true},   {GuildPldWindows::kCart, true},
        {GuildPldWindows::kRank, true},    {GuildPldWindows::kReward, false},
        {GuildPldWindows::kDeploy, false}, {GuildPldWindows::kPlayer, false},
        {GuildPldWindows::kReplay, false}, {GuildPldWindows::kQuest, false}};
    // The flag is passed on as the destroy argument, true only for the ready, cart and rank
    // windows. The entry window opened above is not in the list and stays open.
    for (const auto& [menu, destroy] : closing) windows.Close(menu, destroy);
}

void GuildPldService::CloseCartPanel() {
    windows.Close(GuildPldWindows::kDeploy);
    windows.Close(GuildPldWindows::kPlayer);
}

void GuildPldService::Show(int sysmsg) const {
    if (sysmsg != 0 && ports.showSysmsg) ports.showSysmsg(sysmsg);
}

// ---- requests ----

void GuildPldService::SendBossInfo() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_BossInfo_0x4D1>();
}

void GuildPldService::SendBossAttack() {
    battleIndex = kBossAttack;
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_BossAttack_0x4D3>();
}

// The version is stored because OnRank passes verId to ParseRank with each pair it reads.
void GuildPldService::SendRank(std::uint32_t ver) {
    verId = ver;
    PB::C_GuildClash_Rank_0x4D5 request;
    request.ver = ver;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4D5}).Exec();
}

void GuildPldService::SendGuildClashCarts() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_Carts_0x4D8>();
}

// Packs three values into one word: the cart id in bits 0 to 9, the position in bits 10 and 11,
// the action from bit 12 up. Cart 5, position 2, action 1 gives 5 + 2048 + 4096 = 6149. Nothing is
// masked, so the cart id must stay within 0 to 1023 and the position within 0 to 3.
void GuildPldService::SendCartEnter(int carId, int pos, int action) {
    PB::C_GuildClash_CartEnter_0x4DA request;
    request.cartId = static_cast<std::uint32_t>(carId) | static_cast<std::uint32_t>(pos) << 10 |
                     static_cast<std::uint32_t>(action) << 12;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4DA}).Exec();
}

// OnInfo handles the server message that bears the same number.
void GuildPldService::SendCartsRefresh() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_CartsRefresh_0x4DF>();
}

// The flag tells OnCartsPanel what the reply is for: true opens the panel, false only refreshes
// the carts already listed.
void GuildPldService::SendCartsPanel(bool open) {
    isOpenCartPanel = open;
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_CartsPanel_0x4E0>();
}

void GuildPldService::SendRob(std::uint32_t playerId, bool isNpc) {
    battleIndex = kRob;
    // The loot of an earlier robbery is dropped here, so battleEnd cannot show it again if this
    // one brings none.
    cartModel_.itemList.clear();
    PB::C_GuildClash_Rob_0x4E1 request;
    request.playerId = playerId;
    request.isNPC = isNpc;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x210, 0x4E1}).Exec();
}

void GuildPldService::SendResetCD() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_GuildClash_ResetCD_0x4E3>();
}

void GuildPldService::SendQuest(int id) {
    PB::C_GuildClash_Quest_0x4EA request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x4EA}).Exec();
}

// ---- server messages ----

void GuildPldService::OnStatus(const PB::S_GuildClash_Status_0x4D0& message) {
    const int next = static_cast<int>(message.status);
    // Has to precede the assignment below, because the old status is needed to recognise the
    // transition.
    CalStatePoint(next);
    model_.status = next;
    if (message.timeLeftSpecified()) model_.StageTime(static_cast<int>(message.timeLeft()));
    if (guildModel)
        model_.RefreshGuild(guildModel->selfGuild.get(), guildModel->SelfJob());
    else
        model_.RefreshGuild(nullptr, 0);
    GuildPldSignal::statusSignal.Dispatch();
}

void GuildPldService::OnBossInfo(const PB::S_GuildClash_BossInfo_0x4D1& message) {
    bossModel_.laveBossCount = static_cast<float>(message.count);
    // Percentages arrive in hundredths: 1250 becomes 12.5.
    bossModel_.selfPercent = static_cast<float>(message.percent) / 100.f;
    bossModel_.guildPercent = static_cast<float>(message.totalPercent) / 100.f;
    model_.OpenBossPanel();
    CalRedPoint();
    GuildPldSignal::bossInfoSignal.Dispatch();
}

void GuildPldService::OnBossInfoUpdate(const PB::S_GuildClash_BossInfoUpdate_0x4D2& message) {
    bossModel_.guildPercent = static_cast<float>(message.totalPercent) / 100.f;
    GuildPldSignal::bossInfoSignal.Dispatch();
}

void GuildPldService::OnBossAttack(const PB::S_GuildClash_BossAttack_0x4D3& message) {
    // Set before the result is read, so that a refused attack also allows another try.
    bossModel_.isCanAttack = true;
    if (message.result == 2 || message.result == 1) {
        Show(message.result == 2 ? kClosedMessage : kNoAttackMessage);
        GuildPldSignal::BossAttackRefused.Dispatch();
    } else if (message.result == 0) {
        if (message.percentSpecified())
            bossModel_.selfPercent = static_cast<float>(message.percent()) / 100.f;
        if (message.countSpecified()) bossModel_.laveBossCount = static_cast<float>(message.count());
        CalRedPoint();
        GuildPldSignal::bossInfoSignal.Dispatch();
    }
}

void GuildPldService::OnNotify(const PB::S_GuildClash_Notify_0x4D4&) {
    // Raised without looking at the models; the next CalRedPoint replaces it with the computed
    // state.
    model_.redPoint = true;
    GuildPldSignal::ResPointSignal.Dispatch();
}

void GuildPldService::OnRank(const PB::S_GuildClash_Rank_0x4D5& message) {
    model_.rankVOs.clear();
    const std::vector<std::uint32_t>& ranks = message.ranks;
    if (ranks.size() % 2 != 0)
        Core::Debugger::LogWarning("GuildPldService: a rank list of odd length " +
                                   std::to_string(ranks.size()) + ", its last word is ignored");
    // The words come in pairs, the first naming the entry and the second its value. The bound i +
    // 1 keeps a list of five words to two pairs.
    for (std::size_t i = 0; i + 1 < ranks.size(); i += 2)
        model_.ParseRank(ranks[i], static_cast<int>(ranks[i + 1]), verId);
    windows.Open(GuildPldWindows::kRank);
}

void GuildPldService::OnCarts(const PB::S_GuildClash_Carts_0x4D8& message) {
    // The message brings the whole list, so carts known from before must not remain beside it.
    readyModel_.allCarts.clear();
    readyModel_.OnParseMsg(message.carts);
    model_.OpenDeployPanel();
}

void GuildPldService::OnCartUpdate(const PB::S_GuildClash_CartUpdate_0x4D9& message) {
    std::vector<GPReadyHero> heroes;
    for (std::size_t i = 0; i < message.heroes.size(); ++i)
        if (auto hero = readyModel_.OnParseHeros(message.heroes, i)) heroes.push_back(std::move(*hero));
    // The low 10 bits are the cart id and the rest is the slot: 2053 is cart 5, slot 2.
    const int cartId = static_cast<int>(message.cartId & 0x3FF);
    const int slot = static_cast<int>(message.cartId >> 10);
    // try_emplace leaves a known cart and its quality untouched; a cart first met here starts with
    // quality 0 and no crew. Map elements do not move, so the reference holds until the entry is
    // erased.
    GPReadyCartVO& cart =
        readyModel_.allCarts.try_emplace(cartId, GPReadyCartVO{cartId, 0, {}, {}}).first->second;
    readyModel_.OnUpdateVO(slot, cart, message.playerId, std::move(heroes));
    if (message.playerId == 0) windows.Close(GuildPldWindows::kPlayer);
    GuildPldSignal::deployUpdate.Dispatch(cart);
    CalRedPoint();
    GuildPldSignal::readyUpdate.Dispatch();
}

void GuildPldService::OnCartEnter(const PB::S_GuildClash_CartEnter_0x4DA& message) {
    Show(MessageOf(message.result, {{1, 1225}, {2, 1222}, {3, 1222}, {4, 1228}, {5, 7}, {6, 1229}}));
}

void GuildPldService::OnInfo(const PB::S_GuildClash_Info_0x4DF& message) {
    cartModel_.BattleCD(static_cast<int>(message.battleCD));
    cartModel_.laveRobbedCount = static_cast<int>(message.count);
    cartModel_.isHaveMole = message.hasNewReplay;
    cartModel_.totalRobSource = static_cast<int>(message.totalRobbed);
    // Bit i tells whether quest reward i was taken: the value 5 sets entries 0 and 2 to 1 and
    // clears the others.
    for (std::size_t i = 0; i < cartModel_.GetList.size(); ++i)
        cartModel_.GetList[i] = static_cast<int>((message.questsTaken >> i) & 1);
    CalRedPoint();
}

void GuildPldService::OnCartsPanel(const PB::S_GuildClash_CartsPanel_0x4E0& message) {
    cartModel_.CartPlayers.clear();
    for (const PB::CommonPlayerInfo& info : message.carts)
        cartModel_.CartPlayers.push_back(GuildPldCartModel::ParseInfoMsg(info));
    cartModel_.SetQualities(message.type);
    cartModel_.guildNames = message.guildNames;
    cartModel_.guildIds = message.guildIds;
    if (isOpenCartPanel) {
        // Cleared on use, so that a later panel message without a new open request refreshes the
        // carts instead of opening the panel again.
        isOpenCartPanel = false;
        model_.OpenCartPanel();
    } else {
        GuildPldSignal::freshAllCart.Dispatch();
    }
}

// The pointer leads into CartPlayers and is valid only until OnCartsPanel rebuilds that list.
// Carts without a player are passed over, and an unknown id gives null.
GuildPldCartVO* GuildPldService::CartOf(std::uint32_t playerId) {
    for (GuildPldCartVO& cart : cartModel_.CartPlayers)
        if (cart.player && cart.player->playerId == playerId) return &cart;
    return nullptr;
}

void GuildPldService::OnRob(const PB::S_GuildClash_Rob_0x4E1& message) {
    // The counters hold whatever the result; they are applied before it is read.
    if (message.robCountSpecified()) cartModel_.laveRobbedCount = static_cast<int>(message.robCount());
    if (message.robbedCountSpecified())
        if (GuildPldCartVO* cart = CartOf(message.id)) {
            cart->robbedCount = static_cast<int>(message.robbedCount());
            // Counts only the robberies answered by this reply; OnRobbed updates the robbed count
            // of a cart but leaves this one alone.
            ++cart->slefRobStatus;
            GuildPldSignal::robSignal.Dispatch(*cart);
        }
    if (message.totalRobbedSpecified()) cartModel_.totalRobSource = static_cast<int>(message.totalRobbed());
    switch (message.result) {
        case 0:
            // Kept until battleEnd, which unpacks the words and shows them when the fight is over.
            cartModel_.itemList = message.items;
            CalRedPoint();
            break;
        case 10:
            // Result 10 shows no system message; it only sets the cooldown the server sends along.
            if (message.battleCDSpecified()) cartModel_.BattleCD(static_cast<int>(message.battleCD()));
            break;
        default:
            Show(MessageOf(message.result, {{1, 7}, {2, 111}, {3, 112}, {4, 1230}, {5, 1220}, {6, 517}}));
            break;
    }
}

void GuildPldService::OnRobbed(const PB::S_GuildClash_Robbed_0x4E2& message) {
    if (GuildPldCartVO* cart = CartOf(message.playerId)) {
        cart->robbedCount = static_cast<int>(message.robbedCount);
        GuildPldSignal::robSignal.Dispatch(*cart);
    }
}

void GuildPldService::OnResetCD(const PB::S_GuildClash_ResetCD_0x4E3& message) {
    if (message.result == 0)
        cartModel_.BattleCD(0);
    else
        Show(kFailedMessage);
}

void GuildPldService::OnReports(const PB::S_GuildClash_Reports_0x4E8& message) {
    for (std::size_t i = 0; i < message.reports.size(); ++i) {
        GuildPldCartReplayVO replay = cartModel_.ParseReplay(message.reports[i]);
        if (i < message.guildNames.size()) replay.guildName = message.guildNames[i];
        const std::string who = replay.player ? replay.player->name : std::string();
        // The side is used as an index into the report lists, so it is checked on both ends first.
        if (replay.side < 0 || static_cast<std::size_t>(replay.side) >= cartModel_.CartReportVOs.size()) {
            Core::Debugger::LogWarning("GuildPldService: a replay of unknown side " +
                                       std::to_string(replay.side) + " against " + who + " is dropped");
            continue;
        }
        Core::Debugger::LogWarning("GuildPldService: replay side " + std::to_string(replay.side) + " win " +
                                   std::to_string(replay.isWin) + " against " + who);
        auto& list = cartModel_.CartReportVOs[static_cast<std::size_t>(replay.side)];
        // Each replay goes to the front, so reports A and B of one message end up as B, A, ahead
        // of those received earlier.
        list.insert(list.begin(), std::move(replay));
    }
    GuildPldSignal::ReportChange.Dispatch();
}

void GuildPldService::OnNewReport(const PB::S_GuildClash_NewReport_0x4E9&) {
    cartModel_.isHaveMole = true;
    CalRedPoint();
    GuildPldSignal::ReportRedPoint.Dispatch();
}

void GuildPldService::OnQuest(const PB::S_GuildClash_Quest_0x4EA& message) {
    if (message.result != 0) {
        Show(MessageOf(message.result, {{1, 604}, {2, 109}, {3, 447}}));
        return;
    }
    // Quest ids count from 1 and the flags from 0, so id 1 marks entry 0. An id of 0 or past the
    // list marks nothing.
    const long index = static_cast<long>(message.id) - 1;
    if (index >= 0 && static_cast<std::size_t>(index) < cartModel_.GetList.size())
        cartModel_.GetList[static_cast<std::size_t>(index)] = 1;
    // Ids collect here until an item window closes, so several rewards taken before that are
    // reported in one signal.
    ids.push_back(static_cast<int>(message.id));
    if (!message.items.empty() && ports.showItems)
        ports.showItems(message.items, [this] {
            auto raise = [this] {
                // The ids are moved out before the dispatch, so an id that a listener causes to be
                // added starts the next batch.
                const std::vector<int> rewarded = std::move(ids);
                ids.clear();
                GuildPldSignal::GetRewardSignal.Dispatch(rewarded);
            };
            if (ports.delayedCall)
                ports.delayedCall(kRewardSignalDelay, raise);
            else
                raise();
        });
    CalRedPoint();
}

void GuildPldService::OnTimeStamp(const PB::S_Core_TimeStamp_0x11&) {
    if (!model_.isOver) ExitView();
}

void GuildPldService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    windows.Close(GuildPldWindows::kMainUI);
    if (battleIndex == kRob) CloseCartPanel();
    // A new battle may be created at the address of the former one. Without this reset battleEnd
    // would take it for the one already handled and ignore its end.
    endedBattle_ = nullptr;
    // Only boss battles are created here. For a robbery the window changes above are all that
    // happens, and its end arrives through the exit signal.
    if (message.battleSys != kBossBattle || !battleManager) return;
    const std::vector<int> legions(message.para.begin(), message.para.end());
    battlevo = battleManager->CreatePVEBattle(legions, 0, message, 0);
    if (!battlevo) return;
    // Set before Start, so that a quit during the start is reported too.
    battlevo->OnBattleQuit = [this](Battle::BattleVO& done) { battleEnd(done); };
    battlevo->Start();
}

void GuildPldService::battleEnd(Battle::BattleVO& vo) {
    if (vo.battleType != kBossBattle && vo.battleType != kRobBattle) return;
    // A watched replay of a rob or boss fight is no battle of the clash's own.
    if (vo.isReplay || &vo == endedBattle_) return;
    // Only the address is kept and compared, never read through, so it does no harm when the
    // battle is gone.
    endedBattle_ = &vo;
    const int requested = battleIndex;
    // The request is answered: a later battle of these types that no request led to
    // repeats neither the bar nor the loot.
    battleIndex = kNoBattle;
    if (requested == kBossAttack) {
        bossModel_.isCanAttack = true;
        windows.OpenWith(GuildPldWindows::kMainUI, GuildPldModel::kChangeStatus, {GuildPldModel::kBossPanel});
    } else if (requested == kRob) {
        std::vector<std::pair<int, int>> items;
        // The low 16 bits form the first number of the pair and the bits above them the second:
        // 196626 is 3 * 65536 + 18 and gives the pair 18, 3.
        for (const std::uint64_t word : cartModel_.itemList)
            items.emplace_back(static_cast<int>(word & 0xFFFF), static_cast<int>(word >> 16));
        model_.OpenCartPanel(std::move(items));
    }
    // Goes out for every battle end accepted above, even one that no request led to, and after the
    // panel has been opened.
    GuildPldSignal::BossAttackEndSignal.Dispatch();
    if (battlevo && battlevo.get() == &vo) battlevo->OnBattleQuit = nullptr;
}

} // namespace Vek::Module::GuildPlunder
