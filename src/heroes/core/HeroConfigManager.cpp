/*
 * Serves the hero tables and the lookups derived from them. Requests go through Fetch, which asks
 * the configuration manager once and then answers from the cache; lookups are built from those
 * tables on their first call. Cleanup drops tables and lookups together, after which the next
 * request starts over. The dark line's texts are picked either from a step row or from the
 * constants table and the localized texts.
 */
#include "heroes/core/HeroConfigManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"

#include <array>

namespace Vek::Module::Hero {

Core::Hook<HeroConfigManager*> HeroConfigManager::instance{"HeroConfigManager.instance"};

namespace {
// Heroes above this id are system heroes (monsters, stand-ins), never templates.
constexpr int kLastTemplateId = 254;
// Inclusive: a row of potential 120 itself qualifies.
constexpr unsigned kFamousPotential = 120;
constexpr int kDarkNamesConst = 1861, kDarkAssetsConst = 1862, kDarkColour = 10;

// The "destiny,value" pairs of a dark-line text, in order.
std::vector<std::pair<std::string, std::string>> DestinyPairs(const std::string& text) {
    // "1,a|2,b" gives (1,a) and (2,b): the first bar is at 3, the next search starts at 4, finds
    // none and takes the rest, and 8 is past the size of 7, so the loop ends. A trailing bar adds
    // one pair of empty strings; an empty text gives no pairs.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t from = 0;
    while (from <= text.size() && !text.empty()) {
        const std::size_t bar = std::min(text.find('|', from), text.size());
        const std::string pair = text.substr(from, bar - from);
        const std::size_t comma = pair.find(',');
        // A piece without a comma is a destiny with an empty value. Only the first comma splits,
        // so "3,x,y" gives 3 and "x,y".
        if (comma == std::string::npos)
            pairs.emplace_back(pair, "");
        else
            pairs.emplace_back(pair.substr(0, comma), pair.substr(comma + 1));
        from = bar + 1;
    }
    return pairs;
}

// The colour indexes the table unchecked, so it must be a valid colour id.
std::string Coloured(const std::string& text, int colour) {
    return "[" + std::string(Utils::ColorUtil::COLOR_BY_ID_String[colour]) + "]" + text + "[-]";
}

} // namespace

HeroConfigManager::HeroConfigManager() { instance = this; }

HeroConfigManager::~HeroConfigManager() {
    // A newer manager may have taken the hook; destroying an older one must not clear it.
    if (instance == this) instance = nullptr;
}

// The lookups must go together with the tables, since potential120_ holds pointers into the hero
// rows. A new cache field has to be reset here too, or it would outlive a cleanup. References
// returned by the lookup methods end here, while a table that a caller holds by shared pointer
// lives on.
void HeroConfigManager::Cleanup() {
    status_ = Core::InitState::None;
    heroConfig_.reset();
    heroPropConfig_.reset();
    heroUpstepConfig_.reset();
    heroUpstepItemConfig_.reset();
    heroGrowupConfig_.reset();
    legendHeroConfig_.reset();
    legendEqUpstepConfig_.reset();
    legendEqUnsealConfig_.reset();
    legendQuestConfig_.reset();
    exp_.reset();
    yokeConfig_.reset();
    heroAvatarConfig_.reset();
    constVarsConfig_.reset();
    cardAssets_.reset();
    redHeroGiftConfigs_.reset();
    redHeroConfigs_.reset();
    redHeroGrowupConfigs_.reset();
    redHeroSpellConfigs_.reset();
    goldHeroConfig_.reset();
    violetHeroConfig_.reset();
    carmotHeroTalentConfig_.reset();
    darkHeroTalentConfig_.reset();
    darkHeroDestinyConfig_.reset();
    cardMasks_.reset();
    allHero_.reset();
    potential120_.reset();
    totalExp_.reset();
    heroAvatars_.reset();
}

template <class T>
std::shared_ptr<Core::ConfigSet<std::int32_t, T>> HeroConfigManager::Fetch(
    std::shared_ptr<Core::ConfigSet<std::int32_t, T>>& cache) {
    // A manager set on this object goes before the global one. With neither, the result is null
    // and nothing is cached, so a later request tries again.
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    if (!cache && manager) cache = manager->GetConfig<std::int32_t, T>();
    return cache;
}

std::shared_ptr<HeroConfigSet> HeroConfigManager::heroConfig() { return Fetch(heroConfig_); }
std::shared_ptr<HeroPropConfigSet> HeroConfigManager::heroPropConfig() { return Fetch(heroPropConfig_); }
std::shared_ptr<HeroUpstepConfigSet> HeroConfigManager::heroUpstepConfig() {
    return Fetch(heroUpstepConfig_);
}
std::shared_ptr<HeroUpstepItemConfigSet> HeroConfigManager::heroUpstepItemConfig() {
    return Fetch(heroUpstepItemConfig_);
}
std::shared_ptr<HeroGrowupConfigSet> HeroConfigManager::heroGrowupConfig() {
    return Fetch(heroGrowupConfig_);
}
std::shared_ptr<LegendHeroConfigSet> HeroConfigManager::legendHeroConfig() {
    return Fetch(legendHeroConfig_);
}
std::shared_ptr<LegendQusetConfigSet> HeroConfigManager::legendQuestConfig() {
    return Fetch(legendQuestConfig_);
}
std::shared_ptr<LegendEqUpStepConfigSet> HeroConfigManager::legendEqUpstepConfig() {
    return Fetch(legendEqUpstepConfig_);
}
std::shared_ptr<LegendEqUnsealConfigSet> HeroConfigManager::legendEqUnsealConfig() {
    return Fetch(legendEqUnsealConfig_);
}
std::shared_ptr<RedHeroGiftConfigSet> HeroConfigManager::redHeroGiftConfigs() {
    return Fetch(redHeroGiftConfigs_);
}
std::shared_ptr<RedHeroConfigSet> HeroConfigManager::redHeroConfigs() { return Fetch(redHeroConfigs_); }
std::shared_ptr<RedHeroGrowupConfigSet> HeroConfigManager::redHeroGrowupConfigs() {
    return Fetch(redHeroGrowupConfigs_);
}
std::shared_ptr<RedHeroSpellConfigSet> HeroConfigManager::redHeroSpellConfigs() {
    return Fetch(redHeroSpellConfigs_);
}
std::shared_ptr<GoldHeroConfigSet> HeroConfigManager::goldHeroConfig() { return Fetch(goldHeroConfig_); }
std::shared_ptr<VioletheroConfigSet> HeroConfigManager::violetHeroConfig() {
    return Fetch(violetHeroConfig_);
}
std::shared_ptr<CarmotTalentConfigSet> HeroConfigManager::carmotHeroTalentConfig() {
    // Emptying the cache makes Fetch ask the manager again. Callers that still hold the earlier
    // table keep it alive.
    carmotHeroTalentConfig_.reset();
    return Fetch(carmotHeroTalentConfig_);
}
std::shared_ptr<DarkHeroTalentSet> HeroConfigManager::darkHeroTalentConfig() {
    return Fetch(darkHeroTalentConfig_);
}
std::shared_ptr<DarkHeroDestinySet> HeroConfigManager::darkHeroDestinyConfig() {
    return Fetch(darkHeroDestinyConfig_);
}

// The row belongs to the table, so the pointer must not be kept past the table's life. Null when
// there is no table.
const Core::PB::GoldHeroConfig* HeroConfigManager::findGoldHeroConfig(int id) {
    auto table = goldHeroConfig();
    return table ? (*table)[id] : nullptr;
}

std::shared_ptr<ExpSet> HeroConfigManager::exp() { return Fetch(exp_); }
std::shared_ptr<HeroYokeConfigSet> HeroConfigManager::yokeConfig() { return Fetch(yokeConfig_); }
std::shared_ptr<HeroAvatarSet> HeroConfigManager::heroAvatarConfig() { return Fetch(heroAvatarConfig_); }
std::shared_ptr<ConstVarsSet> HeroConfigManager::constVarsConfig() { return Fetch(constVarsConfig_); }

const std::vector<std::shared_ptr<HeroInfo>>& HeroConfigManager::getAllHero() {
    if (!allHero_) {
        // The list is marked as built before the table is asked for, so a missing table leaves it
        // empty until Cleanup. The configuration must therefore be ready before the first call;
        // the same holds for the other lookups built this way.
        allHero_.emplace();
        if (auto table = heroConfig()) {
            // Ids for which no hero can be created are left out. The heroes are shared: a change
            // to one is seen by every caller of this list.
            for (const auto& row : table->Values())
                if (row.id() <= kLastTemplateId && row.clazz() == 0)
                    if (auto hero = HeroInfo::CreateInstance(row.id())) allHero_->push_back(std::move(hero));
        }
    }
    return *allHero_;
}

const std::vector<const Core::PB::HeroConfig*>& HeroConfigManager::potential120HeroConfigs() {
    if (!potential120_) {
        potential120_.emplace();
        if (auto table = heroConfig()) {
            for (const auto& row : table->Values())
                if (row.id() <= kLastTemplateId && row.potential() >= kFamousPotential && row.clazz() == 0)
                    potential120_->push_back(&row);
        }
    }
    return *potential120_;
}

const std::map<int, int>& HeroConfigManager::totalExpDic() {
    if (!totalExp_) {
        totalExp_.emplace();
        if (auto table = exp()) {
            // Each level gets its own row's upExp as it stands; nothing is summed over the levels.
            for (const auto& row : table->Values()) (*totalExp_)[row.level()] = row.upExp();
        }
    }
    return *totalExp_;
}

const std::map<int, std::vector<int>>& HeroConfigManager::heroAvatars() {
    if (!heroAvatars_) {
        heroAvatars_.emplace();
        if (auto table = heroAvatarConfig()) {
            // A hero without avatar rows has no entry, so callers should look the id up rather
            // than assume it is there.
            for (const auto& row : table->Values()) (*heroAvatars_)[row.heroId()].push_back(row.id());
        }
    }
    return *heroAvatars_;
}

std::shared_ptr<HeroCardSet> HeroConfigManager::cardAssets() { return Fetch(cardAssets_); }

const std::map<std::string, std::vector<int>>& HeroConfigManager::heroCardAssets() {
    if (!cardMasks_) {
        cardMasks_.emplace();
        if (auto table = cardAssets()) {
            for (const auto& row : table->Values()) {
                // The test must come before the assignment, because the index operator inserts the
                // name.
                if (cardMasks_->contains(row.name()))
                    Core::Debugger::LogWarning("hero card " + row.name() + " is named twice; row " +
                                               std::to_string(row.id()) + " wins");
                (*cardMasks_)[row.name()] = {row.mask.begin(), row.mask.end()};
            }
        }
    }
    return *cardMasks_;
}

std::string HeroConfigManager::selectDarkHeroStringInfo(const Core::PB::HeroUpstepConfig& config,
                                                        int darkHeroDestiny, int type) {
    const std::array<const std::string*, 3> sources{&config.skillName(), &config.skillAssets(),
                                                    &config.skillDescription()};
    // Keeps type - 1 inside the three sources; another type gives an empty text.
    if (type < 1 || type > 3) return {};
    // For destiny 2 and the skill name "1,Ash|2,Elm" the answer is "Elm". The first match wins,
    // compared as text, so "02" would not match 2. A destiny without a pair gives an empty text
    // and does not fall back to the defaults.
    if (darkHeroDestiny != 0) {
        for (const auto& [destiny, value] : DestinyPairs(*sources[static_cast<std::size_t>(type - 1)]))
            if (destiny == std::to_string(darkHeroDestiny)) return value;
        return {};
    }
    // Level 27 takes the third default text, 26 the second and any other level the first.
    const int index = config.level() == 27 ? 2 : config.level() == 26 ? 1 : 0;
    if (type == 1) return CommonDarkSkillName(index);
    if (type == 2) return CommonDarkSkillAsset(index);
    // The description needs two names whatever the destiny, so they come from the row's first two
    // name pairs; a missing one is left empty. Its index starts at 1, so level 27 reads the key
    // ending in 3.
    const auto names = DestinyPairs(config.skillName());
    return CommonDarkSkillDescription(index + 1, names.size() > 0 ? names[0].second : std::string(),
                                      names.size() > 1 ? names[1].second : std::string());
}

namespace {
std::string ConstText(ConstVarsSet* table, int id, int index) {
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    // A missing table or row, or an index outside the row's texts, gives an empty string.
    if (!row || index < 0 || static_cast<std::size_t>(index) >= row->strValue.size()) return {};
    return row->strValue[static_cast<std::size_t>(index)];
}
} // namespace

std::string HeroConfigManager::CommonDarkSkillName(int index) {
    return ConstText(constVarsConfig().get(), kDarkNamesConst, index);
}

std::string HeroConfigManager::CommonDarkSkillAsset(int index) {
    return ConstText(constVarsConfig().get(), kDarkAssetsConst, index);
}

std::string HeroConfigManager::CommonDarkSkillDescription(int index, const std::string& name1,
                                                          const std::string& name2) {
    return FormatDarkNames("darkHeroTalentDescription" + std::to_string(index), name1, name2);
}

std::string HeroConfigManager::FormatDarkNames(const std::string& key, const std::string& name1,
                                               const std::string& name2) {
    const std::string format = Utils::Localized::Instance().Replace(key);
    const Utils::FormatArg args[] = {Coloured(name1, kDarkColour), Coloured(name2, kDarkColour)};
    std::string error;
    // If formatting fails, the player sees the text with its placeholders instead of nothing, and
    // the log names the key.
    if (auto text = Utils::FormatStandard(format, args, &error)) return *text;
    Core::Debugger::LogError(key + " does not format: " + error);
    return format;
}

std::vector<int> HeroConfigManager::ConstValues(int id) {
    auto table = constVarsConfig();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    if (!row) return {};
    // Returns a copy, so the caller's values stay valid after Cleanup.
    return {row->value.begin(), row->value.end()};
}

} // namespace Vek::Module::Hero
