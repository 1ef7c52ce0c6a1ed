/*
 * Prepares the player's own heroes for a trial list and applies taps to the records shown. Choice
 * lives in each record's status, and TapTrialHero moves it between free, selected and taken while
 * adjusting the caller's count. SetSameHero spreads the change over all lists passed in, so
 * callers must pass each list that may hold a copy of the hero.
 */
#include "guild/view/RetrialHeroChoice.h"

#include "heroes/core/HeroInfo.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

using UIFormation::FormHeroInfo;

std::size_t IdOf(const Hero::HeroInfo& hero) { return static_cast<std::size_t>(hero.config.id()); }

// The tapped record is recognised by pointer and gets `own`; other records with its config id get
// `others`. The caller must have checked that `tapped` has a hero.
void SetSameHero(const std::vector<const TrialRecords*>& lists, const UIFormation::FormHeroPtr& tapped,
                 int others, int own) {
    const std::size_t id = IdOf(*tapped->heroInfo());
    for (const TrialRecords* list : lists)
        for (const auto& record : *list)
            if (record && record->heroInfo() && IdOf(*record->heroInfo()) == id)
                record->status(record == tapped ? own : others);
}

} // namespace

std::vector<TrialHeroPtr> TrialOwnHeroes(std::vector<TrialHeroPtr> roster, bool idsAscending,
                                         const std::bitset<256>* used) {
    // Null entries must go before the sort, which reads every hero.
    std::erase_if(roster, [](const TrialHeroPtr& hero) {
        return !hero || hero->state() == Hero::HeroState::Exit_Team;
    });
    std::stable_sort(roster.begin(), roster.end(),
                     [idsAscending](const TrialHeroPtr& a, const TrialHeroPtr& b) {
                         // The priorities compare as 64-bit words.
                         const auto pa = static_cast<std::uint64_t>(a->FormationPrio());
                         // As unsigned words, a negative priority would count as very large and
                         // sort last.
                         const auto pb = static_cast<std::uint64_t>(b->FormationPrio());
                         if (pa != pb) return pa < pb;
                         return idsAscending ? IdOf(*a) < IdOf(*b) : IdOf(*a) > IdOf(*b);
                     });
    std::bitset<256> listed;
    // Because the list is already sorted, the copy of a hero kept is the one with the lowest
    // priority value.
    std::erase_if(roster, [&](const TrialHeroPtr& hero) {
        const std::size_t id = IdOf(*hero);
        // Hero ids outside the table's range are kept out rather than folded onto another.
        if (id >= listed.size() || (used && used->test(id)) || listed.test(id)) return true;
        listed.set(id);
        return false;
    });
    return roster;
}

TrialTap TapTrialHero(const std::vector<const TrialRecords*>& lists, const UIFormation::FormHeroPtr& tapped,
                      int& chosen, int limit) {
    if (!tapped || !tapped->heroInfo()) return TrialTap::Ignored;
    switch (tapped->status()) {
        case FormHeroInfo::kFree:
            // Refused before any status changes, so the record stays free and can be tapped again
            // after a release.
            if (chosen >= limit) return TrialTap::Full;
            SetSameHero(lists, tapped, FormHeroInfo::kTaken, FormHeroInfo::kSelected);
            ++chosen;
            return TrialTap::Chosen;
        case FormHeroInfo::kSelected:
            // Both values are free: the copies blocked by this choice open up together with the
            // record itself.
            SetSameHero(lists, tapped, FormHeroInfo::kFree, FormHeroInfo::kFree);
            chosen = std::max(0, chosen - 1);
            return TrialTap::Released;
        // A record blocked by a chosen copy lands here, so that copy has to be released first.
        default:
            return TrialTap::Ignored;
    }
}

} // namespace Vek::Module::Guild
