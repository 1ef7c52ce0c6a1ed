#pragma once
// Shared pieces of the system-message tests: the text tests' log recorder and a
// scene with a virtual clock for views.

#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "tests/ui/text/TextTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Sysmsg::Testing {

using Utils::Testing::LogRecorder;

struct SceneFixture {
    SceneFixture() {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    // Lets game time pass by one frame of `seconds`.
    void Pass(double seconds) {
        clock->Advance(seconds);
        scene->RunFrame();
    }
    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
};

} // namespace Vek::Module::Sysmsg::Testing
