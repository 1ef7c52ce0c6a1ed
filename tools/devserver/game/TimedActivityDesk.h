#pragma once
// The development game server's timed activities, one state per user: the activity list
// it pushes after a login and answers on request, the claims of reward cells, the gift
// and invite codes, the hero poll, the free hero, the phone binding, the account
// authentication and the questionnaire, and the turntable counts of the day update.
// Thread-safe.

#include "proto/S_WonderActivity_Data_0x939.h"
#include "proto/S_WonderActivity_FestivalGetRes_0x949.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TimedActivityDesk {
public:
    // The demo activities as the content's "new_server_activity" rows know them.
    static constexpr std::uint32_t kLevelRush = 645, kGiftCodeAct = 660, kInviteAct = 670, kLimitGift = 680,
                                   kSevenDay = 18, kTreasureBox = 690, kPollAct = 700, kRecruitAct = 710,
                                   kBigGift = 720, kCashBag = 730, kCashRecharge = 740, kMonthCard = 750,
                                   kGroupBuy = 760, kTurntable = 770, kRefineBox = 780, kFestival = 790,
                                   kOrderBuy = 800, kLimitShop = 810, kFirstFight = 820, kBindPhone = 830,
                                   kAuthenticate = 840, kContact = 850, kAddCharge = 860, kRegress = 870,
                                   kQuestionnaire = 880, kVipGift = 890, kWarmUp = 900;
    // The code the demo's text message carries to every phone.
    static constexpr const char* kPhoneCode = "123456";
    // Refines one player may make on a box.
    static constexpr std::uint32_t kRefineLimit = 5;
    // How often one player may buy each pack of the bag.
    static constexpr std::uint32_t kBagLimit = 3;
    // The gift code that redeems, and the one that is already used.
    static constexpr const char* kGoodGiftCode = "VEK2026";
    static constexpr const char* kUsedGiftCode = "USED";
    static constexpr std::size_t kTurntableEntry = 21;
    static constexpr std::uint32_t kDemoTurns = 2, kDemoGoldTurns = 1;
    // The returning player's points, and how long the VIP gift still runs after a listing.
    static constexpr std::uint32_t kRegressPoints = 200, kVipGiftSeconds = 2 * 86400 + 3600;

    // The activity list (pushed after the login and answered to 0x940).
    Reply List(const std::string& user, std::uint32_t now);
    std::vector<Reply> GetAward(const std::string& user, const Bytes& body, std::uint32_t now);
    // Buys a treasure box once (type 0 with the box's key) or a quantity of a group-buy
    // good (the quantity as type), or makes festival exchanges (type 0 with their count)
    // up to each row's limit; other exchanges lack their costs.
    std::vector<Reply> FestivalGet(const std::string& user, const Bytes& body);
    // A pack paid with real money: the reservation (low byte 0) checks the limit and any
    // payment under way; the repeat (low byte 1) marks the payment and, as the store's
    // notice would, counts the purchase and pushes the new purchase counts.
    std::vector<Reply> Buy(const std::string& user, const Bytes& body);
    std::vector<Reply> CheckBuy(const std::string& user, const Bytes& body);
    // The player has seen an activity: it is no longer listed as new (no reply).
    void CleanNew(const std::string& user, const Bytes& body);
    std::vector<Reply> SingleInfo(const std::string& user, const Bytes& body, std::uint32_t now);
    std::vector<Reply> CodeInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> CodeUse(const std::string& user, const Bytes& body);
    std::vector<Reply> GiftCode(const std::string& user, const Bytes& body);
    std::vector<Reply> PollInfo(const std::string& user);
    std::vector<Reply> PollVote(const std::string& user, const Bytes& body);
    std::vector<Reply> GetHero(const Bytes& body);
    std::vector<Reply> SendPhoneCode(const Bytes& body);
    // A number bound with the demo's code earns the binding activity's reward: its cell is
    // taken and the activity pushed again.
    std::vector<Reply> BindPhone(const std::string& user, const Bytes& body, std::uint32_t now);
    std::vector<Reply> Authenticate(const Bytes& body);
    std::vector<Reply> Questionnaire(const Bytes& body);
    // A spin of one or ten turns: the slot drawn follows the turns made; the rewards are the
    // slot's goods. The turn counts are pushed after the login (0x951).
    std::vector<Reply> TurntableStart(const std::string& user, const Bytes& body);
    Reply TurntableInfo(const std::string& user);
    // The refine box: its state, a refine that lights the next good (answered with the new
    // state), and the take of the lit goods that starts the next box's cool-down.
    std::vector<Reply> RefineInfo(const std::string& user);
    std::vector<Reply> Refine(const std::string& user);
    std::vector<Reply> RefineTake(const std::string& user);
    // The ordered purchase: the goods chosen for each pack (0x955: each product as
    // idx × 1000 followed by its pool rows), and a choice for one pack (0x954), made once,
    // of as many rows of the pack's pool as it has slots.
    std::vector<Reply> OrderItems(const std::string& user);
    std::vector<Reply> Order(const std::string& user, const Bytes& body);
    // Writes the turntable counts into the day update's list.
    void FillDailyData(std::vector<std::uint64_t>& data) const;

private:
    struct Activity {
        std::uint32_t id = 0, state = 0, day = 0;
        bool red = false, isNew = false;
        std::vector<std::uint32_t> progress,
            cells; // server cell codes: 0 not reached, 1 claimed, 2 claimable
        // Group buys: the server's buyers above the discount in percent, one per cell.
        std::vector<std::uint32_t> groupBuy;
    };
    struct State {
        bool seeded = false;
        std::vector<Activity> activities;
        std::vector<std::string> usedCodes;
        std::vector<std::uint32_t> poll{120, 80, 45};
        bool voted = false;
        std::uint32_t vote = 0;
        std::uint32_t turns = kDemoTurns, goldTurns = kDemoGoldTurns;
        // The refine box: refines made, lit goods (bit k + 1 for good k, bit 0 opened), boxes left.
        std::uint32_t refines = 1, activated = 0b10, boxes = 2;
        // The ordered purchase's chosen pool rows, by the pack's product idx.
        std::map<std::uint32_t, std::vector<std::uint32_t>> orders;
    };
    State& Of(const std::string& user);
    Reply RefineState(const State& state) const;
    std::vector<Reply> Exchange(Activity& activity, Core::PB::S_WonderActivity_FestivalGetRes_0x949 reply,
                                std::uint32_t count);
    std::vector<Reply> GroupBuy(Activity& activity, Core::PB::S_WonderActivity_FestivalGetRes_0x949 reply);
    Core::PB::S_WonderActivity_Data_0x939 Record(const Activity& activity, std::uint32_t now) const;

    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
