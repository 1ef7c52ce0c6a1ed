// One update of a full battlefield stage: 18 units standing, three fights walking in and
// long queues of reported fights waiting; an update that changes nothing must stay cheap
// however long the queues are.

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "nationwar/bfield/BfieldSiege.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "widgets/effects/SceneSortLayer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Vek;
using namespace Vek::Module::NationWar;

// Builds a battlefield by hand and brings it to a busy but steady state before timing. Objects are
// created from the inside out: anchors before their SiegeRow, rows before their SiegeSide, and the
// sides and unit template before BfieldSiege is added to the root. Side 0 stands at x from -10 to
// -40 and side 1 at 10 to 40. Three fights are then added and two updates run, after which 400
// more battles are queued, half with the last flag set. The scene member is constructed before the
// constructor body creates its first object.
struct FullStage {
    FullStage() {
        Engine::Time::UseVirtualClock();
        Engine::GameObject* root = Engine::GameObject::Create("stage");
        for (int s = 0; s < 2; ++s) {
            Engine::GameObject* side = Engine::GameObject::Create("side" + std::to_string(s), root);
            for (int r = 0; r < 3; ++r) {
                Engine::GameObject* row = Engine::GameObject::Create("row" + std::to_string(r), side);
                for (int a = 0; a < 4; ++a)
                    Engine::GameObject::Create("anchor" + std::to_string(a), row)
                        ->SetLocalPosition({float((s ? 1 : -1) * (a + 1) * 10), float(2 * r), 0});
                row->AddComponent<SiegeRow>();
            }
            side->AddComponent<SiegeSide>();
        }
        Engine::GameObject* unit = Engine::GameObject::Create("unit", root);
        unit->AddComponent<Module::Battle::AvatarSprite>();
        unit->AddComponent<SiegeUnit>();
        root->AddComponent<Module::Effects::SceneSortLayer>();
        siege = root->AddComponent<BfieldSiege>();
        siege->SetAttacker(100);
        siege->SetDefender(100);
        siege->SpawnPlayers();
        for (int fight = 0; fight < 3; ++fight) siege->AddBattle(1, 2, 0, false, false);
        siege->UpdateRows(); // three fights start, the back places refill
        siege->UpdateRows();
        for (int fight = 0; fight < 200; ++fight) {
            siege->AddBattle(1, 2, fight % 2, false, false);
            siege->AddBattle(1, 2, fight % 2, false, true);
        }
    }
    Engine::Scene scene;
    BfieldSiege* siege = nullptr;
};

void BM_UpdateRowsOnAFullStage(benchmark::State& state) {
    FullStage stage;
    // Passes share one stage, and the clock is not advanced here between them.
    for (auto _ : state) {
        stage.siege->UpdateRows();
        benchmark::DoNotOptimize(stage.siege->pendingBattles.size());
    }
    // Read after the loop, so the counter shows how many units of both sides stood on the stage at
    // the end of the run.
    state.counters["units"] =
        static_cast<double>(stage.siege->fightingPlayerNums[0] + stage.siege->fightingPlayerNums[1]);
}
BENCHMARK(BM_UpdateRowsOnAFullStage);

} // namespace
