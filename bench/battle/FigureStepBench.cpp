// The per-frame step of the view of a shown battle: 100 figures, each choosing its clip,
// playing its frames and fading, under an HP bar that shows, holds and fades.

#include "battle/core/data/AvatarData.h"
#include "battle/core/units/Avatar.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/SpriteAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Vek::Module::Battle {
namespace {

// Builds one avatar record of 3 actions with 8 clips of 4 frames each, 96 frame names in all. A
// name joins the action, the clip's index and the frame's index, so the run clip at index 2 ends
// with "run23".
std::shared_ptr<AvatarData> Figure() {
    auto data = std::make_shared<AvatarData>("bench");
    for (const char* name : {"idle", "run", "attack"}) {
        AvatarAction action;
        action.action = name;
        // Has to agree with the clips below, which stand 45 degrees apart from 0 to 315: 8 times
        // 45 is a full turn.
        action.deltaAngle = 45.0f;
        for (int i = 0; i < 8; ++i) {
            SpriteAnimationClip clip;
            clip.actionName = name;
            clip.angle = 45.0f * static_cast<float>(i);
            for (int f = 0; f < 4; ++f)
                clip.frames.push_back(std::string(name) + std::to_string(i) + std::to_string(f));
            action.clips.push_back(clip);
        }
        data->avatarActions.push_back(action);
    }
    return data;
}

// Plain pointers to the pieces of one unit, kept from the set-up so the timed loop looks no
// component up.
struct Unit {
    Engine::GameObject* object = nullptr;
    Avatar* model = nullptr;
    AvatarSprite* figure = nullptr;
    SpriteAnimation* player = nullptr;
    AvatarHpBar* bar = nullptr;
    VekHpBar* drawn = nullptr;
};

void BM_HundredFiguresWithBars(benchmark::State& state) {
    Engine::Scene scene;
    // Built once and handed to all hundred figures, so they share one record.
    const std::shared_ptr<AvatarData> data = Figure();
    std::vector<Unit> units(100);
    for (Unit& unit : units) {
        unit.object = Engine::GameObject::Create("unit");
        Engine::GameObject* holder = Engine::GameObject::Create("avatar", unit.object);
        unit.model = holder->AddComponent<Avatar>();
        Engine::GameObject* sprite = Engine::GameObject::Create("sprite", holder);
        sprite->AddComponent<Engine::SpriteRenderer>();
        unit.player = sprite->AddComponent<SpriteAnimation>();
        unit.figure = holder->AddComponent<AvatarSprite>();
        unit.figure->Follow(unit.model);
        unit.figure->ChangeAvatar(data);
        Engine::GameObject* barObject = Engine::GameObject::Create("bar", unit.object);
        unit.drawn = barObject->AddComponent<VekHpBar>();
        unit.drawn->bar =
            Engine::GameObject::Create("fill", barObject)->AddComponent<Engine::SpriteRenderer>();
        unit.bar = barObject->AddComponent<AvatarHpBar>();
        unit.bar->InitHp(100.0, 100.0);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < units.size(); ++i) {
            Unit& unit = units[i];
            // Now and then a unit turns, changes action or is hit.
            if ((frame + static_cast<int>(i)) % 30 == 0)
                unit.object->SetLocalEulerAngles({0.0f, static_cast<float>((frame * 7 + i) % 360), 0.0f});
            // Adding the index staggers the units, so the changes spread over the frames: at frame
            // 90 only units 0 and 90 get here, at frame 91 only unit 89.
            if ((frame + static_cast<int>(i)) % 90 == 0)
                unit.model->SetAction(frame % 180 == 0 ? "run" : "attack");
            // The value stays between 1 and 100, so a bar never empties, and it can rise as well
            // as fall: unit 0 gets 40 at frame 60 and 80 at frame 120.
            if ((frame + static_cast<int>(i)) % 60 == 0) unit.bar->SetHp(100.0 - (frame % 100), 100.0);
            // Each iteration is one frame of fixed length, whatever time it really took, and the
            // steps come after the changes above.
            unit.figure->Step(0.01667f);
            unit.player->Step(0.01667f);
            unit.bar->Step(0.01667f);
            unit.drawn->Step();
        }
    }
    // Counts figures, 100 an iteration, so the rate reads per figure and not per frame.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(units.size()));
}
BENCHMARK(BM_HundredFiguresWithBars);

} // namespace
} // namespace Vek::Module::Battle
