#pragma once
// The hero subsystem's access to its tables: each table is fetched from the
// configuration manager on its first request and kept until Cleanup; the derived
// lookups (experience per level, avatars per hero, the famous template heroes) are
// built on first use from those tables.
//
//   auto row = (*HeroConfigManager::instance->heroConfig())[heroId];

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConfigSet.h"
#include "data/config/DataConfigRows.h"
#include "heroes/core/HeroTableRows.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Hero {

class HeroInfo;

using ExpSet = Core::ConfigSet<std::int32_t, Core::PB::Exp>;
using HeroAvatarSet = Core::ConfigSet<std::int32_t, Core::PB::HeroAvatarConfig>;
using ConstVarsSet = Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>;
using HeroCardSet = Core::ConfigSet<std::int32_t, Core::PB::HeroCardAssets>;
using DarkHeroTalentSet = Core::ConfigSet<std::int32_t, Core::PB::DarkHeroTalentConfig>;
using DarkHeroDestinySet = Core::ConfigSet<std::int32_t, Core::PB::DarkHeroDestinyConfig>;

class HeroConfigManager : public Core::IModel {
public:
    // The most recently made manager.
    static Core::Hook<HeroConfigManager*> instance;

    HeroConfigManager();
    ~HeroConfigManager() override;

    void Initialize() override { status_ = Core::InitState::Inited; }
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    std::shared_ptr<HeroConfigSet> heroConfig();
    std::shared_ptr<HeroPropConfigSet> heroPropConfig();
    std::shared_ptr<HeroUpstepConfigSet> heroUpstepConfig();
    std::shared_ptr<HeroUpstepItemConfigSet> heroUpstepItemConfig();
    std::shared_ptr<HeroGrowupConfigSet> heroGrowupConfig();
    std::shared_ptr<LegendHeroConfigSet> legendHeroConfig();
    std::shared_ptr<LegendEqUpStepConfigSet> legendEqUpstepConfig();
    std::shared_ptr<LegendEqUnsealConfigSet> legendEqUnsealConfig();
    std::shared_ptr<LegendQusetConfigSet> legendQuestConfig();
    std::shared_ptr<ExpSet> exp();
    std::shared_ptr<HeroYokeConfigSet> yokeConfig();
    std::shared_ptr<HeroCardSet> cardAssets();
    std::shared_ptr<RedHeroGiftConfigSet> redHeroGiftConfigs();
    std::shared_ptr<RedHeroConfigSet> redHeroConfigs();
    std::shared_ptr<RedHeroGrowupConfigSet> redHeroGrowupConfigs();
    std::shared_ptr<RedHeroSpellConfigSet> redHeroSpellConfigs();
    std::shared_ptr<GoldHeroConfigSet> goldHeroConfig();
    std::shared_ptr<VioletheroConfigSet> violetHeroConfig();
    // Fetched anew on every request: the script screens renew the table.
    std::shared_ptr<CarmotTalentConfigSet> carmotHeroTalentConfig();
    std::shared_ptr<HeroAvatarSet> heroAvatarConfig();
    std::shared_ptr<ConstVarsSet> constVarsConfig();
    std::shared_ptr<DarkHeroTalentSet> darkHeroTalentConfig();
    std::shared_ptr<DarkHeroDestinySet> darkHeroDestinyConfig();

    const Core::PB::GoldHeroConfig* findGoldHeroConfig(int id);

    // Template heroes (id 254 or less, class 0) in table order, without attributes.
    const std::vector<std::shared_ptr<HeroInfo>>& getAllHero();
    // Template hero rows (id 254 or less, class 0) of potential 120 or more, in table order.
    const std::vector<const Core::PB::HeroConfig*>& potential120HeroConfigs();
    // Level to experience (the table is keyed by level, so a repeated level keeps its later row).
    const std::map<int, int>& totalExpDic();
    // Hero id to its avatar ids, in table order.
    const std::map<int, std::vector<int>>& heroAvatars();
    // Card texture name to its mask; a repeated name is logged and the later row wins.
    const std::map<std::string, std::vector<int>>& heroCardAssets();
    // The dark line's text of a step row for a destiny: type 1 the skill name, 2 the
    // skill asset, 3 the description; the row's texts hold "destiny,value" pairs
    // joined by "|". Destiny 0 falls back to the line's default texts.
    std::string selectDarkHeroStringInfo(const Core::PB::HeroUpstepConfig& config, int darkHeroDestiny,
                                         int type);
    std::string CommonDarkSkillName(int index);
    std::string CommonDarkSkillAsset(int index);
    std::string CommonDarkSkillDescription(int index, const std::string& name1, const std::string& name2);
    // The text under `key` with the two talent names in the dark line's colour; the bare
    // text (logged) when it does not take two names.
    std::string FormatDarkNames(const std::string& key, const std::string& name1, const std::string& name2);

    // The integer list of a constant row, empty when the row is missing.
    std::vector<int> ConstValues(int id);

    Core::ConfigManager* configManager = nullptr;

private:
    template <class T>
    std::shared_ptr<Core::ConfigSet<std::int32_t, T>> Fetch(
        std::shared_ptr<Core::ConfigSet<std::int32_t, T>>& cache);

    Core::InitState status_ = Core::InitState::None;
    std::shared_ptr<HeroConfigSet> heroConfig_;
    std::shared_ptr<HeroPropConfigSet> heroPropConfig_;
    std::shared_ptr<HeroUpstepConfigSet> heroUpstepConfig_;
    std::shared_ptr<HeroUpstepItemConfigSet> heroUpstepItemConfig_;
    std::shared_ptr<HeroGrowupConfigSet> heroGrowupConfig_;
    std::shared_ptr<LegendHeroConfigSet> legendHeroConfig_;
    std::shared_ptr<LegendEqUpStepConfigSet> legendEqUpstepConfig_;
    std::shared_ptr<LegendEqUnsealConfigSet> legendEqUnsealConfig_;
    std::shared_ptr<LegendQusetConfigSet> legendQuestConfig_;
    std::shared_ptr<ExpSet> exp_;
    std::shared_ptr<HeroYokeConfigSet> yokeConfig_;
    std::shared_ptr<HeroCardSet> cardAssets_;
    std::shared_ptr<RedHeroGiftConfigSet> redHeroGiftConfigs_;
    std::shared_ptr<RedHeroConfigSet> redHeroConfigs_;
    std::shared_ptr<RedHeroGrowupConfigSet> redHeroGrowupConfigs_;
    std::shared_ptr<RedHeroSpellConfigSet> redHeroSpellConfigs_;
    std::shared_ptr<GoldHeroConfigSet> goldHeroConfig_;
    std::shared_ptr<VioletheroConfigSet> violetHeroConfig_;
    std::shared_ptr<CarmotTalentConfigSet> carmotHeroTalentConfig_;
    std::shared_ptr<HeroAvatarSet> heroAvatarConfig_;
    std::shared_ptr<ConstVarsSet> constVarsConfig_;
    std::shared_ptr<DarkHeroTalentSet> darkHeroTalentConfig_;
    std::shared_ptr<DarkHeroDestinySet> darkHeroDestinyConfig_;
    std::optional<std::map<std::string, std::vector<int>>> cardMasks_;
    std::optional<std::vector<std::shared_ptr<HeroInfo>>> allHero_;
    std::optional<std::vector<const Core::PB::HeroConfig*>> potential120_;
    std::optional<std::map<int, int>> totalExp_;
    std::optional<std::map<int, std::vector<int>>> heroAvatars_;
};

} // namespace Vek::Module::Hero
