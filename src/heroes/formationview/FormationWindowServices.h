#pragma once
// What the formation screens ask of the client around them: the formation model, the
// seal feature's reinforcement pairing (main hero, reinforcement hero, the request that
// drops it, the signal of its change), the scripts' workshop unit and the voice lines'
// audio. The client fills one set before the first window opens; unset entries answer
// "nothing there".

#include "engine/inject/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class AudioSystem;
}

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::UIFormation {

class FormationModel;

struct FormationWindowServices {
    using HeroPtr = std::shared_ptr<Hero::HeroInfo>;

    FormationModel* model = nullptr;
    std::function<HeroPtr()> mainHero, succorHero;
    std::function<void(int mainUid, int reinforce)> reforceSelect;
    Engine::Signal<>* mainHeroChange = nullptr;
    // The account level changed (old level, new level): other formations may open.
    Engine::Signal<int, int>* levelChange = nullptr;
    // The workshop unit word (hero id | level << 16; below 1: none) and its name.
    std::function<int(std::optional<std::string>& name)> workShopHero;
    // Where the tapped heroes' voice lines play (none: silent).
    Engine::AudioSystem* audioSystem = nullptr;

    static FormationWindowServices* current;
};

} // namespace Vek::Module::UIFormation
