/*
 * Answers requests about a user's heroes (growth, bonds, red hero stars and gifts, treasures,
 * avatars, legend, revival, inheritance) from an in-memory book per user. A handler decodes the
 * body first and sends nothing if that fails; under mutex_ it finds the hero through Of, tests the
 * conditions and the refused opcodes, changes the hero and replies, often with a hero change
 * beside the reply. Login is built from the same book, so it shows what earlier requests changed.
 * Many fields are packed words that several methods read and write, so their layouts must agree.
 * Treasures need an order of calls: take one, fill its slots, forge it, then upgrade it.
 */
#include "tools/devserver/game/HeroGrowthDesk.h"

#include "proto/C_Hero_AvatarActivate_0x122.h"
#include "proto/C_Hero_Growup_0x124.h"
#include "proto/C_Hero_LightYoke_0x12B.h"
#include "proto/C_Hero_Revive_0x12C.h"
#include "proto/C_Hero_Upstep_0x125.h"
#include "proto/C_Legend_Active_0x511.h"
#include "proto/C_Precious_Forge_0x991.h"
#include "proto/C_Precious_Put_0x990.h"
#include "proto/C_Precious_Recast_0x993.h"
#include "proto/C_Precious_Upgrade_0x992.h"
#include "proto/C_RedHero_Evolve_0x240.h"
#include "proto/C_RedHero_GiftAssign_0x242.h"
#include "proto/C_RedHero_GiftReset_0x243.h"
#include "proto/C_RedHero_Gow_0x241.h"
#include "proto/C_RedHero_SpellRelease_0x245.h"
#include "proto/C_Squad_Inherit_0x12D.h"
#include "proto/Codec.h"
#include "proto/S_Hero_AvatarActivate_0x122.h"
#include "proto/S_Hero_Change_0x121.h"
#include "proto/S_Hero_Growup_0x124.h"
#include "proto/S_Hero_Info_0x120.h"
#include "proto/S_Hero_LightYoke_0x12B.h"
#include "proto/S_Hero_Revive_0x12C.h"
#include "proto/S_Hero_Upstep_0x125.h"
#include "proto/S_Legend_Active_0x511.h"
#include "proto/S_Precious_ForgeRes_0x991.h"
#include "proto/S_Precious_PutRes_0x990.h"
#include "proto/S_Precious_RecastRes_0x993.h"
#include "proto/S_Precious_UpgradeRes_0x992.h"
#include "proto/S_RedHero_Evolve_0x240.h"
#include "proto/S_RedHero_GiftAsign_0x242.h"
#include "proto/S_RedHero_GiftReset_0x243.h"
#include "proto/S_RedHero_Gow_0x241.h"
#include "proto/S_RedHero_SpellRelease_0x245.h"
#include "proto/S_Squad_Info_0x12E.h"
#include "proto/S_Squad_Inherit_0x12D.h"
#include "tools/devserver/game/AccessoryDesk.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <bit>

namespace Vek::DevServer {

namespace {
namespace PB = Core::PB;
// kSlots bounds both the growth positions and the treasure slots, which run from 0 to 5. kAvatars
// equals the number of bits in the 64-bit avatar word.
constexpr std::uint32_t kSuccess = 1, kRefused = 0, kSlots = 6, kUpdate = 0, kRemove = 2, kAvatars = 64;
// Bond words: operation bits 0-3 (1 on, 2 off), member kind bits 4-15 (0 hero), bond id high half.
constexpr std::uint32_t kPutOn = 1, kTakeOff = 2, kHeroMember = 0;

// A hero-change entry updating one hero.
PB::HeroChange& Update(PB::S_Hero_Change_0x121& change, std::uint32_t uid) {
    // The returned reference points into change.heros, so a caller finishes with it before adding
    // another entry.
    PB::HeroChange& entry = change.heros.emplace_back();
    entry.type = kUpdate;
    entry.uid = uid;
    return entry;
}
} // namespace

// A refusal counts for all users, since only the opcode is kept. Handlers answer it like a request
// whose conditions fail, so the client cannot tell the two apart.
void HeroGrowthDesk::Refuse(int opcode, bool refused) {
    std::lock_guard lock(mutex_);
    if (refused)
        refused_.insert(opcode);
    else
        refused_.erase(opcode);
}

// The caller must hold mutex_. The demo heroes are copied in once, when the user's book is made; a
// hero removed later is not brought back by another call.
HeroGrowthDesk::Book& HeroGrowthDesk::Of(const std::string& user) {
    auto [at, made] = books_.try_emplace(user);
    // The braces fill Hero by position, so a member inserted or moved in that type needs the same
    // change here.
    if (made)
        for (const DemoHero& demo : DemoHeroList())
            at->second[demo.uid] = {demo.id, demo.state,       demo.stepLevel,     demo.growLevel,
                                    0,       demo.preciousIds, demo.preciousLevel, demo.train,
                                    0,       demo.legend};
    return at->second;
}

std::vector<Reply> HeroGrowthDesk::LoginReplies(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Hero_Info_0x120 info;
    // The book stores a bond on the member, while the login message lists it on the main hero, so
    // a first pass turns the relation round. A member 7 with yokeMaster 0x00030005 puts 0x00030007
    // into the list of hero 5: the bond id stays in the high half and the low half changes from
    // the main's uid to the member's. The pass must be complete before heroes are written, as a
    // main may come before its members.
    std::map<std::uint32_t, std::vector<std::uint32_t>> slaves; // main uid -> bond words
    for (const auto& [uid, hero] : Of(user))
        if (hero.yokeMaster != 0)
            slaves[hero.yokeMaster & 0xFFFFu].push_back((hero.yokeMaster & ~0xFFFFu) | uid);
    for (const auto& [uid, hero] : Of(user)) {
        PB::HeroData& data = info.heros.emplace_back();
        data.id = hero.id;
        data.uid = uid;
        data.state = hero.state;
        data.stepLevel = hero.step;
        data.growLevel = hero.grow;
        // A hero without members gets an empty list, which the lookup creates.
        data.yokeSlave = slaves[uid];
        data.preciousId = hero.preciousIds;
        // Optional fields are set only when they differ from zero, so a missing field stands for
        // zero at login.
        if (hero.preciousLevel != 0) data.preciousLevel(hero.preciousLevel);
        if (hero.preciousState != 0) data.preciousState(hero.preciousState);
        if (hero.train != 0) data.train(hero.train);
        data.legendLvl = hero.legend.level;
        data.legendStep = hero.legend.step;
        if (hero.legend.quest != 0) data.legendQuest(hero.legend.quest);
        if (hero.legend.quench != 0) data.legendQuench(hero.legend.quench);
        if (hero.legend.elements != 0) data.LegendRefine(hero.legend.elements);
        if (hero.redGrow != 0) data.grow(hero.redGrow);
        if (hero.giftPoint != 0) data.giftPoint(hero.giftPoint);
        // Three bits per gift level, 21 gifts to a word.
        for (const auto& [position, level] : hero.giftLevels) {
            // Positions count from 1. Position 23 falls in word 1 at shift 3, so level 2 adds 2 <<
            // 3 = 16 there. The 21 gifts take 63 bits, so no gift is split between two words.
            // Position 0 would wrap round, which is why a gift assignment refuses it.
            const std::size_t word = (position - 1) / 21, shift = (position - 1) % 21 * 3;
            // Grows the list to the word needed; words skipped on the way are zero, meaning gifts
            // at level 0.
            if (data.giftState.size() <= word) data.giftState.resize(word + 1);
            data.giftState[word] |= std::uint64_t{level} << shift;
        }
        // Without an accessory desk attached, the hero shows its demo records instead.
        data.accessories = accessories ? accessories->HeroData(user, uid)
                                       : AccessoryDesk::ToData(AccessoryDesk::DemoRecords(uid));
    }
    info.avatar = shownAvatars_[user];
    PB::S_Squad_Info_0x12E squad;
    // A user seen for the first time gets a default Heritage here, the same record that Inherit
    // draws on.
    const Heritage& heritage = heritages_[user];
    squad.inheritCnt = heritage.freeTimes;
    squad.crystal(heritage.crystals);
    return {Reply::Of(info), Reply::Of(squad)};
}

std::vector<Reply> HeroGrowthDesk::Upstep(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_Upstep_0x125>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_Hero_Upstep_0x125 reply;
    reply.uid = request->uid;
    reply.type = request->type;
    reply.result = kRefused;
    const auto hero = book.find(request->uid);
    // The reply already carries uid, type and kRefused, so it can leave as it stands for an
    // unknown hero or a refused opcode.
    if (hero == book.end() || Refused(0x125)) return {Reply::Of(reply)};
    ++hero->second.step;
    // The growth bits belong to the step just left, so the new step begins with all slots empty.
    hero->second.grow = 0;
    reply.result = kSuccess;
    reply.stepLevel = hero->second.step;
    reply.growLevel = hero->second.grow;
    PB::S_Hero_Change_0x121 change;
    PB::HeroChange& entry = Update(change, request->uid);
    entry.stepLevel(hero->second.step);
    entry.growLevel(hero->second.grow);
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::Growup(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_Growup_0x124>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_Hero_Growup_0x124 reply;
    reply.uid = request->uid;
    reply.result = kRefused;
    const auto hero = book.find(request->uid);
    // The bound on pos also keeps the shift below within the six slot bits.
    if (hero == book.end() || request->pos >= kSlots || Refused(0x124)) return {Reply::Of(reply)};
    // Each slot is one bit: filling positions 0 and 2 gives 1, then 5. Filling a slot again
    // succeeds and changes nothing.
    hero->second.grow |= 1u << request->pos;
    reply.result = kSuccess;
    PB::S_Hero_Change_0x121 change;
    Update(change, request->uid).growLevel(hero->second.grow);
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::LightYoke(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_LightYoke_0x12B>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_Hero_LightYoke_0x12B reply;
    reply.heroUidA = request->heroUidA;
    reply.UidB = request->uidB;
    reply.yokeId = request->yokeId;
    reply.result = kRefused;
    // A yokeId of 0x00070001 reads as operation 1 (put on), kind 0 (hero) and bond 7.
    const std::uint32_t operation = request->yokeId & 0xFu, kind = (request->yokeId >> 4) & 0xFFFu;
    // Replaces the operation and kind by the main hero's uid: bond 7 with hero 5 becomes
    // 0x00070005. Login reads this layout back, so a uid must fit in 16 bits.
    const std::uint32_t bondWord = (request->yokeId & ~0xFFFFu) | request->heroUidA;
    // uidB is looked up only for hero bonds; for other kinds it need not be a hero of the book.
    const bool known =
        book.contains(request->heroUidA) && (kind != kHeroMember || book.contains(request->uidB));
    if (!known || Refused(0x12B) || (operation != kPutOn && operation != kTakeOff)) return {Reply::Of(reply)};
    reply.result = kSuccess;
    if (kind != kHeroMember) return {Reply::Of(reply)}; // equipment bonds follow the worn items
    // The test above proved that uidB is in the book, so the lookup cannot create a hero.
    Hero& member = book[request->uidB];
    PB::S_Hero_Change_0x121 change;
    PB::HeroChange& entry = Update(change, request->uidB);
    if (operation == kPutOn) {
        // A hero keeps one bond word, so putting on a second bond replaces the first.
        member.yokeMaster = bondWord;
        entry.yokeMaster(bondWord);
    } else {
        // The change for a bond taken off carries the member's state and no yokeMaster word.
        member.yokeMaster = 0;
        entry.state(member.state);
    }
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::RedHeroEvolve(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHero_Evolve_0x240>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_RedHero_Evolve_0x240 reply;
    reply.uid = request->uid;
    reply.res = kRefused;
    const auto hero = book.find(request->uid);
    constexpr std::uint32_t kStars = 6, kAllStars = (1u << kStars) - 1, kLastModule = 4;
    // The low four bits of train hold the current module and the bits above them its lit stars. A
    // train of 0 counts as module 1, so a hero that has not begun can light its first star; 0
    // stays for a hero not found.
    const std::uint32_t state = hero == book.end() ? 0 : std::max(hero->second.train & 0xFu, 1u);
    // The position names the module in its low four bits and the star above them.
    const std::uint32_t module = request->pos & 0xFu, star = request->pos >> 4;
    // Only a star of the current module can be lit, so modules are completed in order. The star
    // bound keeps the shift in the six star bits.
    if (hero == book.end() || module != state || star >= kStars || state > kLastModule || Refused(0x240))
        return {Reply::Of(reply)};
    std::uint32_t stars = (hero->second.train >> 4) | 1u << star;
    std::uint32_t next = state;
    // The sixth star opens the next module with no stars: train 0x1F1 with position 0x51 gives
    // stars 63 and becomes 2. The last module has no successor and keeps its stars, ending at
    // 0x3F4. Lighting a lit star again changes nothing.
    if (stars == kAllStars && state < kLastModule) {
        ++next;
        stars = 0;
    }
    hero->second.train = stars << 4 | next;
    reply.res = kSuccess;
    // The reply returns the whole new train word in pos, not the position asked for.
    reply.pos = hero->second.train;
    PB::S_Hero_Change_0x121 change;
    Update(change, request->uid).train(hero->second.train);
    return {Reply::Of(reply), Reply::Of(change)};
}

namespace {
// The demo's growth line: three modules of seven stars; its gifts have two levels each.
constexpr std::uint32_t kGrowModules = 3, kGrowStars = 7, kGiftLevels = 2, kNoGrowStar = 6, kNoPoint = 5;
constexpr std::uint32_t kSpells = 4, kReleased = 2;

// A gift point word has the unspent points in its high half and all points earned in its low half:
// 3 left of 8 is 0x00030008.
std::uint32_t FreePoints(std::uint32_t word) { return word >> 16; }
std::uint32_t AllPoints(std::uint32_t word) { return word & 0xFFFFu; }
std::uint32_t Points(std::uint32_t free, std::uint32_t all) { return free << 16 | all; }
} // namespace

// Lights stars on the growth line and grants one gift point per star. The new words travel in the
// reply itself, so no hero change is sent.
std::vector<Reply> HeroGrowthDesk::RedHeroGrow(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHero_Gow_0x241>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_RedHero_Gow_0x241 reply;
    reply.uid = request->uid;
    reply.res = kRefused;
    // The word carries the hero uid × 4 + the type.
    const auto hero = Of(user).find(request->uid >> 2);
    // The growth line opens at evolution module 4, that is after the three modules before it are
    // complete. Both calls of Of give the same book, so comparing with its end is valid.
    if (hero == Of(user).end() || (hero->second.train & 0xFu) <= 3 || Refused(0x241))
        return {Reply::Of(reply)};
    Hero& red = hero->second;
    // The low half is the module and the high half its stars; a word of 0 reads as module 1 with
    // no stars.
    std::uint32_t module = std::max(red.redGrow & 0xFFFFu, 1u), stars = red.redGrow >> 16;
    // Completing module 3 leaves module 4 in the word, which marks the line as finished.
    if (module > kGrowModules) {
        reply.res = kNoGrowStar;
        return {Reply::Of(reply)};
    }
    // Type 1 lights all stars left in the module, other types one. With two stars lit in module 1,
    // type 1 lights 5, which moves the word from 0x00020001 to 2 and adds 5 points to both halves.
    const std::uint32_t lit = (request->uid & 3u) == 1 ? kGrowStars - stars : 1;
    stars += lit;
    if (stars >= kGrowStars) {
        ++module;
        stars = 0;
    }
    red.redGrow = stars << 16 | module;
    red.giftPoint = Points(FreePoints(red.giftPoint) + lit, AllPoints(red.giftPoint) + lit);
    reply.res = kSuccess;
    reply.point = red.giftPoint;
    reply.growState = red.redGrow;
    return {Reply::Of(reply)};
}

// Spends free points on one gift. Type 1 buys up to the gift's full level, other types one level.
std::vector<Reply> HeroGrowthDesk::RedHeroGiftAssign(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHero_GiftAssign_0x242>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_RedHero_GiftAsign_0x242 reply;
    reply.uid = request->uid;
    reply.typ = request->typ;
    reply.res = kRefused;
    const auto hero = Of(user).find(request->uid);
    if (hero == Of(user).end() || request->pos == 0 || Refused(0x242)) return {Reply::Of(reply)};
    Hero& red = hero->second;
    // A gift without an entry starts at level 0. The reference goes into the map, so raising level
    // below stores the result.
    std::uint32_t& level = red.giftLevels[request->pos];
    std::uint32_t free = FreePoints(red.giftPoint);
    const std::uint32_t wanted = request->typ == 1 ? kGiftLevels - std::min(level, kGiftLevels) : 1;
    // The purchase is cut to the free points and to the levels left: type 1 on a new gift with one
    // free point wants 2 and buys 1. A full gift buys 0 and so gets kNoPoint, just as a hero
    // without points does.
    const std::uint32_t bought = std::min({wanted, free, kGiftLevels - std::min(level, kGiftLevels)});
    if (bought == 0) {
        reply.res = kNoPoint;
        return {Reply::Of(reply)};
    }
    level += bought;
    free -= bought;
    // Only the free half goes down. The earned half must stay, since a reset restores the free
    // points from it.
    red.giftPoint = Points(free, AllPoints(red.giftPoint));
    reply.res = kSuccess;
    // The position sits in the low half and the new level in the high half: position 3 at level 2
    // is 0x00020003.
    reply.posLvl = {request->pos | level << 16};
    reply.giftPoint = red.giftPoint;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroGrowthDesk::RedHeroGiftReset(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHero_GiftReset_0x243>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_RedHero_GiftReset_0x243 reply;
    reply.uid = request->uid;
    reply.res = kRefused;
    const auto hero = Of(user).find(request->uid);
    if (hero == Of(user).end() || Refused(0x243)) return {Reply::Of(reply)};
    hero->second.giftLevels.clear();
    // All earned points become free again: 0x00030008 turns into 0x00080008. Clearing the levels
    // goes with it, or the points would count twice.
    hero->second.giftPoint = Points(AllPoints(hero->second.giftPoint), AllPoints(hero->second.giftPoint));
    reply.res = kSuccess;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroGrowthDesk::RedHeroSpellRelease(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHero_SpellRelease_0x245>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_RedHero_SpellRelease_0x245 reply;
    reply.spell = request->id;
    reply.result = kRefused;
    // The insertion comes last, so an id out of range or a refused opcode is not recorded as
    // released. It fails for a spell released before, which makes a second release a refusal.
    // Releases are kept per user, not per hero.
    if (request->id == 0 || request->id > kSpells || Refused(0x245) ||
        !releasedSpells_[user].insert(request->id).second)
        return {Reply::Of(reply)};
    reply.result = kSuccess;
    // On success the state goes above the id: spell 3 is answered as 0x203. A refusal keeps the
    // bare id.
    reply.spell = kReleased << 8 | request->id;
    return {Reply::Of(reply)};
}

// --- treasures --------------------------------------------------------------------------
// A treasure is named hero uid << 16 | treasure id. The demo tables give every treasure
// five levels and twelve runes, rune r wanting level min(5, 1 + (r - 1) / 3).

namespace {
// Treasure replies use 0 for success and 1 for refusal, the reverse of kSuccess and kRefused.
// kFullForge is the six slot bits all set.
constexpr std::uint32_t kPreciousDone = 0, kPreciousRefused = 1, kFullForge = 63, kTreasureLevels = 5,
                        kTreasureRunes = 12;

// Runes 1 to 3 want level 1, runes 4 to 6 level 2 and runes 10 to 12 level 4. Runes count from 1;
// 0 would wrap round in the subtraction.
std::uint32_t RuneLevel(std::uint32_t rune) { return std::min(kTreasureLevels, 1 + (rune - 1) / 3); }

// The hero's treasure fields as a hero change carries them.
void PutTreasure(PB::S_Hero_Change_0x121& change, std::uint32_t uid, const std::vector<std::uint32_t>& ids,
                 std::uint32_t level, std::uint32_t state) {
    // Zeros are written too, unlike at login, so the client learns of slots that forging has
    // emptied.
    PB::HeroChange& entry = Update(change, uid);
    entry.preciousId = ids;
    entry.preciousLevel(level);
    entry.preciousState(state);
}
} // namespace

std::vector<Reply> HeroGrowthDesk::PreciousPut(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_Put_0x990>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_Precious_PutRes_0x990 reply;
    reply.result = kPreciousRefused;
    const auto hero = Of(user).find(request->id >> 16);
    const std::uint32_t pid = request->id & 0xFFFFu;
    // Only the newest treasure, the last in the list, can be worked on, because the hero has a
    // single slot word and a single level word for it.
    if (hero == Of(user).end() || hero->second.preciousIds.empty() ||
        hero->second.preciousIds.back() != pid || request->pos >= kSlots || Refused(0x990))
        return {Reply::Of(reply)};
    Hero& held = hero->second;
    // One bit per slot; with positions 0 to 5 all filled the word is 63, which forging asks for.
    held.preciousState |= 1u << request->pos;
    reply.result = kPreciousDone;
    reply.state(held.preciousState);
    reply.id(request->id);
    PB::S_Hero_Change_0x121 change;
    PutTreasure(change, hero->first, held.preciousIds, held.preciousLevel, held.preciousState);
    return {Reply::Of(reply), Reply::Of(change)};
}

// Type 0 takes up a new treasure, other types forge the newest one. The high half of preciousLevel
// tells the stages apart: 0 is held but not forged, 1 and above is forged.
std::vector<Reply> HeroGrowthDesk::PreciousForge(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_Forge_0x991>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_Precious_ForgeRes_0x991 reply;
    reply.result = kPreciousRefused;
    const auto hero = Of(user).find(request->id >> 16);
    const std::uint32_t pid = request->id & 0xFFFFu;
    if (hero == Of(user).end() || Refused(0x991)) return {Reply::Of(reply)};
    Hero& held = hero->second;
    const bool chosen =
        std::find(held.preciousIds.begin(), held.preciousIds.end(), pid) != held.preciousIds.end();
    // A hero without treasures passes too, so the first one can be taken.
    const bool lastForged = held.preciousIds.empty() || (held.preciousLevel >> 16) > 0;
    if (request->type == 0) {
        // A new floor's treasure: the last one must be forged, this one not held yet.
        if (chosen || !lastForged) return {Reply::Of(reply)};
        held.preciousIds.push_back(pid);
        held.preciousLevel = 0;
    } else {
        // Forging wants the newest treasure, all six slots filled and no forging before; otherwise
        // a second forging would throw away the levels and runes gained since.
        if (held.preciousIds.empty() || held.preciousIds.back() != pid || held.preciousState != kFullForge ||
            (held.preciousLevel >> 16) > 0)
            return {Reply::Of(reply)};
        // A forged treasure starts at level 1 with no runes, 0x00010000.
        held.preciousLevel = 1u << 16;
    }
    // In both cases the slots start empty, for the new treasure or because forging used them up.
    held.preciousState = 0;
    reply.result = kPreciousDone;
    reply.id(request->id);
    reply.type(request->type);
    PB::S_Hero_Change_0x121 change;
    PutTreasure(change, hero->first, held.preciousIds, held.preciousLevel, held.preciousState);
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::PreciousUpgrade(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_Upgrade_0x992>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_Precious_UpgradeRes_0x992 reply;
    reply.result = kPreciousRefused;
    const auto hero = Of(user).find(request->id >> 16);
    const std::uint32_t pid = request->id & 0xFFFFu;
    if (hero == Of(user).end() || hero->second.preciousIds.empty() ||
        hero->second.preciousIds.back() != pid || Refused(0x992))
        return {Reply::Of(reply)};
    Hero& held = hero->second;
    // The level is in the high half and the number of the last rune in the low half; runes are
    // gained in order, so one number is enough.
    std::uint32_t level = held.preciousLevel >> 16, rune = held.preciousLevel & 0xFFFFu;
    const std::uint32_t next = rune + 1;
    switch (request->type) {
        case 0:
            // Type 0 raises the level. Level 0 means not forged yet, which this request cannot
            // skip.
            if (level == 0 || level >= kTreasureLevels) return {Reply::Of(reply)};
            ++level;
            break;
        case 1:
            // Type 1 adds a rune if the level allows it: at level 1 with three runes, the fourth
            // wants level 2 and is refused. An unforged treasure fails as well, since even rune 1
            // wants level 1.
            if (next > kTreasureRunes || level < RuneLevel(next)) return {Reply::Of(reply)};
            rune = next;
            break;
        case 2:
            if (level == 0 || next > kTreasureRunes) return {Reply::Of(reply)};
            // Type 2 adds the rune and lifts the level when needed: level 1 with three runes
            // becomes 0x00020004. The maximum keeps a level that is already higher.
            level = std::max(level, RuneLevel(next));
            rune = next;
            break;
        default:
            return {Reply::Of(reply)};
    }
    held.preciousLevel = level << 16 | rune;
    reply.result = kPreciousDone;
    reply.level(held.preciousLevel);
    reply.id(request->id);
    // A type 2 request is answered as type 0, as it can change the level too.
    reply.type(request->type == 1 ? 1u : 0u);
    PB::S_Hero_Change_0x121 change;
    PutTreasure(change, hero->first, held.preciousIds, held.preciousLevel, held.preciousState);
    return {Reply::Of(reply), Reply::Of(change)};
}

// Exchanges one treasure id for another. Only the ids move: each hero keeps its own level and slot
// words.
std::vector<Reply> HeroGrowthDesk::PreciousRecast(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_Recast_0x993>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_Precious_RecastRes_0x993 reply;
    reply.result = kPreciousRefused;
    const auto hero = book.find(request->id >> 16);
    const std::uint32_t given = request->id & 0xFFFFu, taken = request->otherid;
    if (hero == book.end() || Refused(0x993)) return {Reply::Of(reply)};
    auto& ids = hero->second.preciousIds;
    const auto mine = std::find(ids.begin(), ids.end(), given);
    // The hero must hold the treasure given and not yet the one taken, so its list gets no
    // duplicate.
    if (mine == ids.end() || std::find(ids.begin(), ids.end(), taken) != ids.end()) return {Reply::Of(reply)};
    // The hero that holds the treasure taken, which gets the one given up.
    std::uint32_t otherUid = 0;
    // The first other hero that holds the treasure swaps with this one. If none does, otherUid
    // stays 0 and the hero gets the treasure without a partner.
    for (auto& [uid, other] : book) {
        const auto theirs = std::find(other.preciousIds.begin(), other.preciousIds.end(), taken);
        if (uid == hero->first || theirs == other.preciousIds.end()) continue;
        *theirs = given;
        otherUid = uid;
        break;
    }
    *mine = taken;
    reply.result = kPreciousDone;
    // Hero 5 giving 2 for the 9 of hero 7 is answered with 0x00050009 and 0x00070002. Without a
    // partner the second word is the bare id given.
    reply.id = {hero->first << 16 | taken, otherUid << 16 | given};
    PB::S_Hero_Change_0x121 change;
    // Reports both heroes, or only the first when there was no partner.
    for (std::uint32_t uid : {hero->first, otherUid})
        if (uid != 0) {
            const Hero& changed = book[uid];
            PutTreasure(change, uid, changed.preciousIds, changed.preciousLevel, changed.preciousState);
        }
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::AvatarActivate(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_AvatarActivate_0x122>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    std::uint64_t& shown = shownAvatars_[user];
    PB::S_Hero_AvatarActivate_0x122 reply;
    reply.avatarId = request->avatarId;
    reply.activate = request->activate;
    // Ids 1 to 64 map to bits 0 to 63; the test must come before the shift, which is undefined
    // outside that range.
    const bool known = request->avatarId >= 1 && request->avatarId <= kAvatars;
    if (known && !Refused(0x122)) {
        // The 64-bit one matters, as ids above 32 would not fit a 32-bit shift. Avatar 3 is bit
        // value 4.
        const std::uint64_t bit = std::uint64_t{1} << (request->avatarId - 1);
        shown = request->activate != 0 ? shown | bit : shown & ~bit;
    }
    // An unknown id or a refused opcode is answered with the unchanged word, so the client sees
    // from it whether anything happened.
    reply.avatar = shown;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroGrowthDesk::LegendActive(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Legend_Active_0x511>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    PB::S_Legend_Active_0x511 reply;
    reply.uid = request->uid;
    reply.result = kRefused;
    // All cards are checked before one is erased, so a refusal costs no hero. A card must be in
    // the book and must not be the hero itself; an empty list passes.
    const bool cardsKnown =
        std::all_of(request->heroUids.begin(), request->heroUids.end(),
                    [&](std::uint32_t uid) { return uid != request->uid && book.contains(uid); });
    if (!book.contains(request->uid) || !cardsKnown || Refused(0x511)) return {Reply::Of(reply)};
    reply.result = kSuccess;
    PB::S_Hero_Change_0x121 change;
    for (const std::uint32_t uid : request->heroUids) {
        book.erase(uid);
        // Update marks the entry as an update, so the type is overwritten to tell the client that
        // the hero is gone.
        Update(change, uid).type = kRemove;
    }
    // Without cards there is nothing to report, and an empty hero change is not sent.
    if (change.heros.empty()) return {Reply::Of(reply)};
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HeroGrowthDesk::Revive(const std::string& user, const Bytes& body, ItemBook& items) {
    constexpr std::uint32_t kFighting = 1, kNotGrown = 0, kReborn = 1, kInFormation = 3, kRefundTicket = 504;
    const auto request = PB::DecodeAs<PB::C_Hero_Revive_0x12C>(body);
    if (!request) return {};
    PB::S_Hero_Revive_0x12C reply;
    reply.id = request->id;
    PB::S_Hero_Change_0x121 change;
    std::uint64_t refund = 0;
    {
        // The lock ends with this block, before the item book is called, so mutex_ is not held
        // during that call.
        std::lock_guard lock(mutex_);
        Book& book = Of(user);
        const auto hero = book.find(request->id);
        // Growth is the step plus the number of filled slots: step 3 with slots 0 and 2 filled
        // gives 5. A hero with 0 has nothing to refund.
        const std::uint32_t growth =
            hero == book.end()
                ? 0
                : hero->second.step + static_cast<std::uint32_t>(std::popcount(hero->second.grow));
        // The order decides the answer: a missing, ungrown or refused hero gets kNotGrown even
        // when it is fighting; kInFormation is left for a grown hero in the fight.
        reply.result = hero == book.end() || growth == 0 || Refused(0x12C) ? kNotGrown
                       : hero->second.state == kFighting                   ? kInFormation
                                                                           : kReborn;
        if (reply.result != kReborn) return {Reply::Of(reply)};
        hero->second.step = 0;
        hero->second.grow = 0;
        PB::HeroChange& entry = Update(change, request->id);
        entry.stepLevel(0);
        entry.growLevel(0);
        // The ticket id is in the low 16 bits and the amount above: growth 5 gives 5 << 16 | 504 =
        // 328184. It is worked out from growth taken before the reset.
        refund = kRefundTicket | static_cast<std::uint64_t>(growth) << 16;
    }
    reply.items.push_back(refund);
    reply.heroes.push_back(request->id);
    // The item book receives the refund together with the encoded hero change, and the revival
    // reply is put after all it returns.
    std::vector<Reply> replies = items.Receive(user, Reply::Of(change), {refund});
    replies.push_back(Reply::Of(reply));
    return replies;
}

std::vector<Reply> HeroGrowthDesk::Inherit(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kInherited = 1, kFailed = 0, kNoCrystal = 8, kPaidByCrystals = 1;
    const auto request = PB::DecodeAs<PB::C_Squad_Inherit_0x12D>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Book& book = Of(user);
    Heritage& heritage = heritages_[user];
    PB::S_Squad_Inherit_0x12D reply;
    reply.type = request->type;
    reply.uid = request->uid;
    reply.id = request->id;
    const auto hero = book.find(request->uid);
    // The type picks the purse: crystals for type 1, free times for others.
    const bool paid = request->type == kPaidByCrystals ? heritage.crystals > 0 : heritage.freeTimes > 0;
    // An unknown hero, an id of 0 or a refused opcode comes before the purse. kNoCrystal is also
    // the answer when the free times have run out.
    reply.result = hero == book.end() || request->id == 0 || Refused(0x12D) ? kFailed
                   : paid                                                   ? kInherited
                                                                            : kNoCrystal;
    if (reply.result == kInherited) {
        // The conditional names the purse itself, so the decrement changes the stored count; paid
        // has shown it to be above 0, so it cannot wrap.
        --(request->type == kPaidByCrystals ? heritage.crystals : heritage.freeTimes);
        // The hero keeps its uid and its growth and only takes another id.
        hero->second.id = request->id;
    }
    // Read after the payment, so the reply shows what is left; a refusal reports the unchanged
    // counts.
    reply.inheritCnt(heritage.freeTimes);
    reply.crystal(heritage.crystals);
    reply.inheritCd(0);
    if (reply.result != kInherited) return {Reply::Of(reply)};
    PB::S_Hero_Change_0x121 change;
    Update(change, request->uid).id(request->id);
    // Here the hero change goes out before the reply, so the client has the new id when the result
    // arrives.
    return {Reply::Of(change), Reply::Of(reply)};
}

} // namespace Vek::DevServer
