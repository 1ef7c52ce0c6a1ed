/*
 * Copies hero constants from the config tables to the places that use them: the static growths and
 * gauge floor of HeroPropCalculator, the thresholds in ColorUtil, and this model's own lists. The
 * table manager has to hold its constants before Initialize runs, because they are read once
 * there.
 */
#include "heroes/core/HeroModel.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroPropCalculator.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::Hero {

namespace {
constexpr int kColorPotential = 9, kPropForHeroCard = 11, kHeroRangeType = 13, kHeroGrowthRange0 = 25,
              kMinGaugeSpeed = 1607;
} // namespace

void HeroModel::Initialize() {
    // A manager set on the model wins over the global instance.
    HeroConfigManager* tables = configManager ? configManager : HeroConfigManager::instance;
    if (tables) {
        HeroPropCalculator::LoadGrowths({tables->ConstValues(kHeroGrowthRange0),
                                         tables->ConstValues(kHeroGrowthRange0 + 1),
                                         tables->ConstValues(kHeroGrowthRange0 + 2)});
        const std::vector<int> gauge = tables->ConstValues(kMinGaugeSpeed);
        // An empty constant leaves the present value in place, here and for the thresholds and
        // card ids below.
        if (!gauge.empty()) HeroPropCalculator::MinGaugeSpeed = gauge.front();
        std::vector<int> thresholds = tables->ConstValues(kColorPotential);
        if (!thresholds.empty()) Utils::ColorUtil::PotentialFix() = std::move(thresholds);
        std::vector<int> card = tables->ConstValues(kPropForHeroCard);
        if (!card.empty()) propsFroCard = std::move(card);
        auto constants = tables->constVarsConfig();
        if (const auto* names = constants ? (*constants)[kHeroRangeType] : nullptr)
            rangeTypeNames.assign(names->strValue.begin(), names->strValue.end());
    }
    // Reports Inited even when no tables were found; the defaults then stay in force.
    status_ = Core::InitState::Inited;
}

void HeroModel::Cleanup() {
    rangeTypeNames.clear();
    status_ = Core::InitState::None;
}

} // namespace Vek::Module::Hero
