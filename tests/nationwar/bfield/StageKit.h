#pragma once
// A battlefield stage built in code: two sides of three rows, anchor a of row r on side s
// at x = (s ? 1 : -1) * (a + 1), y = 2r; a unit template with its name plate, marker and
// two soldiers; the stage on a virtual clock stepped a tenth of a second a frame.

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "nationwar/bfield/BfieldSiege.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeSoldierGroup.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "widgets/effects/SceneSortLayer.h"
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
        for (int s = 0; s < 2; ++s) {
            Engine::GameObject* side = Engine::GameObject::Create("side" + std::to_string(s), root);
            for (int r = 0; r < 3; ++r) {
                Engine::GameObject* row = Engine::GameObject::Create("row" + std::to_string(r), side);
                for (int a = 0; a < 4; ++a)
                    Engine::GameObject::Create("anchor" + std::to_string(a), row)
                        ->SetLocalPosition({float((s ? 1 : -1) * (a + 1)), float(2 * r), 0});
                row->AddComponent<SiegeRow>();
            }
            side->AddComponent<SiegeSide>();
        }
        Engine::GameObject* unit = Engine::GameObject::Create("unit", root);
        Engine::GameObject* plate = Engine::GameObject::Create("playerAvatar", unit);
        Engine::GameObject::Create("nameLabel", plate)->AddComponent<CommonUI::UIColorLabel>();
        Engine::GameObject::Create("factionSprite", plate)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("circleEffect", unit)->SetActive(false);
        Engine::GameObject* soldiers = Engine::GameObject::Create("soldiers", unit);
        for (const char* name : {"soldier0", "soldier1"})
            Engine::GameObject::Create(name, soldiers)->AddComponent<Battle::AvatarSprite>();
        soldiers->AddComponent<SiegeSoldierGroup>();
        unit->AddComponent<Battle::AvatarSprite>();
        unit->AddComponent<SiegeUnit>();
        root->AddComponent<Effects::SceneSortLayer>();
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

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* root = nullptr;
    BfieldSiege* siege = nullptr;
};

} // namespace Vek::Module::NationWar::Testing
