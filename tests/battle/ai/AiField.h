#pragma once
// A small battle field for the skill code's tests: a clock with its seeded generator,
// an 8 x 8 board whose rows are the world x, and hero units placed on it with their
// HP, gauge, attributes and range type; the sides' arrays in placement order. Its strike
// record takes the caster's attack (1 unless set) off every unit a cast strikes: never
// dodged or parried, the bonus multiplier unbounded.

#include "../core/world/TestStepper.h"

#include "battle/ai/effects/DamageCalculator.h"
#include "battle/ai/units/ControlledUnit.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroProps.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Battle::Testing {

struct UnitSpec {
    std::string name;
    int side = 0;
    int row = 0;
    int col = 0;
    double hp = 100.0;
    double hpMax = 100.0;
    double mp = 0.0;
    double atk = 1.0;
    double phyDef = 0.0;
    double magDef = 0.0;
    HeroRangeType range = HeroRangeType::Melee;
    bool dead = false;
};

class AiField {
public:
    explicit AiField(std::int32_t seed = 5) {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        clock = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        clock->Seed(seed);
        clock->ResetTimeStamp();
        BattleUtility::battleTime = clock;
        DamageCalculator::bounds = [] { return DamageCalculator::Bounds{}; };
        strike.target = EffectTarget::AllTargets;
        strike.factor = 1.0f;
        strike.ignoreDodge = true;
        strike.ignoreParry = true;
        board = Engine::GameObject::Create("board")->AddComponent<Board>();
        board->boardData = {8, 8, std::vector<int>(64, 1)};
        board->StartRoutine();
    }
    ~AiField() {
        DamageCalculator::bounds = &DamageCalculator::ReadBounds;
        BattleUtility::battleTime = nullptr;
        BattleUtility::Clear();
    }

    // Gives the cast record the field's strike.
    void Arm(SkillData& record) { record.effects.push_back(&strike); }

    HeroAI* Add(const UnitSpec& spec) {
        Engine::GameObject* object = Engine::GameObject::Create(spec.name);
        HeroAI* hero = object->AddComponent<HeroUnit>();
        records.emplace_back();
        records.back().rangeType = spec.range;
        records.back().name = spec.name;
        hero->unitData = &records.back();
        auto props = std::make_shared<HeroPropValues>();
        props->values[8] = spec.atk;
        props->values[11] = spec.phyDef;
        props->values[14] = spec.magDef;
        hero->heroProp = props;
        hero->heroId = static_cast<int>(byName.size()) + 1;
        hero->side = spec.side;
        hero->hp = spec.hp;
        hero->hpMax = spec.hpMax;
        hero->mp(spec.mp);
        hero->board = board;
        hero->damage = 1.0;
        auto* chess = object->AddComponent<Chess>();
        chess->unitAI(hero);
        chess->board = board;
        chess->coord({spec.row, spec.col});
        board->AddChess(chess);
        hero->chess = chess;
        object->SetPosition(board->CoordToPosition(chess->coord()));
        if (spec.dead) {
            hero->state(UnitState::DIE);
            hero->isDiedThisBattle = true;
        }
        (spec.side == 0 ? sideA : sideB).push_back(hero);
        byName.emplace_back(spec.name, hero);
        for (UnitAI* unit : sideA) {
            unit->alliances = sideA;
            unit->enemies = sideB;
        }
        for (UnitAI* unit : sideB) {
            unit->alliances = sideB;
            unit->enemies = sideA;
        }
        return hero;
    }

    UnitAI* operator[](const std::string& name) const {
        for (const auto& [known, unit] : byName)
            if (known == name) return unit;
        return nullptr;
    }
    std::string NameOf(const UnitAI* unit) const {
        for (const auto& [known, found] : byName)
            if (found == unit) return known;
        return unit ? unit->GetGameObject()->Name() : "-";
    }
    std::string Names(const std::vector<UnitAI*>& units) const {
        std::string out;
        for (const UnitAI* unit : units) out += (out.empty() ? "" : ",") + NameOf(unit);
        return out;
    }
    // How many outputs the generator gave since the state was taken.
    int OutputsSince(std::uint64_t state) const {
        int outputs = 0;
        // The generator's state moves by one step per output; walk a copy from the old state.
        std::uint64_t walk = state;
        while (walk != clock->BattleRandom->State() && outputs < 1000) {
            walk = walk * 6364136223846793005ull + 1442695040888963407ull;
            ++outputs;
        }
        return outputs;
    }

    BattleTime* clock = nullptr;
    Board* board = nullptr;
    std::vector<UnitAI*> sideA;
    std::vector<UnitAI*> sideB;
    std::deque<HeroData> records;
    std::vector<std::pair<std::string, UnitAI*>> byName;
    TestStepper stepper;
    DamageData strike;
};

} // namespace Vek::Module::Battle::Testing
