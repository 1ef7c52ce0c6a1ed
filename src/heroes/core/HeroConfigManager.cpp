#include "heroes/core/HeroConfigManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "heroes/core/HeroInfo.h"

namespace Vek::Module::Hero {

HeroConfigManager* HeroConfigManager::instance = nullptr;

namespace {
// Heroes above this id are system heroes (monsters, stand-ins), never templates.
constexpr int kLastTemplateId = 254;
constexpr unsigned kFamousPotential = 120;
} // namespace

HeroConfigManager::HeroConfigManager() { instance = this; }

HeroConfigManager::~HeroConfigManager() {
    if (instance == this) instance = nullptr;
}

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
std::shared_ptr<GoldHeroConfigSet> HeroConfigManager::goldHeroConfig() { return Fetch(goldHeroConfig_); }
std::shared_ptr<VioletheroConfigSet> HeroConfigManager::violetHeroConfig() {
    return Fetch(violetHeroConfig_);
}
std::shared_ptr<CarmotTalentConfigSet> HeroConfigManager::carmotHeroTalentConfig() {
    carmotHeroTalentConfig_.reset();
    return Fetch(carmotHeroTalentConfig_);
}
std::shared_ptr<DarkHeroTalentSet> HeroConfigManager::darkHeroTalentConfig() {
    return Fetch(darkHeroTalentConfig_);
}
std::shared_ptr<DarkHeroDestinySet> HeroConfigManager::darkHeroDestinyConfig() {
    return Fetch(darkHeroDestinyConfig_);
}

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
        allHero_.emplace();
        if (auto table = heroConfig()) {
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
            for (const auto& row : table->Values()) (*totalExp_)[row.level()] = row.upExp();
        }
    }
    return *totalExp_;
}

const std::map<int, std::vector<int>>& HeroConfigManager::heroAvatars() {
    if (!heroAvatars_) {
        heroAvatars_.emplace();
        if (auto table = heroAvatarConfig()) {
            for (const auto& row : table->Values()) (*heroAvatars_)[row.heroId()].push_back(row.id());
        }
    }
    return *heroAvatars_;
}

std::shared_ptr<HeroCardSet> HeroConfigManager::cardAssets() { return Fetch(cardAssets_); }

const std::map<std::string, std::vector<int>>& HeroConfigManager::heroCardMasks() {
    if (!cardMasks_) {
        cardMasks_.emplace();
        if (auto table = cardAssets()) {
            for (const auto& row : table->Values()) {
                if (cardMasks_->contains(row.name()))
                    Core::Debugger::LogWarning("hero card " + row.name() + " is named twice; row " +
                                               std::to_string(row.id()) + " wins");
                (*cardMasks_)[row.name()] = {row.mask.begin(), row.mask.end()};
            }
        }
    }
    return *cardMasks_;
}

std::vector<int> HeroConfigManager::ConstValues(int id) {
    auto table = constVarsConfig();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    if (!row) return {};
    return {row->value.begin(), row->value.end()};
}

} // namespace Vek::Module::Hero
