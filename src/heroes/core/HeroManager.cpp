/*
 * Answers questions about heroes from two sources: the config tables behind
 * HeroConfigManager::instance and the owned heroes in UserHeroData::instance. Either instance may
 * be null, and the lookups then fall back to an empty string, null, zero or a default number. Card
 * counting and card picking share the filter in Cards, so they agree on what a spare is. Both
 * default sorts share the key from defaultOrder. The step colours are cached in _starColor, which
 * StarColor fills on first use and Cleanup drops.
 */
#include "heroes/core/HeroManager.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::Hero {

// Step level to colour. An empty optional means not built yet, which differs from a built map that
// lacks a level.
std::optional<std::map<int, int>> HeroManager::_starColor;

namespace {

constexpr int kDefaultCardNeed = 6;
constexpr int kDefaultStarColor = 3;

// Null covers a missing manager, a missing table and a missing row alike, so callers need a single
// check.
const Core::PB::HeroConfig* HeroRow(int id) {
    HeroConfigManager* manager = HeroConfigManager::instance;
    auto table = manager ? manager->heroConfig() : nullptr;
    return table ? (*table)[id] : nullptr;
}

const Core::PB::HeroUpstepItemConfig* StepRow(int level) {
    HeroConfigManager* manager = HeroConfigManager::instance;
    auto table = manager ? manager->heroUpstepItemConfig() : nullptr;
    return table ? (*table)[level] : nullptr;
}

// Needs only operator<, so it serves plain numbers as well as DefaultOrder, and it cannot overflow
// as a subtraction could.
int Compare(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

void HeroManager::Cleanup() {
    // Drops the cached colours so that the next StarColor call reads the table again.
    _starColor.reset();
    status_ = Core::InitState::None;
}

std::shared_ptr<HeroInfo> HeroManager::createHero(int id, bool hasProp) {
    return HeroInfo::CreateInstance(id, hasProp);
}

std::string HeroManager::getHeroName(int id) {
    const auto* row = HeroRow(id);
    return row ? row->name() : std::string();
}

// Builds a hero record for the id, since the html name comes from HeroInfo and not from the row.
std::string HeroManager::getHeroHtmlName(int id) {
    auto hero = HeroInfo::CreateInstance(id);
    return hero ? hero->htmlName() : std::string();
}

std::string HeroManager::getAssetId(int id) {
    const auto* row = HeroRow(id);
    return row ? row->asset() : std::string();
}

std::string HeroManager::getUnitType(int id) {
    const auto* row = HeroRow(id);
    return row ? row->unitType() : std::string();
}

std::shared_ptr<HeroInfo> HeroManager::getHero(int heroId) {
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return nullptr;
    return roster->Find([heroId](const HeroInfo& hero) { return hero.config.id() == heroId; });
}

int HeroManager::GetCardNeedNum(int level) {
    const auto* row = StepRow(level);
    return row ? row->cardNum() : kDefaultCardNeed;
}

// A step is priced by the row of the level it reaches: a hero at step level 3 reads row 4, and
// gets 6 if there is no such row.
int HeroManager::GetCardNeedNum(const HeroVO& hero) { return GetCardNeedNum(hero.upstepLevel() + 1); }

// The result keeps the roster's order and shares the roster's records, so a change to a card
// changes the owned hero.
std::vector<std::shared_ptr<HeroInfo>> HeroManager::Cards(int heroId, std::uint32_t heroUid,
                                                          std::uint32_t selfHeroUid) {
    std::vector<std::shared_ptr<HeroInfo>> cards;
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return cards;
    const IHeroItems& items = IHeroItems::Current();
    for (const auto& hero : roster->GetAllRef()) {
        if (hero->config.id() != heroId || hero->state() != HeroState::Idle || hero->isLegend()) continue;
        // A selfHeroUid of 0 means that no second hero is excluded.
        if (hero->uid() == heroUid || (selfHeroUid != 0 && hero->uid() == selfHeroUid)) continue;
        if (items.hasAccessoryHasRefineProps(hero->uid())) continue;
        cards.push_back(hero);
    }
    return cards;
}

int HeroManager::GetCardHadNum(int heroId, std::uint32_t heroUid, std::uint32_t selfHeroUid) {
    return static_cast<int>(Cards(heroId, heroUid, selfHeroUid).size());
}

int HeroManager::GetCardHadNum(const HeroVO& hero) { return GetCardHadNum(hero.id(), hero.uid()); }

// May return fewer than `num` cards when there are not enough spares, so the caller has to compare
// the size. With spares at (step, slots) (1,0), (0,2), (0,0) and num 2, it picks (0,0) and (0,2)
// and sets `waring` because of the 2.
std::vector<std::shared_ptr<HeroInfo>> HeroManager::GetCardHeroList(const HeroVO& hero, bool& waring,
                                                                    int heroid, int num) {
    waring = false;
    auto spares = Cards(heroid, hero.uid(), 0);
    // The step level decides first and the growup level breaks ties; a stable sort leaves full
    // ties in roster order.
    std::stable_sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) {
        const HeroVO& x = *a->heroVO;
        const HeroVO& y = *b->heroVO;
        if (x.upstepLevel() != y.upstepLevel()) return x.upstepLevel() < y.upstepLevel();
        return x.growupLevel() < y.growupLevel();
    });
    std::vector<std::shared_ptr<HeroInfo>> picked;
    // The index is cast to int so that a negative `num` picks nothing instead of turning into a
    // huge unsigned limit.
    for (std::size_t i = 0; i < spares.size() && static_cast<int>(i) < num; ++i) {
        const auto& card = spares[i];
        if (card->uid() == hero.uid()) continue;
        picked.push_back(card);
        const HeroVO& vo = *card->heroVO;
        if (vo.growupLevel() > 0 || vo.upstepLevel() > 0 || card->LegendEqActivated()) waring = true;
    }
    return picked;
}

std::vector<std::shared_ptr<HeroInfo>> HeroManager::GetCardHeroList(const HeroVO& hero, bool& waring) {
    return GetCardHeroList(hero, waring, hero.id(), GetCardNeedNum(hero));
}

// Counts the whole roster whatever the hero's state, unlike Cards.
int HeroManager::CheckCardUpstep(int step) {
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return 0;
    int count = 0;
    for (const auto& hero : roster->GetAllRef())
        if (hero->upstepLevel() >= step) ++count;
    return count;
}

// Fields are compared in the order DefaultOrder declares them. Values that should sort high to low
// are stored negated, so a plain ascending comparison serves for the whole key.
HeroManager::DefaultOrder HeroManager::defaultOrder(const HeroInfo& hero) {
    DefaultOrder key;
    key.state = -static_cast<int>(hero.state());
    // Fighters leave colour, star and ids at 0, so two with the same formation compare equal and a
    // stable sort keeps their order.
    if (hero.state() == HeroState::Fight) {
        key.formation = -static_cast<int>(hero.config.formation());
        return key;
    }
    key.color = -hero.color();
    key.star = -hero.starLevel();
    key.id = static_cast<int>(hero.config.id());
    key.uid = hero.uid();
    return key;
}

int HeroManager::defaultSort(const HeroInfo& a, const HeroInfo& b) {
    return Compare(defaultOrder(a), defaultOrder(b));
}

// Sorts pairs of key and hero, then writes the heroes back. The pointers must not be null, since
// each is dereferenced for its key.
void HeroManager::SortDefault(std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    std::vector<std::pair<DefaultOrder, std::shared_ptr<HeroInfo>>> keyed;
    keyed.reserve(heroes.size());
    // std::move is only a cast here; the pointer leaves the list inside emplace_back, after the
    // key has been read.
    for (auto& hero : heroes) keyed.emplace_back(defaultOrder(*hero), std::move(hero));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) heroes[i] = std::move(keyed[i].second);
}

// The lower formation value goes first, whereas defaultOrder negates it.
int HeroManager::formationSort(const HeroInfo& a, const HeroInfo& b) {
    return Compare(a.config.formation(), b.config.formation());
}

// Steps run in tiers of three: levels 1, 2, 3 give 1, 2, 3 and level 4 gives 1 again. Only level 0
// has no star.
int HeroManager::StarLevel(int level) {
    const int inTier = level % 3;
    if (inTier != 0) return inTier;
    return level == 0 ? 0 : 3;
}

// The map is built once from the whole table, so later table changes show only after Cleanup.
int HeroManager::StarColor(int level) {
    if (!_starColor) {
        HeroConfigManager* manager = HeroConfigManager::instance;
        auto table = manager ? manager->heroUpstepItemConfig() : nullptr;
        if (!table) return kDefaultStarColor; // no table yet: try again next time
        _starColor.emplace();
        for (const auto& row : table->Values())
            (*_starColor)[static_cast<int>(row.id())] = static_cast<int>(row.color());
    }
    const auto found = _starColor->find(level);
    return found == _starColor->end() ? kDefaultStarColor : found->second;
}

} // namespace Vek::Module::Hero
