// The siege window as the shipped template builds it, over the recorded service of
// SiegeTestKit: the city's plots and guard marks, the search press, the occupy offer's
// countdown and the strip's leave cool-down.

#include "tests/pvp/siege/model/SiegeTestKit.h"

#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeMyCityInfo.h"
#include "pvp/siege/view/SiegePanelView.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "pvp/siege/view/SiegeWindows.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/ui/text/TextTestSupport.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Runs the shipped siege window against the recorded service and checks what the player sees and
// what is sent. EnterCity feeds an enter reply through the service, which fills the model and
// makes the window draw the city; later steps change the model and dispatch a siege signal. Two
// clocks drive the rest: counter stands for the ticks in seconds behind countdowns and sparkles,
// while the virtual clock moves animations and the search delay. Ports are set before the window
// is built and reset in TearDown because they are shared by the process.
class SiegeWindowTest : public SiegeFixture {
protected:
    void SetUp() override {
        SiegeFixture::SetUp();
        RegisterSiegeTemplateComponents();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        SiegeViewPorts& ports = SiegeViewPorts::Current();
        ports.showSysmsg = [this](int id) { messages.push_back(id); };
        // Read on each call, so a test can change the member between two presses.
        ports.silver = [this] { return silver; };
        root = Vek::Testing::InstantiateShippedWindow("SiegeView");
        // googletest skips the test body after a fatal failure in SetUp, so the tests use root and
        // view without checking them again.
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<SiegePanelView>();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // Also drops a port that a single test installed, such as the draw that refers to a local
        // vector.
        SiegeViewPorts::Current() = SiegeViewPorts{};
        SiegeFixture::TearDown();
    }
    void Click(const std::string& path) {
        Engine::GameObject* target = root->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        Engine::UIEventListener::Get(target)->onClick(target);
    }
    std::string Label(const std::string& path) const {
        auto* label = root->GetComponentAt<Engine::UILabel>(path);
        // The placeholder makes a comparison fail with a readable value when the label is missing.
        return label ? label->text() : "<none>";
    }
    bool Shown(const std::string& path) const {
        Engine::GameObject* object = root->FindChild(path);
        return object && object->ActiveSelf();
    }
    // City 1 (guarded) with the palace held by faction 2 and six plots.
    void EnterCity(std::uint32_t leaveCd = 0) {
        PB::S_Siege_EnterRes_0x920 enter;
        enter.result = 0;
        enter.state = 2;
        enter.stamina = 30;
        enter.leaveCd = leaveCd;
        enter.info = std::make_unique<PB::SiegeInfo>();
        // City id 1 in the low half, city number 2 in the high half.
        enter.info->nowId = 1 | 2u << 16;
        enter.info->laveTime = 20000;
        // The arguments start with position, name, faction and player id. Positions 1 and 4 share
        // the palace's faction 2, position 3 is free with id 0, and position 5 is the player's
        // own, so five of the six plots are held.
        enter.info->posInfo.push_back(Plot(0, "S2%King", 2, 900, 20000));
        enter.info->posInfo.push_back(Plot(1, "S2%Ally", 2, 901, 20000));
        enter.info->posInfo.push_back(Plot(2, "S3%Rival", 0, 902, 20000));
        enter.info->posInfo.push_back(Plot(3, "", 0, 0, 0));
        enter.info->posInfo.push_back(Plot(4, "S2%Friend", 2, 904, 20000));
        enter.info->posInfo.push_back(Plot(5, "%Me", 1, kOwn, 20000));
        service.enterRes(enter);
    }
    // The palace hangs below this path as mainPalace, the other plots by their position number.
    const std::string kPlots = "mapContainer/buildContainer/";

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* root = nullptr;
    SiegePanelView* view = nullptr;
    std::int64_t silver = 100000;
};

TEST_F(SiegeWindowTest, TheCityShowsItsHoldersAndGuardsThePalaceFactionsPlots) {
    EnterCity();
    EXPECT_TRUE(Shown(kPlots + "mainPalace/playerInfo"));
    EXPECT_EQ(Label(kPlots + "2/playerInfo/player_name"), "S3.Rival");
    // With nothing before the percent sign the name is shown alone, without a dot.
    EXPECT_EQ(Label(kPlots + "5/playerInfo/player_name"), "Me");
    EXPECT_TRUE(Shown(kPlots + "3/houseInfo")) << "a free plot shows its house";
    EXPECT_FALSE(Shown(kPlots + "6")) << "keys past the list are hidden";
    for (const int guarded : {1, 4}) {
        EXPECT_TRUE(Shown(kPlots + std::to_string(guarded) + "/guard")) << guarded;
        EXPECT_TRUE(Shown(kPlots + "line_" + std::to_string(guarded))) << guarded;
    }
    // Looks for the object itself: the guard must not exist at all here, which a check for hidden
    // would not tell apart.
    EXPECT_EQ(root->FindChild(kPlots + "2/guard"), nullptr) << "another faction's plot";
    EXPECT_TRUE(Shown(kPlots + "5/timePoint")) << "the own plot's collect marker";
    EXPECT_FALSE(Shown(kPlots + "2/timePoint"));
}

TEST_F(SiegeWindowTest, TheOwnPlotsCollectBubbleBobsAboveItsHouse) {
    EnterCity();
    Engine::GameObject* bubble = root->FindChild(kPlots + "5/bubble");
    ASSERT_TRUE(bubble && bubble->ActiveSelf());
    // Read before any frame runs, so this is the height at which the bubble was placed.
    const float start = bubble->LocalPosition().y;
    EXPECT_TRUE(start == 129.f || start == 153.f) << "a house's bubble start, not the template's: " << start;
    scene.RunFrames(*clock, 4, 0.1);
    const float moved = bubble->LocalPosition().y;
    EXPECT_GT(moved, start);
    EXPECT_LE(moved, start + 4.f) << "it bobs up to 4 units";
    // Each starting height has its own x: 129 goes with -20 and 153 with -12.
    EXPECT_EQ(bubble->LocalPosition().x, start == 129.f ? -20.f : -12.f);
}

TEST_F(SiegeWindowTest, APlotsBuildingTakesThePixelSizeOfItsPicture) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    // The two pictures differ in both sizes, so a building that took the other one's size would
    // fail.
    atlas->AddSprite({.name = "T_Siege_City100", .width = 150, .height = 120});
    atlas->AddSprite({.name = "T_Siege_City3", .width = 210, .height = 180});
    for (const std::string plot : {"2", "mainPalace"})
        root->GetComponentAt<Engine::UISprite>(kPlots + plot + "/build_sp")->atlas = atlas;
    // The atlas must be in place first, because entering the city picks the pictures and reads
    // their sizes.
    EnterCity();
    const auto* house = root->GetComponentAt<Engine::UISprite>(kPlots + "2/build_sp");
    EXPECT_EQ(house->spriteName, "T_Siege_City100") << "a product without a row";
    EXPECT_EQ(house->width(), 150);
    EXPECT_EQ(house->height(), 120);
    const auto* palace = root->GetComponentAt<Engine::UISprite>(kPlots + "mainPalace/build_sp");
    EXPECT_EQ(palace->width(), 210) << "the palace of quality 3";
    EXPECT_EQ(palace->height(), 180);
}

TEST_F(SiegeWindowTest, SearchPressesWithinTwoSecondsStartOneSearch) {
    EnterCity();
    // Discards what has been recorded so far, so the checks below see only requests from the
    // presses.
    Sent();
    // Without silver the first press shows message 11 and sends nothing, yet it still starts the
    // two-second wait.
    silver = 0;
    Click("sreachContainer/searchBtn");
    EXPECT_EQ(messages, (std::vector<int>{11}));
    clock->Advance(1.5);
    silver = 100000;
    Click("sreachContainer/searchBtn");
    EXPECT_TRUE(Sent().empty()) << "the press after a failed one is still too early";
    // Now 2.1 seconds after the first press. The refused press at 1.5 did not restart the wait, or
    // this one, 0.6 seconds later, would be refused too.
    clock->Advance(0.6);
    Click("sreachContainer/searchBtn");
    // Only 1.5 seconds after the successful press, so the last click adds no second request.
    clock->Advance(1.5);
    Click("sreachContainer/searchBtn");
    EXPECT_EQ(Sent(), (std::vector<int>{0x922}));
}

TEST_F(SiegeWindowTest, AnOfferLeftAloneGivesThePlotUpOnce) {
    EnterCity();
    service.Model().specialVO = SpecialVO{1, 2, 2};
    Sent();
    // The signal does not carry the countdown, so the 20 seconds must be in the model before it is
    // dispatched.
    service.Model().tipVO.lave_time = 20;
    SiegeSignal::robSignal.Dispatch(300, 2);
    EXPECT_TRUE(Shown("tipContainer/occurTip"));
    // After 19 of 20 seconds the offer still stands; the next tick ends it.
    for (int second = 0; second < 19; ++second) counter.Dispatch(1);
    EXPECT_TRUE(Shown("tipContainer/occurTip"));
    counter.Dispatch(1);
    // One tick past the end: it must not send the answer a second time.
    counter.Dispatch(1);
    EXPECT_FALSE(Shown("tipContainer/occurTip"));
    ASSERT_EQ(Sent(), (std::vector<int>{0x925}));
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Occupy_0x925>(LastFrame().body)->state, SiegeManager::kGiveUp);
}

TEST_F(SiegeWindowTest, AChoiceStopsTheOffersCountdown) {
    EnterCity();
    service.Model().specialVO = SpecialVO{1, 2, 2};
    Sent();
    service.Model().tipVO.lave_time = 20;
    SiegeSignal::robSignal.Dispatch(300, 2);
    Click("tipContainer/occurTip/OccupyButton");
    // Runs well past the 20 seconds; a countdown still alive would add a give-up after the choice.
    for (int second = 0; second < 30; ++second) counter.Dispatch(1);
    ASSERT_EQ(Sent(), (std::vector<int>{0x925}));
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Occupy_0x925>(LastFrame().body)->state, SiegeManager::kOccupyRobbed);
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Occupy_0x925>(LastFrame().body)->id, PlotId(1, 2, 2));
}

TEST_F(SiegeWindowTest, ASparkleShowsOnADrawnHeldPlotEveryTenSeconds) {
    std::vector<int> draws;
    SiegeViewPorts::Current().draw = [&draws](int n) {
        draws.push_back(n);
        // The draw is an index into the held plots 0, 1, 2, 4 and 5, so 1 picks position 1.
        return 1;
    };
    EnterCity();
    const std::string effect = "mapContainer/effect/effectArr/e0";
    // Nothing is shown through nine seconds; the tenth tick shows the sparkle and the eleventh
    // hides it again.
    for (int second = 0; second < 9; ++second) counter.Dispatch(1);
    EXPECT_FALSE(Shown(effect));
    counter.Dispatch(1);
    ASSERT_TRUE(Shown(effect));
    EXPECT_EQ(draws, (std::vector<int>{5})) << "one draw among the five held plots";
    const auto at = root->FindChild(effect)->LocalPosition();
    EXPECT_EQ(at.x, 15.f) << "the second held plot, position 1";
    EXPECT_EQ(at.y, -192.f);
    counter.Dispatch(1);
    EXPECT_FALSE(Shown(effect));
}

TEST_F(SiegeWindowTest, ACollectFliesItsCountUpFromTheOwnPlotAndTheNumberEnds) {
    EnterCity();
    service.Model().cityVO.itemCount = 640;
    SiegeSignal::collectSignal.Dispatch();
    Engine::GameObject* number = root->FindChild("mapContainer/effect/collected");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->ActiveSelf());
    EXPECT_EQ(Label("mapContainer/effect/collected/Green20"), "640");
    EXPECT_EQ(number->LocalPosition().x, -190.f) << "the own plot, position 5, on the sparkle table";
    EXPECT_EQ(number->LocalPosition().y, 101.f);
    // 0.6 seconds in, the number is still there and rising; the 20 frames further down bring it to
    // 1.6 seconds, when it is gone.
    scene.RunFrames(*clock, 12, 0.05);
    ASSERT_NE(root->FindChild("mapContainer/effect/collected"), nullptr);
    EXPECT_GT(root->FindChild("mapContainer/effect/collected/Green20")->LocalPosition().y, 0.f) << "it rises";
    scene.RunFrames(*clock, 20, 0.05);
    // Looked up by path again, since the pointer taken earlier may refer to a destroyed object.
    EXPECT_EQ(root->FindChild("mapContainer/effect/collected"), nullptr) << "gone once faded";
}

TEST_F(SiegeWindowTest, TheStripNamesAHeldCityWithItsNumberOnlyOutsideTheRedCity) {
    // Gives the held text a known value; the table is shared, so it is emptied again at the end.
    Utils::Testing::LoadTable({{std::to_string(SiegeMyCityInfo::kHeldText), "(held)"}});
    EnterCity();
    // The name City1, the city number 2 and the held text, joined without spaces.
    EXPECT_EQ(Label("cityInfo/cityName"), "City12(held)") << "a normal city: its number and the held text";
    service.Model().cityVO.isRedSiege = true;
    // Changing the flag alone redraws nothing; the enter signal makes the strip read the model
    // again.
    SiegeSignal::enterSignal.Dispatch();
    EXPECT_EQ(Label("cityInfo/cityName"), "City1") << "the red city: its name alone";
    Utils::Testing::LoadTable({});
}

TEST_F(SiegeWindowTest, TheLeaveCooldownCountsDownOnTheStrip) {
    EnterCity(65);
    EXPECT_TRUE(Shown("cityInfo/cdTime"));
    // 65 seconds are shown as one minute and five; only the ending is compared because other text
    // may stand before the time.
    EXPECT_TRUE(Label("cityInfo/cdTime").ends_with("00:01:05")) << Label("cityInfo/cdTime");
    counter.Dispatch(60);
    EXPECT_TRUE(Label("cityInfo/cdTime").ends_with("00:00:05"));
    // Ten seconds against the five remaining: the count stops at zero instead of running below it.
    counter.Dispatch(10);
    EXPECT_FALSE(Shown("cityInfo/cdTime"));
    EXPECT_EQ(service.Model().cityVO.lave_cd_time, 0u);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
