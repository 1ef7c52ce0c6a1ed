/*
 * Holds the mode-dependent decisions of rebirth as free functions without state of their own, so
 * the window and the panel get the same answers.
 */
#include "items/forge/RebirthRules.h"

#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Forge::RebirthRules {

namespace {
using Utils::Localized;
}

// Fighting overrides any growth. A hero with only an enhanced accessory passes when
// withAccessories is true and fails when it is false.
bool Reborn(const HeroGrowth& hero, bool withAccessories) {
    if (hero.fighting) return false;
    return hero.star || hero.precious || hero.goldTrain || (withAccessories && hero.enhancedAccessory);
}

Texts TextsOf(int mode) {
    const Localized& texts = Localized::Instance();
    switch (mode) {
        case kHeroMode:
            return {texts.Replace(758), texts.Replace(760), texts.Replace(762)};
        case kSealMode:
            // Each seal text id is one above its hero counterpart, for example 759 against 758 for
            // the title.
            return {texts.Replace(759), texts.Replace(761), texts.Replace(763)};
        case kDisruptMode:
            return {texts.Replace("disrupt_title"), texts.Replace("disrupt_button"),
                    texts.Replace("disrupt_info")};
        default:
            return {};
    }
}

// Hero mode would also give 1, but OnClickRebirth sends its own request for heroes before it gets
// here.
std::uint32_t BranchOf(int mode) { return mode == kDisruptMode ? 2u : 1u; }

std::vector<ItemPtr> Returned(const std::vector<std::uint64_t>& words,
                              const std::vector<std::uint32_t>& heroUids, Inventory::ItemFactory& factory,
                              const Inventory::IHeroRoster* roster, Inventory::HeroItemAdapter* adapter) {
    std::vector<ItemPtr> gains;
    for (const std::uint64_t word : words)
        if (ItemPtr item = factory.MakeItem(word)) gains.push_back(std::move(item));
    // Without a roster or an adapter the item gains are still returned. Words that make no item
    // and heroes the roster cannot find are skipped, so the result can be shorter than the reply.
    if (!roster || !adapter) return gains;
    for (const std::uint32_t uid : heroUids)
        if (const auto hero = roster->Find(uid))
            if (ItemPtr item = adapter->Adapt(hero)) gains.push_back(std::move(item));
    return gains;
}

} // namespace Vek::Module::Forge::RebirthRules
