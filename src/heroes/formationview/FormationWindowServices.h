#pragma once
// What the formation screens ask of the client around them: the formation model, the
// seal feature's reinforcement pairing (main hero, reinforcement hero, the request that
// drops it, the signal of its change), the scripts' workshop unit and the voice lines'
// audio. The client fills one set before the first window opens; unset entries answer
// "nothing there".

#include "core/Hook.h"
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

    Core::Hook<FormationModel*> model{"FormationWindowServices.model"};
    Core::Hook<HeroPtr()> mainHero{"FormationWindowServices.mainHero"};
    Core::Hook<HeroPtr()> succorHero{"FormationWindowServices.succorHero"};
    Core::Hook<void(int mainUid, int reinforce)> reforceSelect{"FormationWindowServices.reforceSelect"};
    Core::Hook<Engine::Signal<>*> mainHeroChange{"FormationWindowServices.mainHeroChange"};
    // The account level changed (old level, new level): other formations may open.
    Core::Hook<Engine::Signal<int, int>*> levelChange{"FormationWindowServices.levelChange"};
    // The workshop unit word (hero id | level << 16; below 1: none) and its name.
    Core::Hook<int(std::optional<std::string>& name)> workShopHero{"FormationWindowServices.workShopHero"};
    // Where the tapped heroes' voice lines play (none: silent).
    Core::Hook<Engine::AudioSystem*> audioSystem{"FormationWindowServices.audioSystem"};

    static Core::Hook<FormationWindowServices*> current;
};

} // namespace Vek::Module::UIFormation
