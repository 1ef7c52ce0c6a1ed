/*
 * Sends the side requests of the timed activities and stores or announces their replies: codes,
 * polls, hero claims, phone binding, account authentication, the refine box, the turntable,
 * ordered purchases and sharing. Every request returns without sending when there is no packet
 * manager, so views get no answer in that case. Reply handlers write the model's fields first and
 * dispatch a signal of OpenActSignal afterwards, so listeners read current state. Refusals are
 * looked up in small tables of result code and system message. An accepted order asks for the
 * stored order items again, and that second reply fills the lists.
 */
#include "activities/timed/OpenActModel.h"

#include "activities/timed/OpenActResults.h"
#include "activities/timed/OpenActSignal.h"
#include "core/Debugger.h"
#include "net/PacketManager.h"
#include "proto/C_ActPoll_Info_0x96D.h"
#include "proto/C_ActPoll_Vote_0x96E.h"
#include "proto/C_FineTreasure_Info_0xA50.h"
#include "proto/C_FineTreasure_Refine_0xA51.h"
#include "proto/C_FineTreasure_Take_0xA52.h"
#include "proto/C_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/C_Player_BindPhoneNumber_0x1055.h"
#include "proto/C_Player_GiftCode_0x2C.h"
#include "proto/C_Player_SendPhoneCode_0x1054.h"
#include "proto/C_WonderActivity_CheckShare_0x946.h"
#include "proto/C_WonderActivity_CodeInfo_0x93A.h"
#include "proto/C_WonderActivity_CodeUse_0x93B.h"
#include "proto/C_WonderActivity_GetHero_0x945.h"
#include "proto/C_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/C_WonderActivity_OrderItems_0x955.h"
#include "proto/C_WonderActivity_Order_0x954.h"
#include "proto/C_WonderActivity_ShareSuccess_0x948.h"
#include "proto/C_WonderActivity_TurntableStart_0x950.h"
#include "proto/S_ActPoll_Info_0x96D.h"
#include "proto/S_ActPoll_Vote_0x96E.h"
#include "proto/S_FineTreasure_Info_0xA50.h"
#include "proto/S_FineTreasure_Refine_0xA51.h"
#include "proto/S_FineTreasure_Take_0xA52.h"
#include "proto/S_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/S_Player_BindPhoneNumber_0x1055.h"
#include "proto/S_Player_GiftCode_0x2C.h"
#include "proto/S_Player_SendPhoneCode_0x1054.h"
#include "proto/S_WonderActivity_CheckShareRes_0x946.h"
#include "proto/S_WonderActivity_CodeInfo_0x93A.h"
#include "proto/S_WonderActivity_CodeUse_0x93B.h"
#include "proto/S_WonderActivity_GetHeroRes_0x945.h"
#include "proto/S_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/S_WonderActivity_OrderItems_0x955.h"
#include "proto/S_WonderActivity_OrderRes_0x954.h"
#include "proto/S_WonderActivity_TurntableInfoRes_0x951.h"
#include "proto/S_WonderActivity_TurntableRes_0x950.h"

#include <string>
#include <string_view>

namespace Vek::Module::Activity {
namespace {

namespace PB = Core::PB;

// In these tables a result that is not listed finds no row, so a handler without its own fallback
// stays silent for it.
constexpr ResultMessage kInviteMessages[] = {{1, 2070}, {2, 2071}, {3, 2073}};
constexpr ResultMessage kGiftCodeMessages[] = {{1, 171}, {2, 172}, {3, 173}};
constexpr ResultMessage kPhoneCodeMessages[] = {{1, 2540}, {2, 2546}, {3, 2542}};
constexpr ResultMessage kBindMessages[] = {{1, 2540}, {2, 2541}, {3, 2544}, {4, 2542}};
// Result 0 has a row here, unlike in the other tables, so a successful authentication also shows a
// message and its handler needs no success branch.
constexpr ResultMessage kAuthMessages[] = {{0, 3}, {1, 2560}, {2, 604}, {3, 2561}};
constexpr ResultMessage kHeroMessages[] = {{1, 603}, {2, 607}};
constexpr ResultMessage kTurntableMessages[] = {{1, 1}, {2, 631}, {3, 23}, {4, 1000}};
constexpr ResultMessage kOrderMessages[] = {{1, 2400}, {2, 2401}};
// Gift codes from this result on name their own message argument (result - 100).
constexpr std::uint32_t kGiftCodeArgued = 101;
constexpr int kGiftCodeArguedMessage = 632, kPhoneCodeFallback = 2545, kPhoneBound = 2543;
constexpr int kRefineFailedMessage = 1, kShareRefusedMessage = 608;
// Not a refusal with a message: the order reply with this result carries a region, which OnOrder
// stores.
constexpr std::uint32_t kOrderRegion = 3;
// The pass-day list's turntable entry: gold turns high, total turns low.
constexpr std::size_t kTurntablePassDayEntry = 21;

// The refine box's refusals, logged in the server's own words.
struct RefusalLog {
    std::uint32_t result;
    const char* text;
};
constexpr RefusalLog kRefineRefusals[] = {
    {1, "1元宝不足"}, {2, "2次数已达上限"}, {3, "3已领取"}, {4, "4活动未开启"}};
constexpr RefusalLog kTakeRefusals[] = {{1, "1已领取"}, {2, "2活动未开启"}};

// The array length N is deduced from the table, so a row can be added without changing a count. A
// listed result logs its own text and returns; another logs the reply name and number, for example
// "FineTreasure take result 9".
template <std::size_t N>
void LogRefusal(const RefusalLog (&table)[N], std::uint32_t result, std::string_view reply) {
    for (const RefusalLog& row : table)
        if (row.result == result) return Core::Debugger::Log(row.text);
    Core::Debugger::Log(std::string(reply) + " result " + std::to_string(result));
}

} // namespace

// Goes out without a Wait entry, unlike most requests here; the answer reaches OnCodeInfo, which
// stores the code and signals it.
void OpenActModel::SendCodeInfo(int type) {
    if (!packetManager) return;
    PB::C_WonderActivity_CodeInfo_0x93A request;
    request.type = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Exec();
}

void OpenActModel::SendCodeUse(int type, const std::string& code) {
    if (!packetManager) return;
    PB::C_WonderActivity_CodeUse_0x93B request;
    request.type = static_cast<std::uint32_t>(type);
    request.code = code;
    packetManager->Session().Proto(request).Wait({0x93B}).Exec();
}

// The code is passed on unchanged, with no trimming or format check here; OnGiftCode shows the
// rewards or the reason for a refusal.
void OpenActModel::on_CS_PlayerGiftCode(const std::string& exchCode) {
    if (!packetManager) return;
    PB::C_Player_GiftCode_0x2C request;
    request.code = exchCode;
    packetManager->Session().Proto(request).Wait({0x2C}).Exec();
}

void OpenActModel::SendPollInfo() {
    if (packetManager) packetManager->Session().Empty<PB::C_ActPoll_Info_0x96D>().Wait({0x96D}).Exec();
}

// The index is the candidate's zero-based position in pollPoint. Nothing is counted locally at
// this point; the tally changes when OnPollVote receives the accepted vote.
void OpenActModel::SendPollVote(int index) {
    if (!packetManager) return;
    PB::C_ActPoll_Vote_0x96E request;
    request.index = static_cast<std::uint32_t>(index);
    packetManager->Session().Proto(request).Wait({0x96E}).Exec();
}

// The id is a plain hero id without the recruit-card offset, which OnGetHero adds when it shows
// the reward.
void OpenActModel::wonderActivityGetHero(int id) {
    if (!packetManager) return;
    PB::C_WonderActivity_GetHero_0x945 request;
    request.hid = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x945}).Exec();
}

void OpenActModel::SendPhoneCode(const std::string& phoneNumber) {
    if (!packetManager) return;
    PB::C_Player_SendPhoneCode_0x1054 request;
    request.phoneNumber = phoneNumber;
    packetManager->Session().Proto(request).Wait({0x1054}).Exec();
}

void OpenActModel::BindPhoneNumber(const std::string& phoneNumber, const std::string& phoneCode) {
    if (!packetManager) return;
    PB::C_Player_BindPhoneNumber_0x1055 request;
    request.phoneNumber = phoneNumber;
    request.phoneCode = phoneCode;
    packetManager->Session().Proto(request).Wait({0x1055}).Exec();
}

// True means only that the request was sent; whether the server accepted the token arrives later
// through OnAuthenticate. The token is checked before the packet manager, so a missing token is
// logged even when nothing could be sent anyway.
bool OpenActModel::AuthenticatePubAccount(const std::string& accessToken) {
    // The server requires the token; without one the claim could only fail remotely.
    if (accessToken.empty()) {
        Core::Debugger::LogError("AuthenticatePubAccount: the platform has no access token, nothing is sent");
        return false;
    }
    if (!packetManager) return false;
    PB::C_Player_AuthenticatePubAccount_0x1057 request;
    request.accessToken = accessToken;
    packetManager->Session().Proto(request).Wait({0x1057}).Exec();
    return true;
}

void OpenActModel::GetQuestionnaireReward_0x1072(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_WonderActivity_GetQuestionnaireReward_0x1072 request;
    request.uid = uid;
    packetManager->Session().Proto(request).Wait({0x1072}).Exec();
}

// ---- side replies ----

void OpenActModel::OnCodeInfo(const PB::S_WonderActivity_CodeInfo_0x93A& message) {
    // A reply without a code stores an empty string, so inviteCode then holds a value and differs
    // from the state before any reply.
    inviteCode = message.code.value_or(std::string());
    OpenActSignal::codeSignal.Dispatch(*inviteCode);
}

// Returns a reference, so the empty fallback must be static to outlive the call. The text behind
// the reference changes with the next OnCodeInfo; copy it if it has to stay the same.
const std::string& OpenActModel::InviteCode() const {
    static const std::string kNone;
    return inviteCode ? *inviteCode : kNone;
}

void OpenActModel::OnCodeUse(const PB::S_WonderActivity_CodeUse_0x93B& message) {
    if (message.result == 0) {
        ports.showItems(message.items, {}, {}, nullptr);
    } else if (const ResultMessage* row = Find(kInviteMessages, message.result)) {
        Message(row->message);
    }
}

// Results from 101 up are turned into an argument: 105 shows message 632 with "5". Results 1 to 3
// use the table, and 4 to 100 show nothing.
void OpenActModel::OnGiftCode(const PB::S_Player_GiftCode_0x2C& message) {
    if (message.result == 0) {
        ports.showItems(message.items, {}, {}, nullptr);
    } else if (message.result >= kGiftCodeArgued) {
        Message(kGiftCodeArguedMessage, {std::to_string(message.result - 100)});
    } else if (const ResultMessage* row = Find(kGiftCodeMessages, message.result)) {
        Message(row->message);
    }
}

// Replaces the whole poll state. A missing vote clears voteHero, so an earlier vote does not
// linger. The presence of a result, not its value, selects step 2, so a result of 0 still counts
// as one. The signal's 0 tells listeners that the poll was loaded, where OnPollVote sends 1.
void OpenActModel::OnPollInfo(const PB::S_ActPoll_Info_0x96D& message) {
    pollPoint = message.count;
    voteHero = message.votedSpecified() ? std::optional<std::uint32_t>(message.voted()) : std::nullopt;
    if (message.resultSpecified()) {
        pollStep = 2;
        updateGradeHero = static_cast<int>(message.result());
    } else {
        pollStep = 1;
    }
    OpenActSignal::pollHeroSignal.Dispatch(0);
}

// Relies on OnPollInfo having filled pollPoint: while that list is empty every index is out of
// range and the vote is ignored. The reply's count is added to the tally, not put in its place: 40
// points and a count of 3 give 43.
void OpenActModel::OnPollVote(const PB::S_ActPoll_Vote_0x96E& message) {
    if (message.result != 0) return;
    // A candidate the list does not hold is the server's mistake: count nothing for it.
    if (message.index >= pollPoint.size()) {
        Core::Debugger::LogError("OpenActModel: a vote for candidate " + std::to_string(message.index) +
                                 " outside the poll's " + std::to_string(pollPoint.size()) + " is ignored");
        return;
    }
    voteHero = message.index;
    pollPoint[message.index] += message.count;
    pollReward = message.items;
    OpenActSignal::pollHeroSignal.Dispatch(1);
}

void OpenActModel::OnGetHero(const PB::S_WonderActivity_GetHeroRes_0x945& message) {
    if (message.result == 0) {
        // Builds a packed item word: the card id in the low 16 bits and a 1 from bit 16 up. Hero
        // 25 gives 17025 | 65536 = 82561. The card id must stay below 65536, or it would run into
        // the upper bits.
        const std::uint64_t card = (message.hid + kRecruitCardOffset) | (std::uint64_t(1) << 16);
        ports.showItems({card}, {}, {}, nullptr);
    } else if (const ResultMessage* row = Find(kHeroMessages, message.result)) {
        Message(row->message);
    }
}

// Dispatches 0 on success, while OnBindPhone dispatches 1 on the same signal, so listeners can
// tell the two steps apart. An unlisted result is logged and still shows a fallback message, so
// the player always gets an answer.
void OpenActModel::OnPhoneCode(const PB::S_Player_SendPhoneCode_0x1054& message) {
    if (message.result == 0) {
        OpenActSignal::BindPhoneNumberSignal.Dispatch(0);
    } else if (const ResultMessage* row = Find(kPhoneCodeMessages, message.result)) {
        Message(row->message);
    } else {
        Core::Debugger::LogError("SendPhoneCode Error, ErrorCode: " + std::to_string(message.result));
        Message(kPhoneCodeFallback);
    }
}

void OpenActModel::OnBindPhone(const PB::S_Player_BindPhoneNumber_0x1055& message) {
    if (message.result == 0) {
        // The number is stored before the signal goes out, so a listener that reads the bound
        // number gets the new one. A reply without a number stores an empty string.
        ports.storePhoneNumber(message.phoneNumber.value_or(std::string()));
        Message(kPhoneBound);
        OpenActSignal::BindPhoneNumberSignal.Dispatch(1);
    } else if (const ResultMessage* row = Find(kBindMessages, message.result)) {
        Message(row->message);
    }
}

void OpenActModel::OnAuthenticate(const PB::S_Player_AuthenticatePubAccount_0x1057& message) {
    if (const ResultMessage* row = Find(kAuthMessages, message.result)) Message(row->message);
    // Dispatched for success and failure alike; listeners must check the result they are given.
    OpenActSignal::AuthenticatePubAccountSignal.Dispatch(static_cast<int>(message.result));
}

// ---- refine box, turntable, ordered purchases, sharing ----

void OpenActModel::Send_FineTreasure_Info_0xA50() {
    if (packetManager) packetManager->Session().Empty<PB::C_FineTreasure_Info_0xA50>().Wait({0xA50}).Exec();
}

void OpenActModel::Send_FineTreasure_Refine_0xA51() {
    if (packetManager) packetManager->Session().Empty<PB::C_FineTreasure_Refine_0xA51>().Wait({0xA51}).Exec();
}

void OpenActModel::SendC_FineTreasure_Take_0xA52() {
    if (packetManager) packetManager->Session().Empty<PB::C_FineTreasure_Take_0xA52>().Wait({0xA52}).Exec();
}

void OpenActModel::on_CS_TurntableStart(int times) {
    if (!packetManager) return;
    PB::C_WonderActivity_TurntableStart_0x950 request;
    request.trunTimes = static_cast<std::uint32_t>(times);
    packetManager->Session().Proto(request).Wait({0x950}).Exec();
}

// The caller packs uid from the activity id and the order index: activity 300 and index 2 give 300
// | (2 << 16) = 131372. The ids are sent in the order given, and an empty list is sent as it is.
void OpenActModel::On_CS_Send_OrderRes(std::uint32_t uid, const std::vector<int>& itemIds) {
    if (!packetManager) return;
    PB::C_WonderActivity_Order_0x954 request;
    request.uid = uid;
    for (int id : itemIds) request.orderId.push_back(static_cast<std::uint32_t>(id));
    packetManager->Session().Proto(request).Wait({0x954}).Exec();
}

void OpenActModel::On_CS_Send_OrderItems(std::uint32_t actId) {
    if (!packetManager) return;
    PB::C_WonderActivity_OrderItems_0x955 request;
    request.uid = actId;
    packetManager->Session().Proto(request).Wait({0x955}).Exec();
}

void OpenActModel::CheckShare(int id) {
    if (!packetManager) return;
    PB::C_WonderActivity_CheckShare_0x946 request;
    request.sid = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x946}).Exec();
}

// Reports a completed share without waiting for a reply; it changes nothing in the model.
void OpenActModel::actShareSuccess(std::uint32_t id) {
    if (!packetManager) return;
    PB::C_WonderActivity_ShareSuccess_0x948 request;
    request.sid = id;
    packetManager->Session().Proto(request).Exec();
}

void OpenActModel::SetRFBSaveInt(int value) { ports.saveInt(RefineBoxSaveKey, value); }

int OpenActModel::GetRFBSaveInt() const { return ports.loadInt(RefineBoxSaveKey); }

void OpenActModel::OnFineTreasureInfo(const PB::S_FineTreasure_Info_0xA50& message) {
    // The list must be emptied first, because the loop below appends and a second info reply would
    // otherwise double the items.
    refineBox_.items.clear();
    refineBox_.count = message.count;
    refineBox_.boxCount = message.boxes;
    refineBox_.rbTime = message.cooldown;
    // The cool-down is a length, so its arrival time is kept beside it: 300 seconds received at
    // server time 1000 end at 1300. Both fields must be updated together.
    refineBox_.rbTimeStamp = ports.serverNow();
    // Bit 0 belongs to the box itself, which is why item bits start at 1. An activated word of 5
    // (binary 101) means the box and item 2 are taken and item 1 is not.
    refineBox_.isBoxGet = (message.activated & 1u) != 0;
    // Bit n of the activated word marks item n (counted from 1) as taken.
    for (std::size_t n = 1; n <= message.items.size(); ++n)
        refineBox_.items.push_back({message.items[n - 1], ((message.activated >> (n % 32)) & 1u) != 0});
    OpenActSignal::RefineBoxSignal.Dispatch();
}

// A success leaves the stored box untouched here. Refusals are logged, and only result 1 also
// shows the player a message.
void OpenActModel::OnFineTreasureRefine(const PB::S_FineTreasure_Refine_0xA51& message) {
    if (message.result == 0) return;
    LogRefusal(kRefineRefusals, message.result, "FineTreasure refine");
    if (message.result == 1) Message(kRefineFailedMessage);
}

void OpenActModel::OnFineTreasureTake(const PB::S_FineTreasure_Take_0xA52& message) {
    if (message.result != 0) {
        LogRefusal(kTakeRefusals, message.result, "FineTreasure take");
        return;
    }
    // Optional fields that are absent become 0, so an old cool-down or box count does not survive
    // a successful take. The refine count and the items' taken flags stay as the last info reply
    // set them.
    refineBox_.rbTime = message.cooldownSpecified() ? message.cooldown() : 0;
    refineBox_.boxCount = message.boxesSpecified() ? message.boxes() : 0;
    refineBox_.isBoxGet = true;
    refineBox_.rbTimeStamp = ports.serverNow();
    OpenActSignal::RefineBoxTakeSignal.Dispatch(message.items);
}

void OpenActModel::OnTurntable(const PB::S_WonderActivity_TurntableRes_0x950& message) {
    if (message.result != 0) {
        // A refused spin dispatches its own signal and leaves turnTable_ as it was, so the last
        // spin's slot and rewards remain readable.
        OpenActSignal::turnTableClickSignal.Dispatch();
        if (const ResultMessage* row = Find(kTurntableMessages, message.result)) Message(row->message);
        return;
    }
    // The count word: total turns in bits 0-15, gold turns in 16-23, the slot hit in 24-31.
    turnTable_.id = static_cast<int>(message.count >> 24);
    // The mask is needed because the slot sits above the gold turns: 0x03020005 gives slot 3, 2
    // gold turns and 5 total turns.
    turnTable_.goldTurnNum = static_cast<int>((message.count >> 16) & 0xFFu);
    turnTable_.totalTurnNum = static_cast<int>(message.count & 0xFFFFu);
    turnTable_.items = message.items;
    turnTable_.inst = message.inst;
    turnTable_.heroes = message.hero;
    OpenActSignal::turnTableSignal.Dispatch();
}

void OpenActModel::OnTurntableInfo(const PB::S_WonderActivity_TurntableInfoRes_0x951& message) {
    // This reply names no slot, so the position returns to 1. Its count word uses the whole upper
    // half for gold turns: 0x00020005 gives 2 gold and 5 total. The rewards of the last spin are
    // kept, and no signal is sent.
    turnTable_.id = 1;
    turnTable_.goldTurnNum = static_cast<int>(message.count >> 16);
    turnTable_.totalTurnNum = static_cast<int>(message.count & 0xFFFFu);
}

void OpenActModel::passDay(const std::vector<std::uint64_t>& values) {
    // Entry 21 exists only in a list of at least 22 values; a shorter one leaves the turn counts
    // unchanged.
    if (values.size() <= kTurntablePassDayEntry) return;
    const std::uint64_t turns = values[kTurntablePassDayEntry];
    turnTable_.goldTurnNum = static_cast<int>(turns >> 16);
    turnTable_.totalTurnNum = static_cast<int>(turns & 0xFFFFu);
}

void OpenActModel::OnOrder(const PB::S_WonderActivity_OrderRes_0x954& message) {
    if (message.result == 0) {
        // Depends on orderActId naming the activity the order was sent for. The lists are not
        // changed here; OnOrderItems rebuilds them from the server's answer.
        On_CS_Send_OrderItems(orderActId);
    } else if (message.result == kOrderRegion) {
        openDayIndex = static_cast<int>(message.region);
    } else if (const ResultMessage* row = Find(kOrderMessages, message.result)) {
        Message(row->message);
    }
}

void OpenActModel::OnOrderItems(const PB::S_WonderActivity_OrderItems_0x955& message) {
    if (message.result == 0) {
        // Only the item lists are emptied; the keys stay, because the loop below looks entries up
        // and never creates them. Clearing first keeps repeated replies from adding the same items
        // twice.
        for (auto& [topup, order] : orderBuyDic) order.itemIds.clear();
        // A value above 1000 names the top-up (value / 1000) the following items belong to.
        int key = 0;
        for (std::uint32_t value : message.orderIds) {
            // The stream mixes headers and items: 5000, 12, 7 puts 12 and 7 under key 5. Items
            // must therefore be 1000 or less. An item before the first header is looked up under
            // key 0, and one without an entry is logged and dropped.
            if (value > 1000) {
                key = static_cast<int>(value / 1000);
                continue;
            }
            const auto entry = orderBuyDic.find(key);
            if (entry == orderBuyDic.end())
                Core::Debugger::LogError("no container dic key " + std::to_string(key));
            else
                entry->second.itemIds.push_back(static_cast<int>(value));
        }
    }
    // Sent after a failed reply too; the lists then still hold their earlier items.
    OpenActSignal::orderBuyItemInfoSignal.Dispatch();
}

// A refusal shows one message whatever the result and keeps the previous shareId; only an accepted
// check replaces it.
void OpenActModel::OnCheckShare(const PB::S_WonderActivity_CheckShareRes_0x946& message) {
    if (message.result != 0) {
        Message(kShareRefusedMessage);
        return;
    }
    shareId = message.sid;
}

} // namespace Vek::Module::Activity
