/*
 * Plays the soldier parade under a virtual clock, so that sprite frames advance in exact steps
 * instead of real time. The fixture parses one parade text, builds a column with a large soldier,
 * two small ones and a Soldier1 figure, and hands the parsed data to two components on that
 * column. Frames moves the clock and the scene together, while dispatched signals and messages
 * stand in for the clip's event where a test needs no timing. The tests then read back the sprite
 * names the figures show and whether the march is running.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "player/city/ImperialCitySignals.h"
#include "player/cityview/ImperialCityAnimationEvent.h"
#include "player/cityview/ImperialCitySoldierAnimation.h"
#include "player/cityview/SoldierParadeData.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::ImperialCity::Test {
namespace {

// Two walking frames, a three-frame halt of the small soldiers, a two-frame salute of
// the large one, and a drill the small soldiers play twice.
constexpr const char* kParade = R"({
  "defaultFrameRate": 8,
  "defaultBigSoldierNamePrefix": "Big_Walk_",
  "defaultSmallSoldierNamePrefix": "Small_Walk_",
  "bigSoldierData1": [
    {"namePrefix": "Big_Salute_", "firstFrameName": "Big_Salute_1", "lastFrameName": "Big_Salute_2", "frameRate": 8}
  ],
  "smallSoldierData1": [
    {"namePrefix": "Small_Halt_", "firstFrameName": "Small_Halt_1", "lastFrameName": "Small_Halt_3", "frameRate": 8},
    {"namePrefix": "Small_Drill_", "firstFrameName": "Small_Drill_1", "lastFrameName": "Small_Drill_2",
     "frameRate": 8, "repeatCount": 2}
  ],
  "clipLength": 4,
  "events": [{"time": 0.5, "function": "OnSoldierAnimEvent1"}],
  "clips": {"Soldier1": [{"fps": 6, "prefix": "S_Walk_", "isLoop": true}, {"fps": 9, "prefix": "S_Trans_"}]}
})";

// The large soldier's frames carry the country "wei" in front of the prefixes from the parade
// text, to match the CountryStr call in SetUp. The other frames use their prefixes unchanged.
std::shared_ptr<Engine::UIAtlas> ParadeAtlas() {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    for (const char* name : {"weiBig_Walk_1", "weiBig_Walk_2", "weiBig_Salute_1", "weiBig_Salute_2",
                             "Small_Walk_1", "Small_Walk_2", "Small_Halt_1", "Small_Halt_2", "Small_Halt_3",
                             "Small_Drill_1", "Small_Drill_2", "S_Walk_1", "S_Trans_1"})
        atlas->AddSprite({name});
    return atlas;
}

class SoldierParadeTest : public ::testing::Test {
protected:
    // The figures exist before the two components join the column. Configure takes the parade, but
    // the clips for the parade operations are assigned to the event component separately.
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        std::string error;
        parade = *ParseSoldierParadeData(kParade, error);
        column = Engine::GameObject::Create("Soldier");
        auto sprite = [this](const char* name, Engine::GameObject* parent) {
            Engine::GameObject* object = Engine::GameObject::Create(name, parent);
            object->AddComponent<Engine::UISprite>()->atlas = atlas;
            return object;
        };
        big = sprite("BigSoldier", column)->GetComponent<Engine::UISprite>();
        Engine::GameObject* smalls = Engine::GameObject::Create("SmallSoldiers", column);
        for (const char* name : {"A", "B"})
            this->smalls.push_back(sprite(name, smalls)->GetComponent<Engine::UISprite>());
        figure = sprite("Soldier1", column)->GetComponent<Engine::UISprite>();
        events = column->AddComponent<ImperialCityAnimationEvent>();
        soldiers = column->AddComponent<ImperialCitySoldierAnimation>();
        soldiers->Configure(parade);
        soldiers->CountryStr("wei");
        events->clips = parade.clips;
    }
    // An eighth of a second per frame: one sprite frame at 8 frames per second.
    void Frames(int n) {
        // Clock first, then the scene, so that the frame sees the new time. Eight calls make one
        // second, hence Frames(5) ends at 0.625 s.
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.125);
            scene.RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    std::shared_ptr<Engine::UIAtlas> atlas = ParadeAtlas();
    SoldierParadeData parade;
    Engine::GameObject* column = nullptr;
    Engine::UISprite* big = nullptr;
    std::vector<Engine::UISprite*> smalls;
    Engine::UISprite* figure = nullptr;
    ImperialCityAnimationEvent* events = nullptr;
    ImperialCitySoldierAnimation* soldiers = nullptr;
};

TEST(SoldierParadeData, FieldsAreReadAndABrokenTextIsAnError) {
    std::string error;
    const auto parade = ParseSoldierParadeData(kParade, error);
    ASSERT_TRUE(parade) << error;
    EXPECT_EQ(parade->smallSoldierData1[1].repeatCount, 2);
    EXPECT_EQ(parade->bigSoldierData1[0].repeatCount, 1); // one pass unless given
    EXPECT_EQ(parade->events[0].function, "OnSoldierAnimEvent1");
    EXPECT_EQ(parade->clips.at("Soldier1")[1].prefix, "S_Trans_");
    // An entry without its name prefix and frame names fails the whole parse, and the reason is
    // left in the error text.
    EXPECT_FALSE(ParseSoldierParadeData(R"({"bigSoldierData1": [{}]})", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SoldierParadeTest, TheClipEventStopsTheMarchTheSequencesPlayAndTheMarchResumesAfterTheSmallSoldiers) {
    // Two frames reach 0.25 s, still before the event at 0.5 s, so the walk must be showing.
    Frames(2);
    EXPECT_TRUE(soldiers->Marching());
    // A result of 0 from rfind with start 0 means "begins with"; which walking frame is showing
    // does not matter.
    EXPECT_EQ(big->spriteName.rfind("weiBig_Walk_", 0), 0u); // the country's march
    Frames(3);                                               // past 0.5 s: the clip's event
    ASSERT_FALSE(soldiers->Marching());
    EXPECT_EQ(smalls[1]->spriteName.rfind("Small_Halt_", 0), 0u);
    // The halt, then the drill twice: the march resumes after the drill's second pass.
    int frames = 0;
    // At 8 frames per second the halt takes 3 frames and the drill 2 x 2, about 7 in all. The
    // bound of 40 ends the loop if the march never resumes, and the check after it then fails.
    while (!soldiers->Marching() && frames < 40) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(soldiers->Marching());
    EXPECT_EQ(parade.smallSoldierData1[1].count, 0); // the column keeps its own counters
    EXPECT_EQ(soldiers->smallSoldierData1[1].count, 2);
    EXPECT_EQ(smalls[0]->spriteName.rfind("Small_Walk_", 0), 0u);
    EXPECT_EQ(big->spriteName.rfind("weiBig_Walk_", 0), 0u);

    // The second event clears the counters.
    ImperialCitySignal::soldierAnimEvent2.Dispatch();
    EXPECT_EQ(soldiers->smallSoldierData1[1].count, 0);
}

TEST_F(SoldierParadeTest, WithoutASmallSoldierSequenceTheEventNeverStopsTheMarch) {
    // Empties the component's own list after Configure, so the large soldier still has its salute,
    // yet that alone must not stop the march.
    soldiers->smallSoldierData1.clear();
    ImperialCitySignal::soldierAnimEvent1.Dispatch();
    EXPECT_TRUE(soldiers->Marching());
}

TEST_F(SoldierParadeTest, ParadeOperationsSwitchTheirFiguresToTheirPhaseClip) {
    // Picks the second clip of Soldier1. The sprite shows S_Trans_1 at once, with no frame run in
    // between.
    EXPECT_TRUE(events->Run("Soldier_Walk2Trans"));
    auto* animation = figure->GetGameObject()->GetComponent<Engine::SpriteFrameAnimation>();
    EXPECT_EQ(animation->namePrefix, "S_Trans_");
    EXPECT_EQ(animation->framesPerSecond, 9.f);
    EXPECT_FALSE(animation->loop);
    EXPECT_EQ(figure->spriteName, "S_Trans_1");
    column->SendMessage("Soldier_Walk");
    EXPECT_EQ(animation->namePrefix, "S_Walk_");
    EXPECT_TRUE(animation->loop);
    EXPECT_TRUE(events->Run("FlagSoldier_Sword2Idle")); // no flag bearer here: nothing to switch
    // Run tells an unknown operation from a known one whose figure is absent: the first gives
    // false, the second true.
    EXPECT_FALSE(events->Run("Soldier_Dance"));
    int stops = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    const Engine::ListenerId id = ImperialCitySignal::soldierAnimEvent1.AddListener([&stops] { ++stops; });
    column->SendMessage("OnSoldierAnimEvent1");
    ImperialCitySignal::soldierAnimEvent1.RemoveListener(id);
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test
