/*
 * Turns the siege's server traffic into state on one SiegeModel and announces each change through
 * signals. Requests go out through the packet manager, the replies come back to handlers
 * registered by Handlers, and those handlers write the model first and dispatch afterwards, so
 * listeners find finished data. Inject must run before Initialize, because Initialize subscribes
 * to whichever managers and signals are held at that moment, and Cleanup undoes those
 * subscriptions. Some flows span several calls: a rob remembers its target, its reply stores the
 * loot and starts a delayed countdown, and the end of the battle announces that loot. Windows,
 * texts and item data are reached through optional ports, which are tested before use.
 */
#include "pvp/siege/model/SiegeManager.h"

#include "activities/schedule/ActControlSignal.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_Siege_CheckInviate_0x932.h"
#include "proto/C_Siege_Check_0x931.h"
#include "proto/C_Siege_Collect_0x935.h"
#include "proto/C_Siege_DisapperInviateRed_0x933.h"
#include "proto/C_Siege_Enter_0x920.h"
#include "proto/C_Siege_IntoRed_0x937.h"
#include "proto/C_Siege_Invite_0x923.h"
#include "proto/C_Siege_LeaveRed_0x938.h"
#include "proto/C_Siege_Leave_0x927.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/C_Siege_OfflineInviateReq_0x926.h"
#include "proto/C_Siege_Reports_0x930.h"
#include "proto/C_Siege_RobInfo_0x924.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/C_Siege_Search_0x922.h"
#include "proto/S_Siege_ChangeInform_0x928.h"
#include "proto/S_Siege_CheckInviateRes_0x932.h"
#include "proto/S_Siege_CheckRes_0x931.h"
#include "proto/S_Siege_CollectRes_0x935.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "proto/S_Siege_IntoRedRes_0x937.h"
#include "proto/S_Siege_InviteRes_0x923.h"
#include "proto/S_Siege_LeaveRedRes_0x938.h"
#include "proto/S_Siege_LeaveRes_0x927.h"
#include "proto/S_Siege_NewReport_0x929.h"
#include "proto/S_Siege_OccupyRes_0x925.h"
#include "proto/S_Siege_OfflineInviate_0x926.h"
#include "proto/S_Siege_Red_0x936.h"
#include "proto/S_Siege_Reports_0x930.h"
#include "proto/S_Siege_RobInfoRes_0x924.h"
#include "proto/S_Siege_SearchRes_0x922.h"
#include "proto/S_Siege_extr_0x934.h"
#include "proto/S_Siege_robRes_0x921.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "social/ChatSignals.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {

// Keys into the constants table, read through Core::ConstVars as lists of integers. The search
// cost uses the whole list, the other two only its first entry.
constexpr int kSearchCostConst = 351, kEnduranceConst = 354, kCollectTimeConst = 1920;

// Pairs a server result code with the id of the system message shown for it.
struct ResultMessage {
    std::uint32_t result;
    int message;
};
// The initializer_list only views its pairs. That works because kReplyMessages has static storage,
// so the arrays behind the lists live as long as the table; a ReplyMessages copied out of a local
// one would dangle.
struct ReplyMessages {
    SiegeManager::Reply reply;
    std::initializer_list<ResultMessage> messages;
};

// The system message of each refusal the server gives.
const ReplyMessages kReplyMessages[] = {
    {SiegeManager::Reply::Enter, {{1, 488}, {2, 490}, {3, 487}}},
    {SiegeManager::Reply::Rob, {{1, 483}, {2, 480}, {3, 481}, {4, 495}}},
    {SiegeManager::Reply::Occupy, {{1, 483}, {2, 480}, {3, 481}, {4, 482}, {5, 494}}},
    {SiegeManager::Reply::Invite, {{1, 484}, {2, 486}, {3, 485}}},
    {SiegeManager::Reply::CheckInvite, {{1, 488}, {2, 487}}},
};

} // namespace

// Looks up the reply's row, then the result within it. Rob with result 4 gives 495, while Rob with
// result 9 matches no pair and gives 0. No row lists result 0, so success yields no message
// either.
int SiegeManager::MessageFor(Reply reply, std::uint32_t result) {
    // Any refusal of a search is the lack of silver.
    if (reply == Reply::Search) return result != 0 ? kNotEnoughSilver : 0;
    for (const ReplyMessages& entry : kReplyMessages) {
        if (entry.reply != reply) continue;
        for (const ResultMessage& known : entry.messages)
            if (known.result == result) return known.message;
    }
    // Reached for success, for codes without an entry and for replies without a row; ShowSysmsg
    // treats 0 as nothing to show.
    return 0;
}

// The signal created here lets Initialize subscribe even when Inject was never called. inviteDic
// holds raw pointers to the two member lists, so the lists must stay members of this same object
// for as long as the model is used.
SiegeManager::SiegeManager() : battleExitSignal(std::make_shared<Battle::BattleExitSignal>()) {
    model_.inviteDic[0] = &inviteCountryList;
    model_.inviteDic[1] = &inviteGuildList;
    instance = this;
}

// Subscriptions and the pending timer capture this, so they have to be gone before the members are
// destroyed.
SiegeManager::~SiegeManager() {
    if (status_ != Core::InitState::None) Cleanup();
    // Clears the shared pointer only while it still names this object, so destroying an old
    // manager does not unregister a newer one.
    if (instance == this) instance = nullptr;
}

// Only raw pointers to the packet, config and time managers are kept, so those must outlive this
// object; the user data and the two signals are held as shared pointers. A manager the injector
// does not find leaves its pointer unchanged.
void SiegeManager::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    userData = injector.Get<Core::UserData>();
    battleExitSignal = Core::ContextSignal<Battle::BattleExitSignal>(injector);
    chatContentClickSignal = Core::ContextSignal<Chat::ChatContentClickSignal>(injector);
}

// Registers or removes the whole set of packet callbacks with one list, so both directions cover
// the same messages. A new reply belongs in this list, or it would be added without being removed.
// Does nothing without a packet manager.
void SiegeManager::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    // The typed argument is a null pointer that is never dereferenced; it only carries the message
    // type M into the lambda. Removal is keyed by this and M, so the handler matters only when
    // adding.
    const auto follow = [&](auto handler, auto* typed) {
        using M = std::remove_pointer_t<decltype(typed)>;
        if (add)
            pm.AddCallback<M>(this, [this, handler](const M& m) { (this->*handler)(m); });
        else
            pm.RemoveCallback<M>(this);
    };
    follow(&SiegeManager::enterRes, static_cast<PB::S_Siege_EnterRes_0x920*>(nullptr));
    follow(&SiegeManager::robRes, static_cast<PB::S_Siege_robRes_0x921*>(nullptr));
    follow(&SiegeManager::searchRes, static_cast<PB::S_Siege_SearchRes_0x922*>(nullptr));
    follow(&SiegeManager::inviteRes, static_cast<PB::S_Siege_InviteRes_0x923*>(nullptr));
    follow(&SiegeManager::robInfoRes, static_cast<PB::S_Siege_RobInfoRes_0x924*>(nullptr));
    follow(&SiegeManager::occupyRes, static_cast<PB::S_Siege_OccupyRes_0x925*>(nullptr));
    follow(&SiegeManager::changeInform, static_cast<PB::S_Siege_ChangeInform_0x928*>(nullptr));
    follow(&SiegeManager::reports, static_cast<PB::S_Siege_Reports_0x930*>(nullptr));
    follow(&SiegeManager::newReport, static_cast<PB::S_Siege_NewReport_0x929*>(nullptr));
    follow(&SiegeManager::leaveRes, static_cast<PB::S_Siege_LeaveRes_0x927*>(nullptr));
    follow(&SiegeManager::offlineInviate, static_cast<PB::S_Siege_OfflineInviate_0x926*>(nullptr));
    follow(&SiegeManager::checkRes, static_cast<PB::S_Siege_CheckRes_0x931*>(nullptr));
    follow(&SiegeManager::checkInviateRes, static_cast<PB::S_Siege_CheckInviateRes_0x932*>(nullptr));
    follow(&SiegeManager::extr, static_cast<PB::S_Siege_extr_0x934*>(nullptr));
    follow(&SiegeManager::collectRes, static_cast<PB::S_Siege_CollectRes_0x935*>(nullptr));
    follow(&SiegeManager::red, static_cast<PB::S_Siege_Red_0x936*>(nullptr));
    follow(&SiegeManager::intoRedRes, static_cast<PB::S_Siege_IntoRedRes_0x937*>(nullptr));
    // The red city's leave reply needs nothing.
    if (add)
        pm.AddCallback<PB::S_Siege_LeaveRedRes_0x938>(this, [](const PB::S_Siege_LeaveRedRes_0x938&) {});
    else
        pm.RemoveCallback<PB::S_Siege_LeaveRedRes_0x938>(this);
}

// Calling it again on a running manager cleans up first; otherwise each packet callback and signal
// listener would be registered twice.
void SiegeManager::Initialize() {
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (configManager) {
        siegeConfig_ = configManager->GetConfig<std::int32_t, PB::SiegeConfig>();
        constvarConfigset_ = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    }
    // The model keeps only the address of the time manager's counter. It is set before any packet
    // can arrive, since battleOver and occupyRes start their countdowns on it.
    if (timeManager) model_.counter = &timeManager->OnCounter;
    if (packetManager)
        Handlers(true);
    else
        Core::Debugger::LogError("SiegeManager: no packet manager, siege messages are not followed");
    // The chosen signal's address is stored in listeners_ for later removal, so a signal supplied
    // through actStateChange must live until Cleanup.
    Engine::Signal<int, int, bool>& acts =
        actStateChange ? *actStateChange : Activity::ActControlSignal::actStateChangeSignal;
    listeners_.emplace_back(
        &acts, acts.AddListener([this](int id, int menu, bool open) { OpenActivity(id, menu, open); }));
    if (chatContentClickSignal)
        listeners_.emplace_back(chatContentClickSignal.get(),
                                chatContentClickSignal->AddListener(
                                    [this](const Chat::ChatArgs& args) { OnChatContentClick(args); }));
    if (battleExitSignal)
        listeners_.emplace_back(
            battleExitSignal.get(),
            battleExitSignal->AddListener([this](Battle::BattleVO& battle) { battleEnd(battle); }));
    model_.ParseVO();
    status_ = Core::InitState::Inited;
}

// Undoes Initialize. packetManager must still be valid here, because Handlers needs it to remove
// the callbacks.
void SiegeManager::Cleanup() {
    Clean();
    // The delayed battleOver captures this, so it is cancelled before anything else it could touch
    // is torn down.
    Core::CallUtil::Instance().ClearTimeOut(battleOverCall_);
    battleOverCall_ = 0;
    Handlers(false);
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    model_.ParseVO();
    status_ = Core::InitState::None;
}

// Resets only the red city flag; the subscriptions and the rest of the model stay until Cleanup.
void SiegeManager::Logout() { model_.siege_red_open = false; }

// Drops the two config tables without touching subscriptions or status. Initialize is the only
// place here that loads them again.
void SiegeManager::Clean() {
    siegeConfig_.reset();
    constvarConfigset_.reset();
}

// Sends three requests in a row: enter, check and offline invites. The first carries kResync (4)
// in its uid field in place of a city id, and is the only one that waits for its reply. Sys is
// applied to each request separately, so it is repeated before every Exec.
void SiegeManager::SendEnterSyncRequests(bool system) {
    if (!packetManager) return;
    PB::C_Siege_Enter_0x920 enter;
    enter.uid = kResync;
    packetManager->Session().Proto(enter);
    if (system) packetManager->Sys();
    packetManager->Wait({0x920}).Exec();
    packetManager->Session().Empty<PB::C_Siege_Check_0x931>();
    if (system) packetManager->Sys();
    packetManager->Exec();
    packetManager->Session().Empty<PB::C_Siege_OfflineInviateReq_0x926>();
    if (system) packetManager->Sys();
    packetManager->Exec();
}

bool SiegeManager::Sync() {
    if (!packetManager) return false;
    SendEnterSyncRequests(true);
    return true;
}

// Acts only on resuming, and only once the login has been accepted. Unlike Sync, these go out as
// ordinary requests, not system ones.
void SiegeManager::gamePause(bool isPause) {
    if (!isPause && ports.loginAccepted && ports.loginAccepted()) SendEnterSyncRequests(false);
}

void SiegeManager::ShowSysmsg(int id) const {
    if (id != 0 && ports.showSysmsg) ports.showSysmsg(id);
}

void SiegeManager::ShowResult(Reply reply, std::uint32_t result) const {
    ShowSysmsg(MessageFor(reply, result));
}

std::uint32_t SiegeManager::OwnId() const { return userData ? userData->Account.playerId : 0; }

// ---- constants and names ----

std::span<const std::int32_t> SiegeManager::costNumArr() const {
    return Core::ConstVars(constvarConfigset_.get()).GetIntValues(kSearchCostConst);
}

// Picks the cost by search count and reuses the last entry beyond the list. With costs for 5
// searches, count 2 reads index 2 and count 7 reads index 4. An empty list costs 0, and that test
// must come first because size() - 1 would wrap around.
int SiegeManager::SearchCost(int searchCount) const {
    const auto costs = costNumArr();
    if (costs.empty()) return 0;
    // Negative counts are raised to 0 before the cast to an unsigned type; cast first, -1 would
    // become a huge number and select the last cost instead of the first.
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(searchCount, 0)), costs.size() - 1);
    return costs[index];
}

int SiegeManager::siegeEndurance() const {
    const auto values = Core::ConstVars(constvarConfigset_.get()).GetIntValues(kEnduranceConst);
    return values.empty() ? 0 : values.front();
}

int SiegeManager::canCollectSiegeTime() const {
    const auto values = Core::ConstVars(constvarConfigset_.get()).GetIntValues(kCollectTimeConst);
    return values.empty() ? 0 : values.front();
}

// The port gives a whole percentage, returned as a fraction: 25 becomes 0.25. Without the port the
// bonus is 0.
float SiegeManager::GetVipProduction() const {
    return ports.vipStaminaCount ? static_cast<float>(ports.vipStaminaCount()) / 100.f : 0.f;
}

// An item that cannot be named gets the localized text kNoItemText, so callers do not receive an
// empty result from a missing port.
std::string SiegeManager::getItemName(int itemId) {
    const auto name = ports.itemName ? ports.itemName(itemId) : std::nullopt;
    return name ? *name : Utils::Localized::Instance().Replace(kNoItemText);
}

// Maps the item's type to an icon name and remembers it in suffix_. When the type is unknown the
// previous answer is returned: after an item of type 101, an item without a type still gives
// T_CommonUI_MoneyIcon1. Before the first known type that answer is empty.
std::string SiegeManager::getSuffix(int itemId) {
    const auto type = ports.itemType ? ports.itemType(itemId) : std::nullopt;
    if (!type) return suffix_;
    switch (*type) {
        case 100:
            suffix_ = "T_CommonUI_MoneyIcon0";
            break;
        case 101:
            suffix_ = "T_CommonUI_MoneyIcon1";
            break;
        case 104:
            suffix_ = "T_CommonUI_MoneyIcon12";
            break;
        default:
            suffix_ = "T_CommonUI_MoneyIcon11";
            break;
    }
    return suffix_;
}

// Builds the picture name from the item type. An unknown type falls back to 100, giving
// T_Siege_City100.
std::string SiegeManager::getHouseName(int itemId) const {
    const auto type = ports.itemType ? ports.itemType(itemId) : std::nullopt;
    return "T_Siege_City" + std::to_string(type ? *type : 100);
}

SiegeConfigRow SiegeManager::getConfigInfo(std::uint32_t cityId) const {
    return SiegeModel::RowOf(siegeConfig_, cityId);
}

// ---- requests ----

void SiegeManager::on_CS_SiegeEnter(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Siege_Enter_0x920 request;
    request.uid = uid;
    packetManager->Session().Proto(request).Wait({0x920}).Exec();
}

void SiegeManager::on_CS_SiegeSearch() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_Siege_Search_0x922>();
}

// Shared by the rob and the rob-info request, which address a plot in the same way. Opcode 0x924
// asks for information; any other value is sent as a rob.
void SiegeManager::SendTarget(std::uint32_t opcode, std::uint32_t cityNumber, std::uint32_t pos,
                              std::uint32_t cityId) {
    // Remembered before sending because robInfoRes takes the plot from here when it opens the tip
    // window. A later request for another plot overwrites it.
    model_.specialVO = SpecialVO{cityId, cityNumber, pos};
    if (!packetManager) return;
    // PlotId takes city id, position, city number, which is not the order of this method's own
    // parameters; all three are std::uint32_t, so the compiler would not notice a swap.
    const std::uint32_t id = PlotId(cityId, pos, cityNumber);
    if (opcode == 0x924) {
        PB::C_Siege_RobInfo_0x924 request;
        request.id = id;
        packetManager->Session().Proto(request).Wait({0x924}).Exec();
    } else {
        PB::C_Siege_Rob_0x921 request;
        request.id = id;
        // A rob also waits on opcode 0x210, besides its own reply 0x921.
        packetManager->Session().Proto(request).Wait({0x921, 0x210}).Exec();
    }
}

void SiegeManager::on_CS_SiegeRobInfo(std::uint32_t id, std::uint32_t pos, std::uint32_t city_id) {
    SendTarget(0x924, id, pos, city_id);
}

void SiegeManager::on_CS_SiegeRob(std::uint32_t uid, std::uint32_t pos, std::uint32_t city_id) {
    SendTarget(0x921, uid, pos, city_id);
}

// Here type is the city id: it fills the same slots of SpecialVO and PlotId as cityId does in
// SendTarget. state is one of kOccupyFree, kOccupyRobbed and kGiveUp.
void SiegeManager::on_CS_Siege_Occupy(std::uint32_t id, std::uint32_t pos, std::uint32_t type,
                                      std::uint32_t state) {
    model_.specialVO = SpecialVO{type, id, pos};
    if (!packetManager) return;
    PB::C_Siege_Occupy_0x925 request;
    request.id = PlotId(type, pos, id);
    request.state = state;
    packetManager->Session().Proto(request).Wait({0x925}).Exec();
}

void SiegeManager::on_CS_SiegeInvite(std::uint32_t type) {
    if (!packetManager) return;
    PB::C_Siege_Invite_0x923 request;
    request.type = type;
    packetManager->Session().Proto(request).Wait({0x923}).Exec();
}

// Easily confused with on_CS_SiegeOfflineInviate: this one sends 0x933 about the invite red mark,
// the other sends 0x926 and is answered by offlineInviate with the lists.
void SiegeManager::on_CS_OfflineInviate() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_Siege_DisapperInviateRed_0x933>();
}

void SiegeManager::on_CS_SiegeOfflineInviate() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_Siege_OfflineInviateReq_0x926>();
}

void SiegeManager::on_CS_SiegeCheck() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_Siege_Check_0x931>();
}

// First step of following an invitation. The city is not entered here; checkInviateRes sends the
// enter request once the server agrees.
void SiegeManager::on_CS_SiegeCheckInviate(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_Siege_CheckInviate_0x932 request;
    request.uid = uid;
    packetManager->Session().Proto(request).Wait({0x932}).Exec();
}

void SiegeManager::on_CS_SiegeCollect() {
    if (packetManager) packetManager->SendMessageEmpty<PB::C_Siege_Collect_0x935>();
}

void SiegeManager::on_CS_Siege_Reports(std::uint32_t flag) {
    if (!packetManager) return;
    PB::C_Siege_Reports_0x930 request;
    request.resetFlag = flag;
    packetManager->Session().Proto(request).Wait({0x930}).Exec();
}

void SiegeManager::on_CS_Siege_Leave() {
    if (packetManager) packetManager->Session().Empty<PB::C_Siege_Leave_0x927>().Wait({0x927}).Exec();
}

void SiegeManager::on_CS_Siege_Red_IntoRed(std::uint32_t type) {
    if (!packetManager) return;
    PB::C_Siege_IntoRed_0x937 request;
    request.typ = type;
    packetManager->Session().Proto(request).Wait({0x937}).Exec();
}

// The reply's handler is empty, so the model does not change here. isRedSiege stays set until a
// normal enter, a search or a change notice clears it.
void SiegeManager::on_CS_Siege_Red_Leave() {
    if (packetManager) packetManager->Session().Empty<PB::C_Siege_LeaveRed_0x938>().Wait({0x938}).Exec();
}

// ---- server messages ----

void SiegeManager::enterRes(const PB::S_Siege_EnterRes_0x920& message) {
    SiegeCityVO& city = model_.cityVO;
    // One packed state value is split into the city's own state and the flag state; both branches
    // that accept it must store the two together.
    const EnterState state = EnterState::Of(message.state);
    switch (message.result) {
        case 0:
            model_.CloseSiegePanel();
            if (message.info) model_.parseSiegeInfoService(*message.info, siegeConfig_);
            city.lave_cd_time = message.leaveCd;
            city.search_num = static_cast<int>(message.searchNum());
            city.state = state.cityState;
            flagState_ = state.flagState;
            city.stamina = static_cast<int>(message.stamina);
            model_.occupyState = message.isoccupy;
            city.isRedSiege = false;
            SiegeSignal::enterSignal.Dispatch();
            break;
        // Results 1 and 4 update only the states and leave the city's plots alone. Result 1 also
        // shows message 488, and result 4 raises the guild signal. The enter signal is held back
        // while the flag state is 1.
        case 1:
        case 4:
            city.state = state.cityState;
            flagState_ = state.flagState;
            if (message.result == 1) ShowResult(Reply::Enter, 1);
            if (flagState_ != 1) SiegeSignal::enterSignal.Dispatch();
            if (message.result == 4) SiegeSignal::guildShowSignal.Dispatch();
            break;
        // The siege window is closed before message 490 is shown, unlike other refusals, which
        // leave it open.
        case 2:
            if (ports.closeMenu) ports.closeMenu(kSiegeMenu);
            ShowResult(Reply::Enter, 2);
            break;
        // Result 3 shows message 487; codes without an entry pass silently.
        default:
            ShowResult(Reply::Enter, message.result);
            break;
    }
}

void SiegeManager::searchRes(const PB::S_Siege_SearchRes_0x922& message) {
    // A refused search shows kNotEnoughSilver whatever the code, and the city already in the model
    // stays as it was.
    if (message.result != 0) return ShowResult(Reply::Search, message.result);
    model_.CloseSiegePanel();
    if (message.info) model_.parseSiegeInfoService(*message.info, siegeConfig_);
    model_.cityVO.search_num = static_cast<int>(message.searchNum);
    model_.cityVO.state = static_cast<int>(message.state);
    // A found city is an ordinary one, so the mark left by a visit to the red city is cleared.
    model_.cityVO.isRedSiege = false;
    SiegeSignal::searchSignal.Dispatch();
}

void SiegeManager::robInfoRes(const PB::S_Siege_RobInfoRes_0x924& message) {
    SiegeTipVO& tip = model_.siegeTipVO;
    tip.playerInfo =
        message.info ? CommonUI::CommonPlayer::ParsePlayerInfo(*message.info, nullptr, false) : nullptr;
    // message.info can be read here because playerInfo is non-null only when info was present.
    // Without info the tip keeps a null player and the window still opens.
    if (tip.playerInfo) PlayerHeroes::Give(*tip.playerInfo, message.info->heroes, tip.playerInfo->level);
    // Amounts are scaled by the multiplier last received in extr: 50 with a multiplier of 2 is
    // shown as 100.
    tip.robNum = model_.sourceMuti * static_cast<int>(message.robNum);
    tip.laveTime = message.leaveTime;
    const SpecialVO& target = model_.specialVO;
    if (ports.openMenuWith) ports.openMenuWith(kTipMenu, kGrowupMethod, {target.pos, target.id, target.type});
}

void SiegeManager::robRes(const PB::S_Siege_robRes_0x921& message) {
    if (message.result != 0) return ShowResult(Reply::Rob, message.result);
    // Loot and item are kept in members because they are announced only later, when battleEnd sees
    // the won battle.
    resourceNum_ = static_cast<int>(message.resourceNum) * model_.sourceMuti;
    itemId_ = static_cast<int>(message.itemId);
    Core::CallUtil& calls = Core::CallUtil::Instance();
    // Cancels a countdown start still pending from an earlier rob, so at most one is outstanding.
    calls.ClearTimeOut(battleOverCall_);
    battleOverCall_ = calls.SetTimeOut([this] { battleOver(); }, kBattleOverDelay);
}

// The handle is zeroed because the call has just fired; 0 is the mark for nothing pending. The
// seconds are set before the countdown starts, since it runs down from them.
void SiegeManager::battleOver() {
    battleOverCall_ = 0;
    model_.tipVO.lave_time = SpecialTipVO::kOccupySeconds;
    model_.tipVO.StartCountdown(model_.counter);
}

// The battle exit signal fires for battles of other kinds too, so only type kRobBattle and a win
// count. After a defeat the countdown and the stored loot are left as they are and no signal is
// raised.
void SiegeManager::battleEnd(const Battle::BattleVO& battle) {
    if (battle.battleType != kRobBattle || !battle.resultVO.isWin) return;
    model_.tipVO.lave_time = SpecialTipVO::kOccupySeconds;
    SiegeSignal::robSignal.Dispatch(resourceNum_, itemId_);
}

void SiegeManager::occupyRes(const PB::S_Siege_OccupyRes_0x925& message) {
    if (message.result != 0) return ShowResult(Reply::Occupy, message.result);
    SiegeCityVO& city = model_.cityVO;
    model_.CloseSiegePanel();
    // The player list is rebuilt entirely from this reply, so plots the server no longer lists
    // disappear.
    model_.playerList.clear();
    city.lave_cd_time = message.leaveCd;
    city.state = static_cast<int>(message.state);
    city.stamina = static_cast<int>(message.stamina);
    for (const PB::SiegePosInfo& pos : message.info) {
        SiegePlot plot = model_.ParsePlayerInfo(pos);
        // Each plot's time is prepared before the plot joins the list, and the city's countdown
        // starts only after the loop, when the list is complete.
        model_.startUpTime(*plot);
        model_.playerList.push_back(plot);
    }
    city.StartCountdown(model_.counter);
    SiegeSignal::occupySignal.Dispatch();
}

// Type 0 goes to the country list and every other type to the guild list, so type 3 lands under
// key 1.
void SiegeManager::AddInvite(std::uint32_t type, SiegeInvite invite) {
    const int key = type != 0 ? 1 : 0;
    std::vector<SiegeInvite>& list = key == 0 ? inviteCountryList : inviteGuildList;
    // The config row must be filled in before the next statement moves the invite away and leaves
    // this pointer empty. It needs city_id, so callers set that first.
    invite->config = SiegeModel::RowOf(siegeConfig_, static_cast<std::uint32_t>(invite->city_id));
    // Inserting at the front keeps the newest invite first.
    list.insert(list.begin(), std::move(invite));
    model_.inviteDic[key] = &list;
}

void SiegeManager::inviteRes(const PB::S_Siege_InviteRes_0x923& message) {
    if (message.result != 0) return ShowResult(Reply::Invite, message.result);
    model_.inviteRedState = message.InviateRed();
    auto inviteVO = std::make_shared<SiegeInviteVO>();
    inviteVO->name = message.name.value_or(std::string());
    inviteVO->parseInfo(message.info);
    // The packed id is split into city id and city number for display and lookup, while uid keeps
    // the whole value.
    const SiegeId id = SiegeId::Of(message.siegeId);
    inviteVO->city_id = static_cast<int>(id.cityId);
    inviteVO->uid = message.siegeId;
    inviteVO->city_uid = static_cast<int>(id.cityNumber);
    AddInvite(message.type, std::move(inviteVO));
    SiegeSignal::inviteSignal.Dispatch();
    if (model_.inviteRedState == 1) SiegeSignal::inviteRedSignal.Dispatch();
}

void SiegeManager::offlineInviate(const PB::S_Siege_OfflineInviate_0x926& message) {
    // The message replaces both lists rather than adding to them, so a repeated sync does not
    // duplicate invites.
    inviteCountryList.clear();
    inviteGuildList.clear();
    model_.inviteRedState = message.InviateRed();
    // Each parsed text goes to the front of its list, so the last one in the message ends up
    // first. Texts that do not parse are skipped without stopping the rest.
    for (const std::string& text : message.inviate) {
        const auto parsed = OfflineInvite::Parse(text);
        if (!parsed) continue;
        auto inviteVO = std::make_shared<SiegeInviteVO>();
        inviteVO->name = parsed->name;
        inviteVO->uid = parsed->siegeId;
        const SiegeId id = SiegeId::Of(parsed->siegeId);
        inviteVO->city_id = static_cast<int>(id.cityId);
        inviteVO->city_uid = static_cast<int>(id.cityNumber);
        inviteVO->parseInfo(parsed->info);
        AddInvite(parsed->type, std::move(inviteVO));
    }
    if (model_.inviteRedState == 1) SiegeSignal::inviteRedSignal.Dispatch();
}

void SiegeManager::checkInviateRes(const PB::S_Siege_CheckInviateRes_0x932& message) {
    if (message.result != 0) return ShowResult(Reply::CheckInvite, message.result);
    // Without user data the level counts as 0, so any positive opening level refuses. A level 10
    // player facing an opening level of 15 gets message kLevelTooLow and neither the window nor
    // the request.
    const int level = userData ? userData->Account.level : 0;
    if (ports.menuOpenLevel && level < ports.menuOpenLevel(kSiegeMenu)) return ShowSysmsg(kLevelTooLow);
    if (ports.openMenu) ports.openMenu(kSiegeMenu);
    on_CS_SiegeEnter(message.uid);
}

// Results 1 and 2 become the red state directly. Result 0 clears it only when the mirrored stamina
// reaches kStaminaStep; below that the earlier red state stays. Any other result changes only
// timeState.
void SiegeManager::checkRes(const PB::S_Siege_CheckRes_0x931& message) {
    model_.timeState = static_cast<int>(message.result);
    SiegeCityVO& city = model_.cityVO;
    if (message.result == 2)
        city.redState = 2;
    else if (message.result == 1)
        city.redState = 1;
    else if (message.result == 0 && city.stamina >= static_cast<int>(SiegeCityVO::kStaminaStep))
        city.redState = 0;
}

void SiegeManager::changeInform(const PB::S_Siege_ChangeInform_0x928& message) {
    // Type 1 with position data brings a complete city and is handled like a fresh entry. Type 1
    // without that data falls through and is treated as a notice, like the other types.
    if (message.type == 1 && message.posInfo) {
        model_.CloseSiegePanel();
        Core::Debugger::Log("清除清除清除");
        model_.parseSiegeInfoService(*message.posInfo, siegeConfig_);
        SiegeSignal::enterSignal.Dispatch();
        return;
    }
    SpecialTipVO& tip = model_.tipVO;
    model_.cityVO.type = static_cast<int>(message.type);
    tip.resourceNum = static_cast<int>(message.resourceNum()) * model_.sourceMuti;
    tip.faction = static_cast<int>(message.faction());
    tip.robNum = static_cast<int>(message.robNum()) * model_.sourceMuti;
    tip.time = message.time();
    tip.name = message.name();
    // The notice names the city by its packed id; the number goes into the tip and the city id
    // finds its config row.
    const SiegeId id = SiegeId::Of(message.siegeId());
    tip.uid = id.cityNumber;
    tip.config = SiegeModel::RowOf(siegeConfig_, id.cityId);
    model_.cityVO.isRedSiege = false;
    SiegeSignal::ChangeInformSignal.Dispatch(static_cast<int>(message.type));
    SiegeSignal::hideBubbleSignal.Dispatch();
}

void SiegeManager::newReport(const PB::S_Siege_NewReport_0x929& message) {
    if (!message.replay) return;
    Battle::CommonReplayVO report = Battle::CommonReplayVO::ParsePkt(*message.replay);
    // The report's side is the index of its list, and it is read before the report is moved. New
    // reports go to the front.
    auto& list = model_.ReportVOs[static_cast<std::size_t>(report.side)];
    list.insert(list.begin(), std::move(report));
    model_.replayState = 1;
    ReplayListChange.Dispatch();
    SiegeSignal::replaySignal.Dispatch();
}

void SiegeManager::reports(const PB::S_Siege_Reports_0x930& message) {
    // The lists are prepared anew before filling, as this message carries the whole history and
    // newReport only adds to it.
    model_.ParseVO();
    // Walks the replays backwards so the last one sent comes first. For one side, A, B, C is
    // stored as C, B, A, and a later D from newReport gives D, C, B, A.
    for (auto it = message.replays.rbegin(); it != message.replays.rend(); ++it) {
        Battle::CommonReplayVO report = Battle::CommonReplayVO::ParsePkt(*it);
        model_.ReportVOs[static_cast<std::size_t>(report.side)].push_back(std::move(report));
    }
    model_.replayState = static_cast<int>(message.newflag());
    ReplayListChange.Dispatch();
    SiegeSignal::replaySignal.Dispatch();
}

void SiegeManager::leaveRes(const PB::S_Siege_LeaveRes_0x927& message) {
    // A refused leave changes nothing and shows no message.
    if (message.result == 0) model_.CloseSiegePanel();
}

void SiegeManager::extr(const PB::S_Siege_extr_0x934& message) {
    // Applies to amounts computed after this message; values already scaled and stored are not
    // recalculated.
    model_.sourceMuti = static_cast<int>(message.muti);
}

void SiegeManager::collectRes(const PB::S_Siege_CollectRes_0x935& message) {
    if (message.res != 0) {
        Core::Debugger::Log("失败");
        return;
    }
    SiegeCityVO& city = model_.cityVO;
    const CollectedItem item = CollectedItem::Of(message.item);
    city.itemId = item.itemId;
    city.itemCount = item.count;
    const std::uint32_t own = OwnId();
    // Collecting restarts the holding time of the player's own plots, which is derived from the
    // city's config row; without a row the times stay. Empty entries in the plot list are skipped.
    if (city.config)
        for (const SiegePlot& plot : city.siegeList)
            if (plot && plot->player_id == own)
                plot->lave_time = static_cast<std::uint32_t>(HoldingSeconds(*city.config));
    SiegeSignal::collectSignal.Dispatch();
}

void SiegeManager::red(const PB::S_Siege_Red_0x936& message) {
    // Only the value 1 opens the red city; every other value closes it.
    model_.siege_red_open = message.red == 1;
    SiegeSignal::siegeRedChange.Dispatch();
}

void SiegeManager::intoRedRes(const PB::S_Siege_IntoRedRes_0x937& message) {
    if (message.result != 0) return;
    model_.CloseSiegePanel();
    if (message.info) model_.parseSiegeInfoService(*message.info, siegeConfig_);
    // Marks the city as the red one, which the ordinary enter and search replies clear. Occupation
    // is kept apart in occupyRedState, so occupyState still describes the normal siege.
    model_.cityVO.isRedSiege = true;
    model_.cityVO.stamina = static_cast<int>(message.stamina);
    model_.occupyRedState = message.isoccupy;
    SiegeSignal::enterSignal.Dispatch();
}

// ---- signals ----

void SiegeManager::OpenActivity(int, int menuId, bool) {
    // Reacts only to the siege's own menu, and only while the port reports it unlocked. The
    // activity id and the open flag are not consulted, so opening and closing are treated alike.
    if (menuId != kSiegeMenu || !ports.isMenuOpen || !ports.isMenuOpen(kSiegeMenu)) return;
    if (model_.isSiegeOpen && ports.closeMenu) ports.closeMenu(kSiegeMenu);
    // Clears the member lists through the model's pointers; the lists themselves stay in place, so
    // those pointers remain valid.
    for (auto& [type, list] : model_.inviteDic)
        if (list) list->clear();
}

// Links that carry no siege id are ignored and leave the chat open. For a siege link the chat
// closes at once, while the siege window waits for the server's answer in checkInviateRes.
void SiegeManager::OnChatContentClick(const ChatLinkArgs& args) {
    const auto siegeId = SiegeIdOfChatLink(args);
    if (!siegeId) return;
    if (ports.closeMenu) ports.closeMenu(kChatMenu);
    on_CS_SiegeCheckInviate(*siegeId);
}

} // namespace Vek::Module::NationWar
