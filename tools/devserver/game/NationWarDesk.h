#pragma once
// The development game server's nation war over the demo world's eight cities (the ids
// of the world window's map): Wei's capital 1, Shu's 5 and Wu's 8, the border city 2 at
// war beside Wei's capital (Wei players against its NPC defenders), barbarians in city 4,
// two lords. The information request is answered by the status word, the player's
// record (in the capital of the lord's faction), the cities and the lords.
//
// The thousand-people war: the status word pushed after the game is ready (by default
// its Apply stage, no union target, the capitals and the server groups' names), the
// morale of the three countries, and per account the war group it was placed in after
// applying and the mark of today's cheer; the day update resets the cheer and carries
// the account's application word.
//
// The march: the desk keeps each lord's city and death. A move goes to a neighbour of the
// lord's city, is refused while dead or while the city is at war; an arrival in the war
// city brings its fights (the lord's own against the NPC defenders among them); a match
// is answered at once and turned into a type-13 battle against the defenders' legion,
// whose end takes the city for the lord's country or beats the lord. The war city is the
// only one at war: its fall ends the war, won for the lord's country. Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class NationWarDesk {
public:
    static constexpr std::uint32_t kCities = 12;
    static constexpr std::uint32_t kCapitals[3] = {1, 5, 8};
    static constexpr std::uint32_t kWarCity = 2;
    static constexpr std::uint32_t kOpened = 2;
    static constexpr std::uint32_t kFood = 120, kHonor = 340, kFreeCalls = 0x285;
    // Apply stage (1 << 5), no union target (3 << 3), no war state.
    static constexpr std::uint32_t kDefaultStatus = (1u << 5) | (3u << 3);
    static constexpr const char* kServerGroups = "S1,S2|S3|S4";
    static constexpr std::uint32_t kAppliedGroup = 2, kCheerMorale = 10, kGenerals = 5;
    // Five rubies.
    static constexpr std::uint64_t kCheerReward = 23ull | (5ull << 16);
    static constexpr std::size_t kDailyEntry = 31;
    static constexpr std::uint32_t kAlreadyApplied = 2, kAlreadyCheered = 1;
    // News kinds pushed on arriving in the war city: a taken city, an envoy's arrival.
    static constexpr std::uint32_t kTakenCityNews = 13, kEnvoyNews = 10;
    static constexpr std::uint32_t kLegionBattle = 13, kGuardLegion = 1001, kGuardLevel = 30,
                                   kBarAttackCd = 60;
    // Food: the demo's unit of one purchase and the gold of the first, second and every
    // later purchase (the constants 320 and 321 of the demo content); a refusal (1) when
    // the gold is short.
    static constexpr std::uint32_t kFoodUnit = 50, kFoodPrices[] = {10, 20, 40}, kGoldShort = 1;
    static constexpr std::uint32_t kMostFoodPurchases = 10000;
    // Move replies: Success, isReviving, Battle, CantMove.
    static constexpr std::uint32_t kMoved = 0, kReviving = 1, kAtWar = 2, kCantMove = 3;
    // The lord of Wu walks the road between Jianye and Changsha, one end to the other each
    // time the player moves: the marches of other lords the map replays.
    static constexpr std::uint32_t kMarchingLord = 91002, kMarchFrom = 8, kMarchTo = 7;
    static constexpr std::uint32_t kKingStay = 100;
    // The lord of Shu who attacks the player arriving in the war city.
    static constexpr std::uint32_t kAttackingLord = 91001;

    explicit NationWarDesk(BattleDesk& battles) : battles_(battles) {}

    // Status, information, cities and lords for the asking lord.
    std::vector<Reply> Info(const std::string& user, const Role& role);
    // The city words as the cities message carries them (five a city), with the head
    // counts as the lords' moves have left them.
    std::vector<std::uint32_t> CityWords() const;

    // The status word with the capitals and the server names.
    Reply Status() const;
    // The morale and the account's application word (0x837).
    Reply Morale(const std::string& user);
    // Applies the account (0x834): 0, or 2 once applied.
    Reply Apply(const std::string& user);
    // Cheers (0x835): 0 with the morale and the reward once a day, 1 after that.
    Reply Cheer(const std::string& user, std::uint32_t faction);
    // The generals of the asked tab (0x836), best first.
    Reply GeneralRank(const Bytes& body) const;
    // The day update: today's cheer is forgotten; word 31 is the application word.
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // The lord's actions (0x811 to 0x81C): each answers its reply, for the lord's faction.
    // An accepted move also takes the lord out of his city's head count into the other's,
    // and pushes both cities' counts (0x803); the first one also finds the barbarian king
    // arrived in Xiangyang, where he stays kKingStay seconds (0x80E, event 0). Each one sets
    // Wu's cart, waiting in Jianye, off and stops it again in turn (0x80D).
    std::vector<Reply> Move(const std::string& user, const Bytes& body);
    std::vector<Reply> Arrive(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Rush(const std::string& user, const Bytes& body);
    std::vector<Reply> Retreat(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Revive(const std::string& user);
    std::vector<Reply> ResetCondition();
    std::vector<Reply> BarAttack(const std::string& user, const Bytes& body);
    // Whole purchases of food for gold from the item book; the food change follows.
    std::vector<Reply> BuyFood(const std::string& user, const Bytes& body, ItemBook& items);
    // The gold of `purchases` more purchases after `bought`.
    static std::uint64_t FoodPrice(std::uint32_t bought, std::uint32_t purchases);
    // A strategy card: accepted with its new use count and cool-down until it is used up
    // (refusal 2); card 0 is no card (refusal 2 too).
    static constexpr std::uint32_t kCardMostUses = 3, kCardCooldown = 30, kCardUsedUp = 2;
    std::vector<Reply> UseCard(const std::string& user, const Bytes& body);
    // A published call: accepted, then listed to the country (0x804) for its time.
    static constexpr std::uint32_t kCallSeconds = 120, kCallCooldown = 60;
    std::vector<Reply> PublishCall(const std::string& user, const Role& role, const Bytes& body);
    // An answered call takes the lord to its city; in the war city he meets what an
    // arrival there brings.
    std::vector<Reply> AcceptCall(const std::string& user, const Role& role, const Bytes& body);
    // The match reply and the battle against the defenders, of the guards' level.
    std::vector<Reply> Match(const std::string& user);
    // A match's one reported end: won, the city's last defenders fall and it passes to the
    // lord's country (0x802), which ends the war with its win (0x842); lost, the lord is
    // down and hears of his defeat (0x840).
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    static bool Neighbours(std::uint32_t a, std::uint32_t b);

    // Pushed on demand: the lord's defeat in the war city by Shu's lord (the lord is down
    // from then on), and the war's end.
    Reply Defeat(const std::string& user);
    static Reply WarOver(bool win);

    // For the tests: the lord's city (0 before the first information) and death.
    std::uint32_t CityOf(const std::string& user) const;
    std::uint32_t FoodOf(const std::string& user) const;
    void SetDead(const std::string& user, bool dead);
    // For the tests: the next answers end the war (0x842) before the cities arrive.
    void EndBeforeCities(bool end);
    int InfoRequests() const;
    // For the tests: from now on the information lists a fellow lord's call on the war city.
    static constexpr const char* kFellowCaller = "Zhang Wen";
    static constexpr std::uint32_t kFellowCallerRank = 30;
    void ListFellowCall(bool listed);
    // For the tests: from now on the lord comes to his matches with one hero of his, nearly
    // beaten in the fights before (the defenders beat him).
    static constexpr std::uint32_t kWornHero = 101;
    void ComeWorn(bool worn);
    // For the tests: the status word pushed from now on.
    void SetStatus(std::uint32_t word);
    std::uint32_t ApplicationWord(const std::string& user) const;

private:
    struct Account {
        std::uint32_t warGroup = 0;
        std::uint32_t cheerMark = 0;
        std::uint32_t city = 0, faction = 0;
        bool dead = false;
        // The numbers of the matches fought and not yet reported.
        std::set<std::uint32_t> matches;
        std::uint32_t food = kFood, foodBuys = 0;
        // Uses of each strategy card.
        std::map<std::uint32_t, std::uint32_t> cardUses;
    };
    // The defeat board of the lord beaten by Shu's lord in the war city.
    static Reply DefeatBoard();
    // The war city's fights, news and duel report.
    static std::vector<Reply> WarCityPushes(const Role& role);
    // A demo city's Wei, Shu and Wu head counts, as the moves have left them; the caller
    // holds the lock.
    std::array<std::uint32_t, 3>& HeadsOf(std::uint32_t city);
    // The player counts of these cities, as the counts message carries them (four a city).
    Reply PlayerNums(std::initializer_list<std::uint32_t> cities);
    std::uint32_t WordOf(const Account& account) const {
        return account.warGroup | (account.cheerMark << 16);
    }

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::uint32_t status_ = kDefaultStatus;
    std::array<std::uint32_t, 3> morale_{120, 95, 140};
    std::map<std::string, Account> accounts_;
    std::map<std::uint32_t, std::array<std::uint32_t, 3>> heads_;
    std::uint32_t marchingLordCity_ = kMarchFrom;
    bool kingArrived_ = false;
    // Wu's cart does the other of what it did at the start (walks instead of waiting).
    bool wuCartToggled_ = false;
    int infoRequests_ = 0;
    bool endBeforeCities_ = false;
    bool fellowCall_ = false;
    bool worn_ = false;
};

} // namespace Vek::DevServer
