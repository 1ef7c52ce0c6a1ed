#pragma once
// The legend equipment's one holder of its seven tables, the step and boss indexes made
// from them at start-up, its constants and the legend boss state. Four row lookups
// (forge, unseal, quench, refine) answer the row they found last when a key is absent:
// asking for the level past the last gives the last level's row.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "items/legendeq/LeBossModel.h"
#include "items/legendeq/LegendEqTables.h"
#include "items/legendeq/StepVO.h"
#include "proto/ItemConfineConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::LegendEquip {

using ConfineConfigSet = Core::ConfigSet<std::int32_t, Core::PB::ItemConfineConfig>;

// The hero copies an unseal consumes, made anew on every call from the row's "id,count"
// entries; an entry naming no hero is left out.
std::vector<HeroCard> Hero_cards(const LegendEqUnsealConfig& row);

class LegendEqConfigManager : public Core::IModel {
public:
    static constexpr int kFreeNum = 450, kStepNum = 451, kBuyPrice = 452, kHeroStar = 453,
                         kHeroPotential = 454, kBtn = 456, kNeedLv = 457, kElementNames = 1600,
                         kElementColors = 1601, kRefineStepCount = 1602, kSkillRefineList = 1603,
                         kSkillNames = 1604, kElementLevels = 1610, kQuenchSteps = 2002;
    static constexpr int kLevelWordText = 282;
    static inline Core::Hook<LegendEqConfigManager*> instance{"LegendEqConfigManager.instance"};

    LegendEqConfigManager();
    ~LegendEqConfigManager() override;

    Core::ConfigManager* configManager = nullptr;
    // Fetched by Initialize (or on first use for the forge, position and confinement
    // tables); a test may set them.
    std::shared_ptr<UpStepConfigSet> upStepConfigSet;
    std::shared_ptr<ForgeConfigSet> forgeConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;
    std::shared_ptr<BossConfigSet> legendEqBosConfigSet;
    std::shared_ptr<PositionConfigSet> legendEqPosConfigSet;
    std::shared_ptr<ConfineConfigSet> confineCfgSet;
    std::shared_ptr<QuenchConfigSet> quenchConfigSet;
    std::shared_ptr<RefineConfigSet> refineConfigSet;
    std::shared_ptr<UnsealConfigSet> unsealConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }
    // Rebuilds the step and boss indexes from the tables held now.
    void parseUpStepConfig();
    void parseEqBossConfig();

    LeBossModel& model() { return model_; }
    BossConfigSet* EquipBossConfigSet();
    PositionConfigSet* PosConfigSet();
    const Core::PB::ItemConfineConfig* getConfinecfg();

    const LegendEqForgeConfig* getForgeConfigInfo(int key);
    const LegendEqUnsealConfig* getUnsealConfig(int heroId);
    // The row of the highest threshold of constant 2002 not above the key's quench level
    // (key % 10000); threshold 1 below the first or without thresholds.
    const LegendEqQuenchConfig* getQuenchConfiginfo(int key);
    const LegendEqRefineConfig* getRefineConfiginfo(int key);
    // A default record when no step is taken at that forge level.
    StepVO getStrengthenLV(int key) const;
    const StepVO* Step(int key) const;
    const LegendEqBossConfig* Boss(int id) const;

    // The first boss of each difficulty whose id is below constant 456, in table order.
    const std::vector<const LegendEqBossConfig*>& titleList();
    const std::vector<const LegendEqBossConfig*>& bossContentList(int difficulty);
    // The id of the boss after `currentId`; the last id for the last, the first for an unknown one.
    int getOpenId(int currentId) const;

    // "[d7bd70]name[-][green] +value  [-]" per attribute, a newline after every second.
    static std::string getProp(std::span<const int> handles);
    // The same pieces one per line.
    static std::string getTipsProp(std::span<const int> handles);
    std::string getSkillRefine(int heroId, int equipStep, int refineStep);

    int stepNum();
    std::vector<int> buyPrice();
    int freeNum();
    int LEHeroStar();
    int LEHeroPotential();
    std::string lastBtnName();
    int needLv();
    int refineStep();
    std::string str_level() const;
    std::vector<std::string> RefineElementColors();
    std::vector<std::string> RefineElementNames();
    std::vector<std::string> RefineElementLv();
    int refinePos() const { return _refinePos; }
    void refinePos(int value) { _refinePos = value; }

private:
    Core::ConstVars Consts();
    int FirstValue(int id);
    std::vector<std::string> Texts(int id);
    const std::vector<int>& LevelSteps();

    Core::InitState status_ = Core::InitState::None;
    LeBossModel model_;
    std::map<int, StepVO> stepDic_;
    std::map<int, StepVO> strengthDic_;
    // Table order with a later duplicate taking the earlier one's place.
    std::vector<const LegendEqBossConfig*> bossOrder_;
    std::map<int, std::size_t> bossDic_;
    std::vector<const LegendEqBossConfig*> BossTitleList;
    std::vector<const LegendEqBossConfig*> BossContentList;
    const LegendEqForgeConfig* _forgeConfig = nullptr;
    const LegendEqUnsealConfig* _unsealConfig = nullptr;
    const LegendEqQuenchConfig* _quenchConfig = nullptr;
    const LegendEqRefineConfig* _refineConfig = nullptr;
    std::vector<int> levelSteps_;
    bool levelStepsRead_ = false;
    int _refinePos = 0;
};

} // namespace Vek::Module::LegendEquip
