#pragma once
// The development game server's hero book: each user's heroes start as the demo
// list has them and are sent with the squad counters at every login. A step-up moves
// the hero one step on with its slots closed, a growth request opens the slot, a bond
// request binds or frees a member, an avatar request shows or takes off an avatar and
// a legend activation consumes the heroes handed in; each confirmed change is followed
// by the hero-change message that carries it. Unknown heroes and refused opcodes
// answer result 0 and change nothing. Thread-safe.

#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class AccessoryDesk;
class ItemBook;

class HeroGrowthDesk {
public:
    // Free heritages and the crystals of the demo lord at login.
    static constexpr std::uint32_t kHeritageTimes = 3, kHeritageCrystals = 40;

    void Refuse(int opcode, bool refused = true);
    // Where the hero list reads each hero's accessories, so that enhancements and
    // tempering outlive the login; without it every login carries the demo records.
    AccessoryDesk* accessories = nullptr;

    // The hero list and the squad counters.
    std::vector<Reply> LoginReplies(const std::string& user);
    std::vector<Reply> Upstep(const std::string& user, const Bytes& body);
    std::vector<Reply> Growup(const std::string& user, const Bytes& body);
    std::vector<Reply> LightYoke(const std::string& user, const Bytes& body);
    // Lights a star of the hero's training module; the sixth moves it to the next module.
    std::vector<Reply> RedHeroEvolve(const std::string& user, const Bytes& body);
    // A red hero's growth: the next star (type 0) or the rest of the module (type 1), each
    // star worth a gift point; past the last module it answers 6.
    std::vector<Reply> RedHeroGrow(const std::string& user, const Bytes& body);
    // A gift level bought with a free point (type 0), or as many as the points and the
    // gift's levels allow (type 1); no free point answers 5.
    std::vector<Reply> RedHeroGiftAssign(const std::string& user, const Bytes& body);
    // Every gift level back to free points.
    std::vector<Reply> RedHeroGiftReset(const std::string& user, const Bytes& body);
    // Releases an account spell not released yet.
    std::vector<Reply> RedHeroSpellRelease(const std::string& user, const Bytes& body);
    // The treasure requests: a material put into the last
    // treasure, a treasure chosen for the next floor or forged, a level or rune step,
    // a recast swapping with the hero that holds the other treasure.
    std::vector<Reply> PreciousPut(const std::string& user, const Bytes& body);
    std::vector<Reply> PreciousForge(const std::string& user, const Bytes& body);
    std::vector<Reply> PreciousUpgrade(const std::string& user, const Bytes& body);
    std::vector<Reply> PreciousRecast(const std::string& user, const Bytes& body);
    // Shows (1) or takes off (0) avatar 1 to 64; the shown word goes with the next hero list.
    std::vector<Reply> AvatarActivate(const std::string& user, const Bytes& body);
    // Activates an owned hero's legend, consuming the owned heroes handed in as cards.
    std::vector<Reply> LegendActive(const std::string& user, const Bytes& body);
    // Rebirth of a grown hero outside the formation: its steps and growth slots are taken
    // back and refunded as tickets into `items`; the hero change and the item change come
    // before the reply, which lists the refund and the hero. A fighting hero answers 3.
    std::vector<Reply> Revive(const std::string& user, const Bytes& body, ItemBook& items);
    // A heritage: the base hero takes the derived hero's row and keeps its growth; a free
    // heritage is used first (type 0), else the crystals pay (type 1, result 8 without
    // one). The reply carries the counters left.
    std::vector<Reply> Inherit(const std::string& user, const Bytes& body);

private:
    struct Hero {
        std::uint32_t id = 0, state = 0, step = 0, grow = 0;
        // The main hero's uid | bond id << 16 when bound, else 0.
        std::uint32_t yokeMaster = 0;
        std::vector<std::uint32_t> preciousIds;
        std::uint32_t preciousLevel = 0;
        std::uint32_t train = 0;
        // The forge materials put into the last treasure (bit per position).
        std::uint32_t preciousState = 0;
        DemoLegend legend;
        // Growth module | stars lit << 16, free gift points << 16 | all gift points, and
        // the gift levels by gift position (from 1).
        std::uint32_t redGrow = 0, giftPoint = 0;
        std::map<std::uint32_t, std::uint32_t> giftLevels;
    };
    using Book = std::map<std::uint32_t, Hero>; // by hero uid
    Book& Of(const std::string& user);
    bool Refused(int opcode) const { return refused_.contains(opcode); }

    std::mutex mutex_;
    std::map<std::string, Book> books_;
    std::map<std::string, std::uint64_t> shownAvatars_;
    struct Heritage {
        std::uint32_t freeTimes = kHeritageTimes, crystals = kHeritageCrystals;
    };
    std::map<std::string, Heritage> heritages_;
    // The released account spells by user.
    std::map<std::string, std::set<std::uint32_t>> releasedSpells_;
    std::set<int> refused_;
};

} // namespace Vek::DevServer
