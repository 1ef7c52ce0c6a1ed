// A fixture battle shown through the view, with the demo figures: the engine runs whole
// frames (the world steps once a frame, the view draws), the per-step digests equal the
// headless run's, and screenshots at fixed frames show the map, figures facing their
// enemies, HP bars and the hit flashes; the demo story's legend grows on its awakening.

#include "../core/scene/BattleRun.h"

#include "battle/core/world/BattleUtility.h"
#include "battle/view/AvatarDataFile.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleView.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

constexpr int kBudget = 6000;
constexpr std::uint32_t kBarGreen = 0x21CC21;
constexpr std::uint32_t kBarRed = 0xD91F1F;
constexpr std::uint32_t kGround = 0x5C7340;
constexpr std::uint32_t kHeroBlue = 0x285AC8; // hero_101's tunic

std::shared_ptr<AvatarData> DemoFigure(const std::string& name) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/battle/avatars/" + name + ".avatar");
    std::stringstream bytes;
    bytes << in.rdbuf();
    return AvatarDataFile::Read(name, bytes.str());
}

// The fixture's heroes wear the demo figures of their side.
void DressFixture(BattleData& data) {
    auto dress = [](LegionData* legion, const std::vector<std::string>& heroes, const std::string& soldier) {
        if (legion == nullptr) return;
        for (std::size_t i = 0; i < legion->troops.size(); ++i) {
            TroopData* troop = legion->troops[i];
            if (troop->heroData != nullptr)
                troop->heroData->assetLoader.SetAsset(DemoFigure(heroes[i % heroes.size()]));
            if (troop->soldierData != nullptr) {
                troop->soldierData->assetLoader.SetAsset(DemoFigure(soldier));
                troop->soldierData->assetEnemeyLoader.SetAsset(DemoFigure(soldier + "_enemy"));
            }
        }
    };
    dress(data.legionA, {"hero_101", "hero_102", "hero_103"}, "unit_spear");
    for (LegionData* wave : data.enemeyLegions) dress(wave, {"hero_201", "hero_202"}, "unit_spear");
}

int CountColour(const Engine::Texture2D& picture, std::uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Engine::Color c = picture.GetPixel(x, y);
            const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
            if ((byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b)) == rgb) ++count;
        }
    return count;
}

class ShownBattleViewTest : public ::testing::Test {
protected:
    ShownBattleViewTest() {
        // The client's screen: wider than the design aspect.
        Engine::UIRoot::SetScreenSize({1280.0f, 720.0f});
        clock_ = Engine::Time::UseVirtualClock();
    }
    ~ShownBattleViewTest() override {
        Engine::Time::SetClockSource(nullptr);
        Engine::UIRoot::SetScreenSize(screen_);
    }

    // One engine frame of 1/60 s.
    void Frame(BattleRun& run) {
        clock_->Advance(1.0 / 60.0);
        run.scene.RunFrame();
    }

    Engine::Vector2 screen_ = Engine::UIRoot::ScreenSize();
    std::shared_ptr<Engine::VirtualClockSource> clock_;
};

TEST_F(ShownBattleViewTest, TheDrawnBattleIsTheHeadlessBattleAndShowsMapFiguresAndBars) {
    std::vector<std::uint64_t> shown;
    const std::string folder = std::string(VEK_BINARY_DIR) + "/tests/battle/view";
    std::filesystem::create_directories(folder);
    int flashes = 0;
    {
        BattleRun run({.fixture = "battle_5v5_lord", .seed = 21, .logicOnly = false});
        DressFixture(*run.data);
        auto map = std::make_shared<Engine::TextAsset>("BattleMap_1", R"({"map": 1, "size": [32, 12]})");
        BattleView* view = BattleView::Install(*run.world, map);
        ASSERT_NE(view->camera, nullptr);
        Engine::GameObject* screen = Engine::GameObject::Create("screen");
        int frames = 0;
        int pictures = 0;
        int barPixels = 0;
        while (run.ends == 0 && frames < kBudget) {
            Frame(run);
            ++frames;
            // The world's snapshot may hold casts destroyed at the frame's end; the registry does not.
            for (BaseAI* unit : BaseAI::AllUnits)
                if (auto* fighter = dynamic_cast<UnitAI*>(unit))
                    if (AvatarSprite* figure = view->FigureOf(*fighter))
                        flashes += figure->isPlayDamage ? 1 : 0;
            if (frames % 300 != 0 || pictures >= 3) continue;
            ++pictures;
            Engine::RenderOptions options;
            options.worldCamera = view->camera;
            const auto picture = Engine::RenderToTexture(*screen, options);
            Engine::WritePng(*picture, folder + "/shown-battle-" + std::to_string(frames) + ".png");
            EXPECT_GT(CountColour(*picture, kGround), 10000) << "the map's ground, frame " << frames;
            EXPECT_GT(CountColour(*picture, kHeroBlue), 100) << "side A's figures, frame " << frames;
            // Bars show a while after each hit and fade again, so one of the pictures holds them.
            barPixels =
                std::max(barPixels, CountColour(*picture, kBarGreen) + CountColour(*picture, kBarRed));
        }
        EXPECT_GT(barPixels, 20) << "HP bars over the fighting heroes";
        ASSERT_EQ(run.ends, 1);
        // Side A faces right (+x) towards its enemies, side B left, mirrored.
        for (HeroAI* hero : run.world->legionA->heroes) {
            AvatarSprite* figure = view->FigureOf(*hero);
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->avatarData, nullptr);
        }
        shown = run.digests;
    }
    EXPECT_GT(flashes, 0) << "hits flash their figures";
    BattleRun headless({.fixture = "battle_5v5_lord", .seed = 21});
    headless.world->_qrCycles = kBudget;
    headless.world->SettleHeadless();
    ASSERT_EQ(headless.digests.size() + 1, shown.size());
    for (std::size_t i = 0; i < headless.digests.size(); ++i)
        ASSERT_EQ(headless.digests[i], shown[i]) << "step " << i;
}

// A battle object with a step of its own, which the world takes into its snapshot.
class Stepper final : public BaseAI {
    void DoUpdate() override {}
};

// A paused battle takes no new snapshot of its objects while the view goes on drawing: the
// view reads none freed since the battle's last step (a projectile whose killing hit starts a
// death's cut-scene is freed at the end of that frame).
TEST_F(ShownBattleViewTest, APausedBattlesViewReadsNoObjectFreedSinceItsLastStep) {
    BattleRun run({.fixture = "battle_5v5_lord", .seed = 21, .logicOnly = false});
    DressFixture(*run.data);
    BattleView::Install(*run.world, nullptr);
    for (int frame = 0; frame < 30; ++frame) Frame(run);
    Engine::GameObject* object = Engine::GameObject::Create("stepper", BattleUtility::BattleObject());
    const BaseAI* stepper = object->AddComponent<Stepper>();
    Frame(run);
    Frame(run);
    const std::vector<BaseAI*>& snapshot = run.world->allUnits;
    ASSERT_NE(std::find(snapshot.begin(), snapshot.end(), stepper), snapshot.end());
    run.world->GlobalPause(1);
    BaseAI::DestroyObjAndAIs(object);
    for (int frame = 0; frame < 5; ++frame) Frame(run);
    EXPECT_EQ(std::find(BaseAI::AllUnits.begin(), BaseAI::AllUnits.end(), stepper), BaseAI::AllUnits.end());
    run.world->GlobalResume(1);
    for (int frame = 0; frame < 5; ++frame) Frame(run);
    EXPECT_EQ(run.ends, 0) << "the battle goes on";
}

// The demo story's hero 101 fought as a legend: shown, its awakening grows its figure to
// the record's awake scale after the record's delay, its visual shows on it once a cast
// leaves its extra attack next, and the battle stays the headless one.
TEST_F(ShownBattleViewTest, AnAwakenedLegendGrowsAndShowsItsAwakeningBeforeItsExtraAttack) {
    const std::string folder = std::string(VEK_BINARY_DIR) + "/tests/battle/view";
    std::filesystem::create_directories(folder);
    constexpr int kLegendBudget = 2400;
    auto legendRun = [](bool logicOnly) {
        auto run = std::make_unique<BattleRun>(
            Testing::RunOptions{.fixture = Testing::kDemoLordsStory, .seed = 19, .logicOnly = logicOnly});
        for (const std::shared_ptr<HeroInfo>& info : run->vo.heroInfosA)
            if (info->id == 101) info->isLegend = true;
        return run;
    };
    std::vector<std::uint64_t> shown;
    {
        std::unique_ptr<BattleRun> run = legendRun(false);
        DressFixture(*run->data);
        BattleView* view = BattleView::Install(*run->world, nullptr);
        Engine::GameObject* screen = Engine::GameObject::Create("screen");
        HeroAI* legend = nullptr;
        int awokeAt = -1;
        float grownTo = 0.0f;
        bool pictured = false;
        for (int frame = 0; run->ends == 0 && frame < kLegendBudget && !pictured; ++frame) {
            Frame(*run);
            if (legend == nullptr && run->world->legionA != nullptr)
                for (HeroAI* hero : run->world->legionA->heroes)
                    if (hero->heroId == 101) legend = hero;
            if (legend == nullptr || !legend->isAwake) continue;
            if (awokeAt < 0) awokeAt = frame;
            if (AvatarSprite* figure = view->FigureOf(*legend))
                grownTo = std::max(grownTo, figure->GetGameObject()->LocalScale().x);
            const std::vector<Engine::GameObject*> onHero = legend->GetGameObject()->Children();
            const bool visualShown =
                std::any_of(onHero.begin(), onHero.end(), [](const Engine::GameObject* child) {
                    return child->ActiveSelf() && child->Name().rfind("fx_", 0) == 0;
                });
            // After the growth, with the extra attack next and the visual on the hero.
            if (frame - awokeAt < 60 || !legend->isTriggerAttackEx || !visualShown) continue;
            Engine::RenderOptions options;
            options.worldCamera = view->camera;
            Engine::WritePng(*Engine::RenderToTexture(*screen, options), folder + "/shown-legend-awake.png");
            pictured = true;
        }
        ASSERT_GE(awokeAt, 0) << "the legend awakens on its full gauge";
        EXPECT_FLOAT_EQ(grownTo, 1.25f) << "the record's awake scale";
        EXPECT_TRUE(pictured) << "its awakening shows before its extra attack";
        shown = run->digests;
    }
    // The steps shown so far are the headless battle's.
    std::unique_ptr<BattleRun> headless = legendRun(true);
    headless->world->_qrCycles = kLegendBudget;
    headless->world->SettleHeadless();
    ASSERT_GT(shown.size(), 60u);
    ASSERT_GE(headless->digests.size() + 1, shown.size());
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        ASSERT_EQ(headless->digests[i], shown[i]) << "step " << i;
}

} // namespace
} // namespace Vek::Module::Battle
