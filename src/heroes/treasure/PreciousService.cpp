/*
 * Keeps the treasures of the player's red heroes in step with the server and answers what the
 * treasure window asks about them. A request packs hero and treasure into one word; the reply
 * handler unpacks it, changes the hero's record, dispatches a signal and, where attributes are
 * affected, rebuilds them through `PropCalculator`. The queries combine that record with
 * configuration tables that are loaded on first use. They rest on one rule: the last treasure in a
 * hero's list is the one in progress, described by the record's current level and rune, while
 * those before it count as complete.
 */
#include "heroes/treasure/PreciousService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/treasure/PreciousSignal.h"
#include "net/PacketManager.h"
#include "player/account/UserSignals.h"
#include "player/props/PropList.h"
#include "proto/C_Precious_Forge_0x991.h"
#include "proto/C_Precious_Put_0x990.h"
#include "proto/C_Precious_Recast_0x993.h"
#include "proto/C_Precious_Upgrade_0x992.h"
#include "proto/S_Precious_ForgeRes_0x991.h"
#include "proto/S_Precious_PutRes_0x990.h"
#include "proto/S_Precious_RecastRes_0x993.h"
#include "proto/S_Precious_UpgradeRes_0x992.h"

#include <algorithm>
#include <any>

namespace Vek::Module {

namespace PB = Core::PB;

namespace {

using Hero::HeroInfo;
using Hero::HeroState;

// The hero uid fills the high 16 bits and the treasure id the low 16: hero 3 with treasure 5 gives
// 3 * 65536 + 5 = 196613. Both must be below 65536 for `UidOf` and `PreciousOf` to get them back.
constexpr std::uint32_t Reference(std::uint32_t heroUid, std::uint32_t preciousId) {
    return heroUid * 0x10000u + preciousId;
}
constexpr std::uint32_t UidOf(std::uint32_t reference) { return reference >> 16; }
constexpr int PreciousOf(std::uint32_t reference) { return static_cast<int>(reference & 0xFFFFu); }

// Covers a null hero and a hero without a growth record in one test, so callers check a single
// pointer.
const Hero::HeroVO* Record(const HeroInfo* hero) { return hero ? hero->heroVO.get() : nullptr; }

// A hero without a record counts as holding none.
std::size_t TreasureCount(const HeroInfo& hero) {
    const Hero::HeroVO* vo = Record(&hero);
    return vo ? vo->preciousIds.size() : 0;
}

// The sorts below compare the numeric values of `HeroState`, so renumbering that enum changes
// which heroes are listed and in what order.
int StateRank(const HeroInfo& hero) { return static_cast<int>(hero.state()); }

// The first list order: more treasures, then fighting before idle, then the hero id.
bool ComesFirst(const HeroInfo& a, const HeroInfo& b) {
    // The full count matters here, unlike in `CompareKept`, because this order decides who is
    // among the five when there are more red heroes.
    if (TreasureCount(a) != TreasureCount(b)) return TreasureCount(a) > TreasureCount(b);
    if (StateRank(a) != StateRank(b)) return StateRank(a) > StateRank(b);
    return a.config.id() < b.config.id();
}

// The order of the five kept: a hero with treasures before one without, then fighting
// before idle and the hero id; a hero without growth record is equal to any other.
int CompareKept(const HeroInfo& a, const HeroInfo& b) {
    if (!Record(&a) || !Record(&b)) return 0;
    const std::size_t ca = TreasureCount(a), cb = TreasureCount(b);
    // Counts decide only when one of them is zero. Three treasures against one is a tie here and
    // falls through to the state; three against none puts the holder first.
    if (ca != cb && (ca == 0 || cb == 0)) return ca == 0 ? 1 : -1;
    if (StateRank(a) != StateRank(b)) return StateRank(a) > StateRank(b) ? -1 : 1;
    if (a.config.id() != b.config.id()) return a.config.id() < b.config.id() ? -1 : 1;
    return 0;
}

// Insertion sort: stable and well defined for a comparison that is not a strict order.
void SortKept(PreciousService::HeroList& heroes) {
    for (std::size_t i = 1; i < heroes.size(); ++i)
        for (std::size_t j = i; j > 0 && CompareKept(*heroes[j], *heroes[j - 1]) < 0; --j)
            std::swap(heroes[j], heroes[j - 1]);
}

// R[first..first + count - 1] clamped to the list.
std::unique_ptr<PreciousService::RuneList> Slice(const PreciousService::RuneList& runes, long first,
                                                 long count) {
    // Signed arithmetic lets callers pass a start below zero or a range running past the end. With
    // 8 runes, first 6 and count 6 give the last two; with 4 runes, first -2 and count 6 give all
    // four.
    const long size = static_cast<long>(runes.size());
    first = std::clamp(first, 0L, size);
    const long last = std::clamp(first + count, first, size);
    return std::make_unique<PreciousService::RuneList>(runes.begin() + first, runes.begin() + last);
}

} // namespace

// The callbacks capture `this`, so they have to be removed before the object goes. `instance` is
// cleared only if it still points here, which leaves a newer service in place.
PreciousService::~PreciousService() {
    Cleanup();
    if (instance == this) instance = nullptr;
}

void PreciousService::Initialize() {
    // A second call would register the callbacks and the level listener again.
    if (status_ == Core::InitState::Inited) return;
    instance = this;
    model_.Init();
    // The service itself is the key of its callbacks; `Cleanup` removes them by the same key.
    if (Core::PacketManager* packets = packetManager) {
        packets->AddCallback<PB::S_Precious_PutRes_0x990>(this, [this](const auto& m) { OnPreciousPut(m); });
        packets->AddCallback<PB::S_Precious_ForgeRes_0x991>(this,
                                                            [this](const auto& m) { OnPreciousForge(m); });
        packets->AddCallback<PB::S_Precious_UpgradeRes_0x992>(
            this, [this](const auto& m) { OnPreciousUpgrade(m); });
        packets->AddCallback<PB::S_Precious_RecastRes_0x993>(this,
                                                             [this](const auto& m) { OnPreciousRecast(m); });
    }
    // The returned handle is kept because `Cleanup` needs it to take the listener off again.
    if (userLevelChange)
        levelListener_ =
            userLevelChange->AddListener([this](int from, int to) { OnUserLevelChange(from, to); });
    status_ = Core::InitState::Inited;
}

void PreciousService::Cleanup() {
    // Makes repeated calls harmless, as when the destructor runs after an explicit `Cleanup`.
    if (status_ != Core::InitState::Inited) return;
    model_.Init();
    ClearConfig();
    if (Core::PacketManager* packets = packetManager) {
        packets->RemoveCallback<PB::S_Precious_PutRes_0x990>(this);
        packets->RemoveCallback<PB::S_Precious_ForgeRes_0x991>(this);
        packets->RemoveCallback<PB::S_Precious_UpgradeRes_0x992>(this);
        packets->RemoveCallback<PB::S_Precious_RecastRes_0x993>(this);
    }
    if (userLevelChange) userLevelChange->RemoveListener(levelListener_);
    levelListener_ = 0;
    // Back to `None`, so a later `Initialize` registers everything again.
    status_ = Core::InitState::None;
}

// Drops the selection, and with it the shared hold on the selected hero. Callbacks and tables
// stay, so the service goes on working for the next login.
void PreciousService::Logout() { model_.Init(); }

// Rune and forge lists hold bare pointers to rows of these tables, so a list obtained earlier
// should not be used after this call. The next query fetches the tables again.
void PreciousService::ClearConfig() {
    consts_.reset();
    forges_.reset();
    levels_.reset();
    runes_.reset();
}

// --- requests -------------------------------------------------------------------------

// Each request names the hero's treasure by one reference word, carries one more
// number in its second field and waits for the reply of its own opcode.
template <class Request>
void PreciousService::Send(std::uint16_t opcode, std::uint32_t heroUid, std::uint32_t preciousId,
                           std::uint32_t Request::*second, std::uint32_t value) {
    // Without a packet manager the request is dropped and the caller is not told.
    if (!packetManager) return;
    Request request;
    request.id = Reference(heroUid, preciousId);
    // `second` is a pointer to member, which lets one function fill `pos`, `type` or `otherid`
    // depending on the request type.
    request.*second = value;
    packetManager->Session().Proto(request).Wait({opcode}).Exec();
}

// Nothing changes locally when a request is sent; the hero's record is updated in the reply
// handler. The same holds for the three requests below.
void PreciousService::SendPut(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t pos) {
    Send(0x990, heroUid, preciousId, &PB::C_Precious_Put_0x990::pos, pos);
}

void PreciousService::SendForge(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t type) {
    Send(0x991, heroUid, preciousId, &PB::C_Precious_Forge_0x991::type, type);
}

void PreciousService::SendUpgrade(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t type) {
    Send(0x992, heroUid, preciousId, &PB::C_Precious_Upgrade_0x992::type, type);
}

// The target treasure goes as a bare id, without the uid of a hero who may hold it.
void PreciousService::SendRecast(std::uint32_t heroUid, std::uint32_t preciousId,
                                 std::uint32_t targetPreciousId) {
    Send(0x993, heroUid, preciousId, &PB::C_Precious_Recast_0x993::otherid, targetPreciousId);
}

// --- replies --------------------------------------------------------------------------

void PreciousService::OnPreciousPut(const PB::S_Precious_PutRes_0x990& reply) {
    if (reply.result != 0) {
        Core::Debugger::LogWarning("PreciousService OnPreciousPut : result = " +
                                   std::to_string(reply.result));
        return;
    }
    // Fields of the reply are optional, and without the reference there is no hero to apply it to.
    if (!reply.idSpecified()) return;
    const std::uint32_t uid = UidOf(reply.id());
    const int pid = PreciousOf(reply.id());
    // The lookup covers just the kept red heroes, so a reply about any other hero changes no
    // record and is merely logged.
    const HeroPtr hero = GetMyHeroInfo(uid);
    if (reply.stateSpecified() && hero && hero->heroVO) {
        const unsigned old = hero->heroVO->currentForgeStatus;
        hero->heroVO->currentForgeStatus = reply.state();
        // The exclusive or tells listeners which status bits changed: from 5 (101) to 7 (111) it
        // gives 2. The new status is stored first, so a listener reading the record sees it.
        PreciousSignal::Get().putSignal.Dispatch(static_cast<int>(uid), pid, old ^ reply.state());
    }
    Core::Debugger::Log("PreciousService OnPreciousPut : heroUid = " + std::to_string(uid) +
                        "   preciousId = " + std::to_string(pid) +
                        "   state = " + std::to_string(reply.stateSpecified() ? reply.state() : 0));
}

void PreciousService::OnPreciousForge(const PB::S_Precious_ForgeRes_0x991& reply) {
    if (reply.result != 0) {
        Core::Debugger::LogWarning("PreciousService OnPreciousForge : result = " +
                                   std::to_string(reply.result));
        return;
    }
    if (!reply.idSpecified()) return;
    const std::uint32_t uid = UidOf(reply.id());
    const int pid = PreciousOf(reply.id());
    const HeroPtr hero = GetMyHeroInfo(uid);
    if (reply.typeSpecified() && hero && hero->heroVO) {
        Hero::HeroVO& vo = *hero->heroVO;
        // A type other than zero means the treasure in progress is now forged: it starts at level
        // 1 with no rune, and the forge status is cleared for later use.
        if (reply.type() != 0) {
            vo.currentForgeStatus = 0;
            vo.currentPreciousLevel = 1;
            vo.currentPreciousRuneId = 0;
            PreciousSignal::Get().forgeSignal.Dispatch(static_cast<int>(uid), pid);
            PropCalculator(hero.get());
        } else {
            // Type zero means a treasure was chosen. Appending makes it the one in progress, and
            // the treasure that was last now counts as complete. The current fields belong to the
            // last entry, so they must be reset together with the append; level 0 marks it as not
            // yet forged.
            vo.preciousIds.push_back(pid);
            vo.currentForgeStatus = 0;
            vo.currentPreciousLevel = 0;
            vo.currentPreciousRuneId = 0;
            PreciousSignal::Get().selectSignal.Dispatch();
        }
    }
    Core::Debugger::Log("PreciousService OnPreciousForge : heroUid = " + std::to_string(uid) +
                        "   preciousId = " + std::to_string(pid) +
                        "   type = " + std::to_string(reply.typeSpecified() ? reply.type() : 0));
}

void PreciousService::OnPreciousUpgrade(const PB::S_Precious_UpgradeRes_0x992& reply) {
    if (reply.result != 0) {
        Core::Debugger::LogWarning("PreciousService OnPreciousUpgrade : result = " +
                                   std::to_string(reply.result));
        return;
    }
    // Level and rune travel in one field, so without it there is nothing to apply.
    if (!reply.idSpecified() || !reply.levelSpecified()) return;
    const std::uint32_t uid = UidOf(reply.id());
    const int pid = PreciousOf(reply.id());
    const HeroPtr hero = GetMyHeroInfo(uid);
    if (!hero || !hero->heroVO) return;
    // The low 16 bits hold the rune id and the high 16 the level: 0x00050012 means level 5 and
    // rune 18.
    const int rune = static_cast<int>(reply.level() & 0xFFFFu);
    const int level = static_cast<int>(reply.level() >> 16);
    hero->heroVO->currentPreciousRuneId = rune;
    hero->heroVO->currentPreciousLevel = level;
    // The record is updated even when the type is missing; then no signal is sent, though the
    // attributes are still rebuilt.
    if (reply.typeSpecified()) {
        // Type 1 reports the rune, any other type the level, each through its own signal.
        if (reply.type() == 1)
            PreciousSignal::Get().runedSignal.Dispatch(static_cast<int>(uid), pid, rune);
        else
            PreciousSignal::Get().upgradeSignal.Dispatch(static_cast<int>(uid), pid, level);
    }
    // The hero the reply names, which need not be the one the window shows.
    PropCalculator(hero.get());
    Core::Debugger::Log("PreciousService OnPreciousUpgrade : heroUid = " + std::to_string(uid) +
                        "   preciousId = " + std::to_string(pid) + "   preciousLevel = " +
                        std::to_string(level) + "   runeId = " + std::to_string(rune));
}

void PreciousService::OnPreciousRecast(const PB::S_Precious_RecastRes_0x993& reply) {
    if (reply.result != 0) {
        Core::Debugger::LogWarning("PreciousService OnPreciousRecast : result = " +
                                   std::to_string(reply.result));
        return;
    }
    // Both entries are read below without further checks.
    if (reply.id.size() < 2) {
        Core::Debugger::LogWarning("PreciousService OnPreciousRecast : " + std::to_string(reply.id.size()) +
                                   " treasure references instead of two; ignored");
        return;
    }
    // Before the recast hero 1 held p2 and hero 2 held p1; afterwards the other way round.
    const std::uint32_t uid1 = UidOf(reply.id[0]), uid2 = UidOf(reply.id[1]);
    const int p1 = PreciousOf(reply.id[0]), p2 = PreciousOf(reply.id[1]);
    const auto position = [](Hero::HeroVO& vo, int id) {
        return std::find(vo.preciousIds.begin(), vo.preciousIds.end(), id);
    };
    const HeroPtr hero1 = GetMyHeroInfo(uid1);
    // A second uid of zero means no other hero takes part, and just the first hero's treasure is
    // replaced.
    const HeroPtr hero2 = uid2 != 0 ? GetMyHeroInfo(uid2) : nullptr;
    bool changed = false;
    if (uid2 != 0) {
        if (hero1 && hero1->heroVO && hero2 && hero2->heroVO) {
            const auto i = position(*hero1->heroVO, p2);
            const auto j = position(*hero2->heroVO, p1);
            // Both places must be found before either is written, otherwise one treasure could end
            // up with two heroes and the other with none.
            if (i != hero1->heroVO->preciousIds.end() && j != hero2->heroVO->preciousIds.end()) {
                *i = p1;
                *j = p2;
                changed = true;
            }
        }
    } else if (hero1 && hero1->heroVO) {
        // The new id takes the old one's place, so list order, and with it which treasure is in
        // progress, stays the same. With {7, 12}, p2 = 12 and p1 = 15 the list becomes {7, 15}.
        const auto i = position(*hero1->heroVO, p2);
        if (i != hero1->heroVO->preciousIds.end()) {
            *i = p1;
            changed = true;
        }
    }
    // If the records did not hold the expected treasures, nothing was written and nobody is
    // notified.
    if (changed) {
        PreciousSignal::Get().recastSignal.Dispatch();
        // Both heroes the reply names change their attributes.
        PropCalculator(hero1.get());
        if (hero2) PropCalculator(hero2.get());
    }
    Core::Debugger::Log("PreciousService OnPreciousRecast : heroUid1 = " + std::to_string(uid1) +
                        "   preciousId1 = " + std::to_string(p1) + "   heroUid2 = " + std::to_string(uid2) +
                        "   preciousId2 = " + std::to_string(p2));
}

// The levels themselves are not passed on; listeners ask again for whatever depends on the account
// level, such as `GetHeroMaxFloor`.
void PreciousService::OnUserLevelChange(int, int) { PreciousSignal::Get().levelUpSignal.Dispatch(); }

// --- the red-hero list ----------------------------------------------------------------

std::unique_ptr<PreciousService::HeroList> PreciousService::RedHeroInfos() const {
    // The roster set on this service takes precedence over the global one.
    Hero::UserHeroData* roster = userHeroData ? userHeroData : Hero::UserHeroData::instance;
    if (!roster) return nullptr;
    HeroList red;
    for (const HeroPtr& hero : roster->GetAllRef())
        if (hero && hero->isRedHero() && hero->state() != HeroState::Exit_Team) red.push_back(hero);
    // Callers get null rather than an empty list when there is no roster or no red hero left in
    // the team.
    if (red.empty()) return nullptr;
    // Two sorts with different purposes: this one picks the five to keep, `SortKept` then sets the
    // order they are returned in. An idle hero with three treasures comes before a fighting one
    // with one treasure here, but after him in the result.
    std::stable_sort(red.begin(), red.end(),
                     [](const HeroPtr& a, const HeroPtr& b) { return ComesFirst(*a, *b); });
    if (red.size() > static_cast<std::size_t>(PreciousModel::PRECIOUS_HERO_MAXCOUNT))
        red.resize(PreciousModel::PRECIOUS_HERO_MAXCOUNT);
    SortKept(red);
    // Each call builds a new list, so a caller may reorder it, but the heroes in it are shared
    // with the roster.
    return std::make_unique<HeroList>(std::move(red));
}

// Null means there is no red hero; an empty list means there are some but none holds a treasure.
// The kept order carries over.
std::unique_ptr<PreciousService::HeroList> PreciousService::PreciousHeroInfos() const {
    auto red = RedHeroInfos();
    if (!red || red->empty()) return nullptr;
    auto holding = std::make_unique<HeroList>();
    for (const HeroPtr& hero : *red)
        if (TreasureCount(*hero) > 0) holding->push_back(hero);
    return holding;
}

// Searches the five kept heroes, not the whole roster, so a red hero beyond them is not found. The
// list is built and sorted anew for each call.
PreciousService::HeroPtr PreciousService::GetMyHeroInfo(std::uint32_t heroUid) const {
    if (auto red = RedHeroInfos())
        for (const HeroPtr& hero : *red)
            if (hero->uid() == heroUid) return hero;
    return nullptr;
}

// Should several heroes hold the treasure, the first in the kept order is returned.
PreciousService::HeroPtr PreciousService::GetHeroInfoByPrecious(int preciousId) const {
    if (auto holding = PreciousHeroInfos())
        for (const HeroPtr& hero : *holding)
            if (HeldAt(hero.get(), preciousId) != Held::No) return hero;
    return nullptr;
}

// --- constants and tables -------------------------------------------------------------

// A table fetched from the configuration manager on its first use and kept until ClearConfig.
template <class Key, class Row>
std::shared_ptr<Core::ConfigSet<Key, Row>>& PreciousService::Cached(
    std::shared_ptr<Core::ConfigSet<Key, Row>>& table) {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    // A table that could not be fetched stays null and is asked for again on the next use.
    if (!table && manager) table = manager->GetConfig<Key, Row>();
    return table;
}

const PB::ConstVarsConfig* PreciousService::Const(int id) {
    const auto& table = Cached(consts_);
    return table ? Core::ConstVars(table.get()).Row(id) : nullptr;
}

// Entry 0 is the account level that opens floor 1, entry 1 that of floor 2 and so on. The number
// of entries is also the number of floors.
std::vector<int> PreciousService::PreciousOpenLevels() {
    const PB::ConstVarsConfig* row = Const(kFloorConst);
    if (!row) return {};
    const auto values = Core::GetIntValues(*row);
    return {values.begin(), values.end()};
}

// Read from the same row as the open levels, as its string values.
std::vector<std::string> PreciousService::PreciousLevelNames() {
    const PB::ConstVarsConfig* row = Const(kFloorConst);
    if (!row) return {};
    const auto values = Core::GetStringValues(*row);
    return {values.begin(), values.end()};
}

std::vector<std::string> PreciousService::PreciousLevelDescs() {
    const PB::ConstVarsConfig* row = Const(kFloorDescConst);
    if (!row) return {};
    const auto values = Core::GetStringValues(*row);
    return {values.begin(), values.end()};
}

// Zero when the constant row is missing, which makes `GetForgeConfigsByFloor` reject any floor.
int PreciousService::MaxFloor() { return static_cast<int>(PreciousOpenLevels().size()); }

int PreciousService::RecastGoldCount() {
    const PB::ConstVarsConfig* row = Const(kRecastGoldConst);
    return row ? Core::GetIntValue(*row) : 0;
}

std::shared_ptr<PreciousForgeConfigSet> PreciousService::PreciousForgeConfigSet_() { return Cached(forges_); }

std::shared_ptr<PreciousLevelConfigSet> PreciousService::PreciousLevelConfigSet_() { return Cached(levels_); }

std::shared_ptr<PreciousRuneConfigSet> PreciousService::PreciousRuneConfigSet_() { return Cached(runes_); }

// --- levels and qualities -------------------------------------------------------------

PreciousService::Held PreciousService::HeldAt(const HeroInfo* hero, int preciousId) {
    const Hero::HeroVO* vo = Record(hero);
    if (!vo) return Held::No;
    const auto& ids = vo->preciousIds;
    const auto found = std::find(ids.begin(), ids.end(), preciousId);
    if (found == ids.end()) return Held::No;
    return found + 1 == ids.end() ? Held::Last : Held::Earlier;
}

// Walks the whole table, as its key needs both treasure and level. An unknown treasure gives 0.
int PreciousService::GetPreciousMaxLevel(int preciousId) {
    int highest = 0;
    if (const auto levels = PreciousLevelConfigSet_())
        for (const PreciousLevelConfig& row : levels->Values())
            if (row.id() == preciousId) highest = std::max(highest, row.level());
    return highest;
}

// A complete treasure has no stored level, so its maximum is taken from the table. With {3, 8},
// `currentPreciousLevel` describes 8, and 3 reads as fully levelled.
int PreciousService::GetPreciousLevel(const HeroInfo* hero, int preciousId) {
    switch (HeldAt(hero, preciousId)) {
        case Held::No:
            return 0;
        case Held::Earlier:
            return GetPreciousMaxLevel(preciousId);
        case Held::Last:
            break;
    }
    return hero->heroVO->currentPreciousLevel;
}

int PreciousService::GetPreciousMaxQuality(int preciousId) {
    int highest = 0;
    if (const auto runes = PreciousRuneConfigSet_())
        for (const PreciousRuneConfig& row : runes->Values())
            if (row.preciousId() == preciousId) highest = std::max(highest, row.preciousQuality());
    return highest;
}

int PreciousService::GetPreciousMinQuality(int preciousId) {
    // Zero stands for "none found yet", so the first match is taken as it is and later ones can
    // only lower it: 3, 2, 5 gives 2.
    int lowest = 0;
    if (const auto runes = PreciousRuneConfigSet_())
        for (const PreciousRuneConfig& row : runes->Values())
            if (row.preciousId() == preciousId)
                lowest = lowest == 0 ? row.preciousQuality() : std::min(lowest, row.preciousQuality());
    return lowest;
}

// A treasure not held shows its lowest quality, a complete one its highest, and the one in
// progress the quality of its current rune.
int PreciousService::GetPreciousQuality(const HeroInfo* hero, int preciousId) {
    switch (HeldAt(hero, preciousId)) {
        case Held::No:
            return GetPreciousMinQuality(preciousId);
        case Held::Earlier:
            return GetPreciousMaxQuality(preciousId);
        case Held::Last:
            break;
    }
    const auto runes = GetRuneConfigs(preciousId);
    if (!runes || runes->empty()) return GetPreciousMinQuality(preciousId);
    // Before any rune is activated, the quality is that of the first rune in id order.
    if (hero->heroVO->currentPreciousRuneId == 0) return runes->front()->preciousQuality();
    const int c = CurrentRuneIndex(*hero, *runes);
    // A rune id that the table does not list for this treasure falls back to the lowest quality.
    return c < 0 ? GetPreciousMinQuality(preciousId)
                 : (*runes)[static_cast<std::size_t>(c)]->preciousQuality();
}

// --- runes ----------------------------------------------------------------------------

int PreciousService::CurrentRuneIndex(const HeroInfo& hero, const RuneList& runes) {
    const int current = hero.heroVO->currentPreciousRuneId;
    for (std::size_t i = 0; i < runes.size(); ++i)
        if (runes[i]->runeId() == current) return static_cast<int>(i);
    return -1;
}

// Ascending rune id is the order of activation that the methods below count on. Null means the
// table is unavailable; a treasure without runes gives an empty list.
std::unique_ptr<PreciousService::RuneList> PreciousService::GetRuneConfigs(int preciousId) {
    const auto table = PreciousRuneConfigSet_();
    if (!table) return nullptr;
    auto runes = std::make_unique<RuneList>();
    for (const PreciousRuneConfig& row : table->Values())
        if (row.preciousId() == preciousId) runes->push_back(&row);
    std::stable_sort(
        runes->begin(), runes->end(),
        [](const PreciousRuneConfig* a, const PreciousRuneConfig* b) { return a->runeId() < b->runeId(); });
    return runes;
}

std::unique_ptr<PreciousService::RuneList> PreciousService::GetActivatedRuneConfigs(const HeroInfo* hero,
                                                                                    int preciousId) {
    const Held held = HeldAt(hero, preciousId);
    auto runes = held == Held::No ? nullptr : GetRuneConfigs(preciousId);
    if (!runes) return nullptr;
    // All runes of a complete treasure count as activated.
    if (held == Held::Earlier) return runes;
    if (hero->heroVO->currentPreciousRuneId == 0) return nullptr;
    const int c = CurrentRuneIndex(*hero, *runes);
    // Everything up to and including the current rune: at index 3 the first four are returned.
    return c < 0 ? nullptr : Slice(*runes, 0, c + 1);
}

std::unique_ptr<PreciousService::RuneList> PreciousService::GetLastActivatedSixRuneConfigs(
    const HeroInfo* hero, int preciousId) {
    auto activated = GetActivatedRuneConfigs(hero, preciousId);
    const long size = activated ? static_cast<long>(activated->size()) : 0;
    // Up to five runes go back as they are, and null stays null. With nine activated, the slice
    // starts at 3 and holds indices 3 to 8.
    if (size <= PreciousModel::FLOOR_RUNE_COUNT - 1) return activated;
    return Slice(*activated, size - PreciousModel::FLOOR_RUNE_COUNT, PreciousModel::FLOOR_RUNE_COUNT);
}

// Picks the group of six runes to show. Groups are counted from the first rune, and the choice
// depends on how many are activated.
std::unique_ptr<PreciousService::RuneList> PreciousService::GetCurrentSixRuneConfigs(const HeroInfo* hero,
                                                                                     int preciousId) {
    constexpr long kGroup = PreciousModel::FLOOR_RUNE_COUNT;
    const Held held = HeldAt(hero, preciousId);
    auto runes = held == Held::No ? nullptr : GetRuneConfigs(preciousId);
    if (!runes) return nullptr;
    const long size = static_cast<long>(runes->size());
    // A complete treasure shows its last six; with fewer than six runes the start is negative and
    // `Slice` returns them all.
    if (held == Held::Earlier) return Slice(*runes, size - kGroup, kGroup);
    const long c = hero->heroVO->currentPreciousRuneId == 0 ? -1 : CurrentRuneIndex(*hero, *runes);
    // With no rune activated, or one the table does not list, the first group is shown.
    if (c < 0) return Slice(*runes, 0, kGroup);
    const long k = c + 1;
    // `k` runes are activated. For 8, the start is 8 - 8 % 6 = 6, so indices 6 to 11 are shown
    // with two of them active.
    if (k % kGroup != 0) return Slice(*runes, k - k % kGroup, kGroup);
    // A group just filled gives way to the next: with 6 activated, indices 6 to 11 are shown. If
    // there is no further rune, the filled group stays, here 0 to 5.
    return c == size - 1 ? Slice(*runes, c - (kGroup - 1), kGroup) : Slice(*runes, k, kGroup);
}

// Null covers a treasure not held, a complete one, a current rune that is the last, and one the
// table does not list. The callers below therefore treat null simply as nothing to activate.
const PreciousRuneConfig* PreciousService::GetNextRuneConfig(const HeroInfo* hero, int preciousId) {
    if (HeldAt(hero, preciousId) != Held::Last) return nullptr;
    const auto runes = GetRuneConfigs(preciousId);
    if (!runes || runes->empty()) return nullptr;
    if (hero->heroVO->currentPreciousRuneId == 0) return runes->front();
    const int c = CurrentRuneIndex(*hero, *runes);
    if (c < 0 || c + 1 >= static_cast<int>(runes->size())) return nullptr;
    return (*runes)[static_cast<std::size_t>(c) + 1];
}

bool PreciousService::IsRuneActivated(const HeroInfo* hero, int preciousId, int runeId) {
    if (runeId <= 0) return false;
    switch (HeldAt(hero, preciousId)) {
        case Held::No:
            return false;
        case Held::Earlier:
            // Any positive rune id passes here; whether the rune belongs to this treasure is not
            // checked.
            return true;
        case Held::Last:
            break;
    }
    // Relies on rune ids rising in activation order: with current rune 18, runes up to 18 are
    // active.
    return hero->heroVO->currentPreciousRuneId >= runeId;
}

bool PreciousService::IsHaveRuneToActivate(const HeroInfo* hero, int preciousId) {
    const PreciousRuneConfig* next = GetNextRuneConfig(hero, preciousId);
    // Compares levels only; whether the items are there is left to `IsCanRuneActivate`.
    return next && GetPreciousLevel(hero, preciousId) >= next->preciousLevel();
}

bool PreciousService::IsCanRuneActivate(const HeroInfo* hero, int preciousId) {
    // The first test proves that there is a next rune, so the second may follow the pointer; the
    // order must stay.
    return IsHaveRuneToActivate(hero, preciousId) && HoldsAll(GetNextRuneConfig(hero, preciousId)->itemList);
}

bool PreciousService::IsPreciousFullUpgrade(const HeroInfo* hero, int preciousId) {
    switch (HeldAt(hero, preciousId)) {
        case Held::No:
            return false;
        case Held::Earlier:
            return true;
        case Held::Last:
            break;
    }
    // The treasure in progress is finished when both its last rune and its highest level are
    // reached. A treasure without rune rows is not considered finished.
    const auto runes = GetRuneConfigs(preciousId);
    return runes && !runes->empty() && hero->heroVO->currentPreciousRuneId == runes->back()->runeId() &&
           GetPreciousLevel(hero, preciousId) == GetPreciousMaxLevel(preciousId);
}

// --- floors ---------------------------------------------------------------------------

std::unique_ptr<PreciousService::ForgeList> PreciousService::GetForgeConfigsByFloor(int floor) {
    const std::vector<int> open = PreciousOpenLevels();
    const int floors = static_cast<int>(open.size());
    const auto table = PreciousForgeConfigSet_();
    // Null means no such floor or no table, whereas a floor without treasures gives an empty list.
    // The check also keeps the index below in range.
    if (floor < 1 || floor > floors || !table) return nullptr;
    const int from = open[static_cast<std::size_t>(floor - 1)];
    auto rows = std::make_unique<ForgeList>();
    // A floor runs from its own open level up to, but not including, that of the next. With {50,
    // 70, 90}, floor 2 takes 70 to 89 and floor 3 everything from 90. Testing for the last floor
    // first avoids reading past the end of `open`.
    for (const PreciousForgeConfig& row : table->Values())
        if (row.openLevel() >= from &&
            (floor == floors || row.openLevel() < open[static_cast<std::size_t>(floor)]))
            rows->push_back(&row);
    std::stable_sort(
        rows->begin(), rows->end(),
        [](const PreciousForgeConfig* a, const PreciousForgeConfig* b) { return a->id() < b->id(); });
    return rows;
}

// The floor reached equals the number of treasures held, and one more when the next floor may be
// entered. That takes the account level, a finished last treasure and a team of five whose other
// members have come as far.
int PreciousService::GetHeroMaxFloor(const HeroInfo* hero) {
    const Hero::HeroVO* vo = Record(hero);
    if (!vo || vo->preciousIds.empty()) return 1;
    const std::vector<int> open = PreciousOpenLevels();
    const std::size_t n = vo->preciousIds.size();
    const int floors = static_cast<int>(open.size());
    // No further floor is configured, or the constants are missing.
    if (n >= open.size()) return static_cast<int>(n);
    // `open[n]` belongs to floor n + 1: with {50, 70, 90} and two treasures, account level 90 is
    // needed for the third floor.
    if (AccountLevel() < open[n]) return static_cast<int>(n);
    if (!IsPreciousFullUpgrade(hero, vo->preciousIds.back())) return static_cast<int>(n);
    auto holding = PreciousHeroInfos();
    if (!holding) return static_cast<int>(n);
    // All five places must be taken by heroes who hold a treasure; a hero without one is not in
    // this list.
    const bool fullTeam = holding->size() == static_cast<std::size_t>(PreciousModel::PRECIOUS_HERO_MAXCOUNT);
    std::stable_sort(holding->begin(), holding->end(), [](const HeroPtr& a, const HeroPtr& b) {
        return TreasureCount(*a) < TreasureCount(*b);
    });
    bool anotherPassed = false;
    for (const HeroPtr& other : *holding) {
        if (other->uid() == hero->uid()) continue;
        const std::size_t count = TreasureCount(*other);
        // One hero with fewer treasures holds the others back.
        if (count < n) return static_cast<int>(n);
        // A hero with the same count must have finished his last treasure too. His list is not
        // empty here, since `n` is at least 1.
        if (count == n &&
            !(IsPreciousFullUpgrade(other.get(), other->heroVO->preciousIds.back()) && fullTeam))
            return static_cast<int>(n);
        if (count > n && !fullTeam) return static_cast<int>(n);
        anotherPassed = true;
    }
    // A hero who is the only holder passes no comparison and stays on his floor.
    return anotherPassed ? std::min(static_cast<int>(n) + 1, floors) : static_cast<int>(n);
}

std::unique_ptr<PreciousService::ForgeList> PreciousService::GetActivatedForgeConfigs(const HeroInfo* hero) {
    // Null means the hero holds nothing. With treasures but without the table, or with a sole
    // treasure still at level 0, the list is empty instead.
    const Hero::HeroVO* vo = Record(hero);
    if (!vo || vo->preciousIds.empty()) return nullptr;
    auto rows = std::make_unique<ForgeList>();
    const auto table = PreciousForgeConfigSet_();
    if (!table) return rows;
    for (int id : vo->preciousIds)
        if (GetPreciousLevel(hero, id) > 0)
            if (const PreciousForgeConfig* row = (*table)[id]) rows->push_back(row);
    return rows;
}

// Tells whether the next level is held back by the progress of the other heroes. Being at the
// highest level, or having a next level without a limit, does not count as held back.
bool PreciousService::isPreciousUpgradeLevelLimited(const HeroInfo* hero, int preciousId) {
    if (!Record(hero)) return false;
    const int level = GetPreciousLevel(hero, preciousId);
    if (level >= GetPreciousMaxLevel(preciousId)) return false;
    const auto levels = PreciousLevelConfigSet_();
    // The limit is read from the row of the level to be reached, not of the current one.
    const PreciousLevelConfig* next = levels ? (*levels)[PreciousKey(preciousId, level + 1)] : nullptr;
    if (!next || next->limitLevel() <= 0) return false;
    const auto red = RedHeroInfos();
    if (!red || red->empty()) return false;
    // With fewer than five red heroes a limited level cannot be reached, however far they have
    // come.
    if (red->size() != static_cast<std::size_t>(PreciousModel::PRECIOUS_HERO_MAXCOUNT)) return true;
    const auto& ids = hero->heroVO->preciousIds;
    const auto found = std::find(ids.begin(), ids.end(), preciousId);
    if (found == ids.end()) return false;
    // Heroes are compared by position in their lists, as their treasures differ. At position 1
    // with limit 20, each of the other four needs at least two treasures, the second at level 20
    // or higher.
    const std::size_t p = static_cast<std::size_t>(found - ids.begin());
    for (const HeroPtr& other : *red) {
        if (other->uid() == hero->uid()) continue;
        // This test must come first, because it makes the access to `preciousIds[p]` in the next
        // one valid.
        if (TreasureCount(*other) < p + 1) return true;
        if (GetPreciousLevel(other.get(), other->heroVO->preciousIds[p]) < next->limitLevel()) return true;
    }
    return false;
}

// Tells whether the player can go straight to the next rune: pay for the levels still missing, pay
// for the rune, and not be held back by the other heroes.
bool PreciousService::IsHaveOneKey(const HeroInfo* hero, int preciousId) {
    const PreciousRuneConfig* next = GetNextRuneConfig(hero, preciousId);
    if (!next) return false;
    const int current = GetPreciousLevel(hero, preciousId);
    const auto levels = PreciousLevelConfigSet_();
    // Each level's cost is held against what the player holds on its own; the costs of
    // several levels are not added up.
    bool checked = false, shortOf = false;
    // At level 3 with a rune that needs 6, levels 4, 5 and 6 are checked; the first one that
    // cannot be paid ends the loop.
    for (int level = current + 1; levels && level <= next->preciousLevel() && !shortOf; ++level) {
        const PreciousLevelConfig* row = (*levels)[PreciousKey(preciousId, level)];
        // Levels without a row are skipped and do not count as checked. A row without an item
        // costs nothing but does count.
        if (!row) continue;
        checked = true;
        shortOf = row->item && HeldCount(row->item->id()) < row->item->num();
    }
    const bool walked = checked && !shortOf;
    // When no levels were walked, the treasure must already stand at the level the rune asks for.
    if (!walked && current != next->preciousLevel()) return false;
    // `HoldsAll` is true for an empty list, so a rune without cost is accepted only when there
    // were levels to walk.
    if (!HoldsAll(next->itemList) || (next->itemList.empty() && !walked)) return false;
    return !isPreciousUpgradeLevelLimited(hero, preciousId);
}

// --- attributes and the window --------------------------------------------------------

void PreciousService::PropCalculator(HeroInfo* hero) {
    // Null stands for the hero selected in the window; the reply handlers pass their hero
    // explicitly.
    if (!hero) hero = model_.selectHero.get();
    if (!hero || !hero->heroVO || !hero->heroVO->preciousProps) return;
    Props::PropList& list = *hero->heroVO->preciousProps;
    // The list is rebuilt from nothing, so running this again does not add attributes twice.
    list.Clear();
    const auto levels = PreciousLevelConfigSet_();
    for (int id : hero->heroVO->preciousIds) {
        // Each treasure adds the row of its present level. If the table has no row for that level,
        // it adds nothing.
        if (levels)
            if (const PreciousLevelConfig* row = (*levels)[PreciousKey(id, GetPreciousLevel(hero, id))])
                list.Add(PropArr(*row), false);
        // Of the activated runes only the last six count: with 20 active, those at indices 14 to
        // 19. Earlier ones add nothing of their own.
        if (const auto runes = GetLastActivatedSixRuneConfigs(hero, id))
            for (const PreciousRuneConfig* rune : *runes) list.Add(PropArr(*rune), false);
    }
    // The cached effects were worked out from the old attributes, so they are dropped before
    // listeners are told and start reading.
    hero->cleanEffectCache();
    list.NotifyChange();
}

// Opens the window either for the player's own heroes or, read only, for another player's. Entries
// that are null or not red heroes are filtered out of a given list.
void PreciousService::OpenPreciousView(const HeroList* list, bool isOtherPlayer, int level) {
    HeroList shown;
    if (list) {
        for (const HeroPtr& hero : *list)
            if (hero && hero->isRedHero()) shown.push_back(hero);
    }
    const std::vector<int> open = PreciousOpenLevels();
    const auto message = [this](int id) {
        if (ports.showSysmsg) ports.showSysmsg(id);
    };
    if (!isOtherPlayer) {
        // For the player's own window a null list means the kept red heroes. The list then serves
        // only to check that there is one, as `openMenu` passes just the menu id.
        if (!list)
            if (auto red = RedHeroInfos()) shown = std::move(*red);
        // An unset check counts as a closed menu, and no message is shown from here.
        if (!ports.checkMenuOpen || !ports.checkMenuOpen(kPreciousMenu)) return;
        // A missing hero, missing floor constants and too low an account level all end in the same
        // message.
        if (!shown.empty() && !open.empty() && AccountLevel() >= open.front()) {
            if (ports.openMenu) ports.openMenu(kPreciousMenu);
        } else {
            message(kNoRedHeroMessage);
        }
        return;
    }
    // For another player the `level` passed in is compared, not the account level of the one
    // looking.
    if (open.empty() || level < open.front()) return message(kBelowFirstFloorMessage);
    if (shown.empty()) return message(kNoRedHeroMessage);
    auto request = std::make_shared<UI::MenuChangeVO>();
    request->menuId = kPreciousMenu;
    request->isToOpen = true;
    request->isIgnoreLevel = true;
    // The receiver gets the heroes first and the other-player flag second. `std::any` gives a
    // value back only under its exact type, so the order and both types, `HeroList` and `bool`,
    // must match what the window reads.
    request->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{shown, true});
    if (ports.openMenuByVO) ports.openMenuByVO(std::move(request));
}

// --- the player -----------------------------------------------------------------------

int PreciousService::AccountLevel() const { return ports.accountLevel ? ports.accountLevel() : 0; }

// With the port unset the player counts as holding nothing, so any positive cost is out of reach.
int PreciousService::HeldCount(int itemId) const { return ports.heldCount ? ports.heldCount(itemId) : 0; }

// Each entry is compared on its own, and an empty list counts as held.
bool PreciousService::HoldsAll(const std::vector<PB::ItemNum>& items) const {
    return std::all_of(items.begin(), items.end(),
                       [this](const PB::ItemNum& item) { return HeldCount(item.id()) >= item.num(); });
}

} // namespace Vek::Module
