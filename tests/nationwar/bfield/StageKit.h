#pragma once
// A battlefield stage built in code (the objects of SiegeStageObjects.h) on a virtual
// clock stepped a tenth of a second a frame.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "nationwar/bfield/BfieldSiege.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "tests/nationwar/citybattle/SiegeStageObjects.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vek::Module::NationWar::Testing {

class StageFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        Engine::Time::BeginFrame();
        root = Engine::GameObject::Create("stage");
        BuildSiegeStageObjects(root, figure);
        siege = root->AddComponent<BfieldSiege>();
        auto self = std::make_shared<CommonUI::CommonPlayer>();
        self->name = "Self";
        siege->account = self;
    }

    SiegeUnit* At(int side, int row, int slot) const { return siege->Row(side, row)->At(slot); }
    void Frames(int count) { scene.RunFrames(*clock, count, kFrame); }
    // Frames until the condition holds, at most `limit`; answers the frames run.
    template <class Condition>
    int FramesUntil(Condition condition, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (condition()) return frame;
        }
        return -1;
    }

    // What dresses the unit template and its soldiers; a fixture may set its own.
    void (*figure)(Engine::GameObject&) = &AddBareFigure;
    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* root = nullptr;
    BfieldSiege* siege = nullptr;
};

} // namespace Vek::Module::NationWar::Testing
