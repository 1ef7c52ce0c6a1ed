#pragma once
// One battle of a fixture, built as the battle session builds it: the bundle loaded
// through BundleProvider, both sides' hero holders from the hero property table, the
// world from the shipped battle template. It collects the logic digest after every
// step, shown or headless. The fixture kDemoLordsStory is the shipped demo bundle's
// story of the lord's legion: the template legion against legion 1004 with optional
// data 2 (cut-scenes, relief, legend), the library at the shipped times of 5 and 12 s.

#include "../data/BattleUnits.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/record/IBattleManager.h"
#include "battle/core/scene/BattleTemplate.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/BattleDigest.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vek::Module::Battle::Testing {

// The hero property table of the fixtures: side A's heroes (1xx) sturdier than the
// waves they meet, each hero a little stronger than the one before.
inline void RegisterFixtureHeroes() {
    HeroPropertyTable::Clear();
    for (int id : {101, 102, 103, 104, 105, 107, 201, 202, 203, 204, 205, 206}) {
        HeroPropertyRow row;
        row.config = {.id = id, .clazz = 0, .formation = id % 100};
        row.name = "hero_" + std::to_string(id);
        const bool sideA = id < 200;
        row.props.values[5] = sideA ? 6000.0 : 1200.0; // Hp
        row.props.values[8] = 100.0 + id % 100;        // Atk
        row.props.values[64] = 100.0;                  // AtkSpeed
        row.props.values[77] = 100.0;                  // EngMax
        row.props.values[79] = 5.0;                    // EngGrow
        row.props.values[127] = 1000.0 + id;           // BattlePoints
        HeroPropertyTable::Set(std::move(row));
    }
}

inline BattleTemplate ShippedTemplate() {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/battle/BattleWorld.json");
    BattleTemplate result;
    std::string problem;
    if (!BattleTemplate::FromJson(nlohmann::json::parse(in), result, problem))
        throw std::runtime_error(problem);
    return result;
}

inline constexpr const char* kDemoLordsStory = "demo_lords_story";
// The shipped demo bundle's trial: the template legion against the trial legion 1006 (the
// elite gatehouse's), whose striker's records draw, modify blows and lock a gauge.
inline constexpr const char* kDemoTrial = "demo_trial";

struct RunOptions {
    std::string fixture;
    std::int32_t seed = 7;
    bool logicOnly = true;
    bool autoPlayA = true;
    bool autoPlayB = true;
    bool saveReplay = false;
    std::shared_ptr<BattleReplayVO> replay; // plays this replay
};

class BattleRun {
public:
    explicit BattleRun(const RunOptions& options) {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        BattleUtility::LogicOnly = options.logicOnly;
        RegisterFixtureHeroes();
        bundle = std::make_shared<BundleProvider>();
        const bool story = options.fixture == kDemoLordsStory;
        const bool trial = options.fixture == kDemoTrial;
        const Core::PB::Bytes bytes =
            CompileFile(story || trial ? std::string("content/battle/BattleBundle.json")
                                       : "tests/battle/core/data/fixtures/" + options.fixture + ".json");
        if (!bundle->Init(std::span<const std::uint8_t>(bytes.data(), bytes.size())))
            throw std::runtime_error("fixture does not load: " + options.fixture);
        BattleUtility::InitializeBundleData(bundle);
        data = bundle->battleData();
        if (story) {
            shipped_.legionA = data->legionA;
            shipped_.enemeyLegions = {bundle->GetLegionData(1004)};
            shipped_.optionalData = bundle->GetOptionalData(2);
            data = &shipped_;
        }
        if (trial) {
            shipped_.legionA = data->legionA;
            shipped_.enemeyLegions = {bundle->GetLegionData(1006)};
            data = &shipped_;
        }
        vo.seed = options.seed;
        vo.isAutoPlayA = options.autoPlayA;
        vo.isAutoPlayB = options.autoPlayB;
        vo.bSaveReplay = options.saveReplay;
        if (options.replay) {
            vo.isReplay = true;
            vo.replayVO = options.replay;
        }
        vo.heroInfosA = BattleCreator::CreateHeroInfos(data->legionA, 1).value_or(BattleVO::HeroInfos{});
        vo.heroInfosB =
            BattleCreator::CreateHeroInfos(data->legionB(), vo.enemyLevel).value_or(BattleVO::HeroInfos{});
        vo.OnBattleEnd = [this] { ++ends; };
        world = ShippedTemplate().Instantiate();
        world->battleVO = &vo;
        world->battleData = data;
        world->OnStepped = [this] {
            if (beforeDigest) beforeDigest();
            digests.push_back(BattleDigest::Compute());
        };
        world->OnBattleStateChange = [this] { entered.push_back(world->state()); };
        if (story)
            world->OnBattleSchedularStart = [this] {
                if (world->legionB != nullptr && world->legionB->master != nullptr)
                    world->legionB->master->libraryTimes({5, 12});
            };
    }

    ~BattleRun() {
        BattleUtility::LogicOnly = false;
        BattleUtility::Clear();
    }

    // Frames until the end was reported or the budget is spent; answers the frames run.
    int RunShown(int budget) {
        int frames = 0;
        while (ends == 0 && frames < budget) {
            world->Frame();
            ++frames;
        }
        return frames;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    // Frames until the world is in the state (at most the budget).
    bool RunUntil(BattleState wanted, int budget = 4000) {
        for (int i = 0; i < budget && world->state() != wanted; ++i) world->Frame();
        return world->state() == wanted;
    }

    Engine::Scene scene;
    std::shared_ptr<BundleProvider> bundle;
    BattleData* data = nullptr;
    BattleVO vo;
    BattleWorld* world = nullptr;
    int ends = 0;
    std::vector<std::uint64_t> digests;
    std::vector<BattleState> entered;
    std::function<void()> beforeDigest;

private:
    BattleData shipped_; // the shipped bundle's battle of the story or the trial
};

// The player's touches: once the step reaches the first of `due`, the first hero of side
// A that can cast does (and that step is dropped); the lord casts at each full gauge after
// `lordAfterStep`.
inline void CastByHand(BattleRun& run, std::set<int>& due, int lordAfterStep) {
    const int step = BattleUtility::battleTime ? BattleUtility::battleTime->timeStamp : 0;
    Legion* side = run.world->legionA;
    if (side == nullptr) return;
    if (!due.empty() && step >= *due.begin()) {
        for (HeroAI* hero : side->heroes) {
            if (hero->state() != UnitState::COMBAT || hero->mp() < hero->mpMax || hero->IsCasting()) continue;
            hero->CastDefaultSkill();
            due.erase(due.begin());
            break;
        }
    }
    if (step > lordAfterStep && side->master != nullptr && side->master->CanCastSkill())
        side->master->CastNextMasterSkill();
}

} // namespace Vek::Module::Battle::Testing
