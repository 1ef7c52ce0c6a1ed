// The race window replays the server's race: the intro first, then one race second per
// tick of the counter however long the tick, speed changes and events at their second,
// the server's first three lanes badged whichever horse arrives first, the rank window
// after the sixth arrival; the map keeps textures on the four tiles around its position.

#include "activities/shop/race/HRItem.h"
#include "activities/shop/race/HRMap.h"
#include "activities/shop/race/HRSpeedRankItem.h"
#include "activities/shop/race/HorseRacingPanelView.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::HorseRacing {
namespace {

using Engine::GameObject;

// Runs the race window on hand-built objects with time under the tests' control. Two clocks drive
// it: Frames() advances the virtual clock and runs scene frames, in which the intro plays and the
// horses move, while Tick() sends the counter signal that steps the race seconds. A race test sets
// up the model, calls Open(), runs frames past the intro and then alternates ticks and frames. The
// asset loader hook is shared by the whole process, so whoever sets it clears it again. The map
// test uses a scene and a loader of its own.
GameObject* RaceLabel(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>();
    return object;
}

// Passing false starts the sprite hidden, as for the rank badges, so a badge seen later was
// switched on by the race.
GameObject* RaceSprite(const char* name, GameObject* parent, bool active = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UISprite>();
    object->SetActive(active);
    return object;
}

class HorseRacingPanelViewTest : public ::testing::Test {
protected:
    HorseRacingPanelViewTest() {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        // Figures and textures never arrive here; the map test answers its own.
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
        // The counter ticks only when a test says so: the manager's own clock stays still.
        GameObject* clockHolder = GameObject::Create("TimeManager");
        // Switched off before the component is added, so the manager is never on an active object.
        // Dispatching OnCounter by hand still reaches the listeners.
        clockHolder->SetActive(false);
        time = clockHolder->AddComponent<Core::TimeManager>();
        service.timeManager = time;
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        HRModel& model = service.Model();
        for (int lane = 0; lane < 6; ++lane) {
            HorseRaceVO horse;
            horse.roadId = lane;
            horse.horseId = lane;
            horse.initSpeed = 100;
            model.horseDic[lane] = horse;
        }
        // Lanes in the server's finishing order: lane 1 wins, lane 3 is second, lane 0 third. The
        // tests compare it with the order in which the horses cross the line.
        model.rankList = {1, 3, 0, 5, 2, 4};
    }
    ~HorseRacingPanelViewTest() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    // Builds the whole tree before the view is added, and sets the service before the first frame,
    // because the view's Start runs in that frame.
    HorseRacingPanelView* Open() {
        GameObject* root = GameObject::Create("HorseRacingPanel");
        GameObject* map = GameObject::Create("map", root);
        GameObject::Create("Tiles", map);
        GameObject* lanes = GameObject::Create("Lanes", map);
        for (int lane = 0; lane < 6; ++lane) {
            GameObject* view = GameObject::Create(std::to_string(lane), lanes);
            GameObject* effects = GameObject::Create("Effects", view);
            // All effect slots start hidden, so a slot found active was lit by an event.
            for (int slot = 0; slot < HRItem::kEffectSlots; ++slot)
                GameObject::Create(std::to_string(slot), effects)->SetActive(false);
            RaceLabel("Name", view);
            GameObject::Create("Model", view);
            RaceSprite("rankSp", view, false);
            view->AddComponent<HRItem>();
        }
        map->AddComponent<HRMap>();
        GameObject::Create("Intro", root);
        GameObject* cells = GameObject::Create("cell_parent", root);
        GameObject* cell = GameObject::Create("CellTemplate", cells);
        for (const char* part : {"cellBg", "StarSp", "Icon1", "Icon2"}) RaceSprite(part, cell);
        RaceLabel("Name", cell);
        cell->AddComponent<HRSpeedRankItem>();
        cell->SetActive(false);
        auto* view = root->AddComponent<HorseRacingPanelView>();
        view->service = &service;
        Frames(1); // Start
        return view;
    }
    // The default step of 0.125 is exact in binary, so sums carry no rounding: 13 frames are 1.625
    // seconds.
    void Frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(seconds);
            scene.RunFrame();
        }
    }
    // The argument is the length of the tick as told to the listeners; it does not move the
    // virtual clock.
    void Tick(std::uint32_t seconds = 1) { time->OnCounter.Dispatch(seconds); }
    bool EffectShown(const HorseRacingPanelView& view, int lane, int slot) {
        return view.horses[static_cast<std::size_t>(lane)]
            ->GetGameObject()
            ->FindChild("Effects/" + std::to_string(slot))
            ->ActiveSelf();
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Core::TimeManager* time = nullptr;
    HorseRacingService service;
    std::vector<int> opened;
};

TEST_F(HorseRacingPanelViewTest, TheRaceStartsAfterTheIntroAndItsClockStepsOncePerTick) {
    HorseRacingPanelView* view = Open();
    HRModel& model = service.Model();
    // Only the single frame of Open() has run by now, 0.125 seconds, so this tick falls within the
    // intro.
    Tick();
    EXPECT_EQ(view->status, 0) << "the intro has not played through";
    Frames(13); // past the intro's length
    Tick();
    EXPECT_EQ(view->status, 1);
    // Two ticks were sent but only the one after the intro counted.
    EXPECT_EQ(model.upSec, 1);
    for (const HRItem* horse : view->horses) EXPECT_TRUE(horse->isStart);
    ASSERT_EQ(view->cells.size(), 6u);
    EXPECT_EQ(view->cells[5]->GetGameObject()->Name(), "5");
    Tick(5);
    EXPECT_EQ(model.upSec, 2) << "a tick of five seconds is still one race second";
    // Distance grows in frames, not in ticks, so some frames must pass before it is read.
    Frames(2);
    EXPECT_GT(view->horses[0]->curDis, 0.f);
}

TEST_F(HorseRacingPanelViewTest, ASecondsSpeedChangeAndEventsApplyWhenTheClockReachesIt) {
    HRModel& model = service.Model();
    // The key is the race second at which the speed of 300 takes over from the initial 100.
    model.horseDic[2].speedVos[2] = HRaceSpeedVO{2, 300, 2};
    // An event reads type, id, second, launch lane, target lane: {1, 7, 2, 2, 4} goes from lane 2
    // to lane 4 at second 2.
    model.horseDic[2].evtVOs = {{0, 3, 2, 2, 2}, {1, 7, 2, 2, 4}, {3, 3, 3, 2, 2}};
    HorseRacingPanelView* view = Open();
    Frames(13);
    // The clock reaches second 1, where nothing is due: the speed is still the initial one and no
    // slot is lit.
    Tick();
    Frames(1);
    HRItem& horse = *view->horses[2];
    EXPECT_EQ(horse.speed, 100);
    EXPECT_FALSE(EffectShown(*view, 2, 0));
    // Second 2 brings the speed change and the first two events together.
    Tick();
    Frames(1);
    EXPECT_EQ(horse.speed, 300);
    EXPECT_TRUE(EffectShown(*view, 2, 0)) << "type 0, id 3 lights slot 0";
    EXPECT_TRUE(EffectShown(*view, 2, 1)) << "the launch lane of a lane-to-lane event";
    // Second 3 brings the type 3 event, which carries the same id as the type 0 event that lit the
    // slot.
    Tick();
    Frames(1);
    EXPECT_FALSE(EffectShown(*view, 2, 0)) << "type 3, id 3 puts it out";
}

TEST_F(HorseRacingPanelViewTest, TheServersFirstThreeGetTheBadgesAndTheSixthArrivalOpensTheRanks) {
    // Lane 4 is far the fastest on the track, yet the server placed it last.
    for (auto& [lane, horse] : service.Model().horseDic) horse.initSpeed = lane == 4 ? 60000 : 20000;
    HorseRacingPanelView* view = Open();
    Frames(13);
    Tick();
    Frames(1);
    Tick();
    Frames(3);
    HRModel& model = service.Model();
    // Stops the test here if a horse is still running, since front() on an empty list is
    // undefined.
    ASSERT_EQ(model.endIdList.size(), 6u);
    EXPECT_EQ(model.endIdList.front(), 4) << "lane 4 crossed the line first";
    // Gives the badge's sprite name, or "none" while it is hidden, so a name left on a hidden
    // sprite does not count.
    const auto badge = [view](int lane) -> std::string {
        GameObject* sprite =
            view->horses[static_cast<std::size_t>(lane)]->GetGameObject()->FindChild("rankSp");
        return sprite->ActiveSelf() ? sprite->GetComponent<Engine::UISprite>()->spriteName : "none";
    };
    EXPECT_EQ(badge(1), "HRace_Rank_Icon1");
    EXPECT_EQ(badge(3), "HRace_Rank_Icon2");
    EXPECT_EQ(badge(0), "HRace_Rank_Icon3");
    for (const int lane : {4, 5, 2}) EXPECT_EQ(badge(lane), "none") << lane;
    // Lanes 1, 3 and 0 come from the server. The rest follow as they arrived, with those three
    // left out: 4, 2, 5.
    EXPECT_EQ(view->allRankList, (std::vector<int>{1, 3, 0, 4, 2, 5}))
        << "the server's three, then the track's order";
    // Comparing the whole list also shows that the rank window opened once and no other window
    // did.
    EXPECT_EQ(opened, std::vector<int>{HRModel::kRankMenu});
    EXPECT_FALSE(view->GetGameObject()->FindChild("cell_parent")->ActiveSelf());
}

TEST_F(HorseRacingPanelViewTest, WithFiveHorsesTheArrivalsNeverOpenTheRanks) {
    // The window still has six lane objects, but only five horses can arrive, so the count of six
    // that opens the ranks is not reached.
    service.Model().horseDic.erase(5);
    for (auto& [lane, horse] : service.Model().horseDic) horse.initSpeed = 20000;
    Open();
    Frames(13);
    Tick();
    Frames(4);
    EXPECT_EQ(service.Model().endIdList.size(), 5u);
    EXPECT_TRUE(opened.empty());
}

TEST(HRMapTest, OnlyTheFourTilesAroundTheMapsPositionShowAndHoldTheTexture) {
    Engine::Scene scene;
    scene.MakeActive();
    const auto picture =
        std::make_shared<Engine::TextureAsset>(HRMap::kTexture, std::make_shared<Engine::Texture2D>(4, 4));
    int loads = 0;
    // Answers within the call itself, so the tiles can be read right after UpdateTiles() with no
    // frame in between.
    Vek::Engine::UIAssetLoad::Hook() = [&](const std::string& name, bool, Core::LoadCallback done) {
        ++loads;
        done(name, picture);
    };
    GameObject* map = GameObject::Create("map");
    GameObject* tiles = GameObject::Create("Tiles", map);
    for (int i = 0; i < 8; ++i)
        GameObject::Create(std::to_string(i), tiles)->AddComponent<Engine::UITexture>();
    auto* strip = map->AddComponent<HRMap>();
    // '#' a shown tile with the texture, '.' a hidden one without.
    const auto shown = [tiles] {
        std::string marks;
        for (const GameObject* tile : tiles->Children()) {
            const bool textured = tile->GetComponent<Engine::UITexture>()->mainTexture != nullptr;
            // The '?' marks a tile whose visibility and texture disagree. No expected string
            // contains one, so such a tile fails the comparison.
            marks += tile->ActiveSelf() && textured ? '#' : !tile->ActiveSelf() && !textured ? '.' : '?';
        }
        return marks;
    };
    // The tiles shown run from one before the current tile to two after it. At tile 0 there is
    // none before, which leaves 0, 1 and 2.
    strip->UpdateTiles(0);
    EXPECT_EQ(shown(), "###.....");
    strip->UpdateTiles(-1800); // tile 2
    EXPECT_EQ(shown(), ".####...");
    // Three loads for the first position and four for the second: tiles 1 and 2 are asked for
    // again although they were already showing.
    EXPECT_EQ(loads, 7);
    strip->UpdateTiles(-1750); // still tile 2: nothing reloads
    EXPECT_EQ(loads, 7);
    // Near the end the range is cut off at the last tile, so only 5, 6 and 7 remain.
    strip->UpdateTiles(-5612);
    EXPECT_EQ(shown(), ".....###");
    // The hook holds references to loads and picture, locals of this test, so it must be cleared
    // before they go out of scope.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

} // namespace
} // namespace Vek::Module::HorseRacing
