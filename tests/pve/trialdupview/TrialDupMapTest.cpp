// The red-hero chapter window's map: each chapter's own map template is loaded into the
// map panel behind the mask, kept while the next chapter names the same template,
// replaced when it names another, and gone when the window is closed; an answer for a
// map no longer wanted builds nothing; the map draws the picture of the chapter's battle map.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureAsset.h"
#include "pve/trialdup/TrialDupModel.h"
#include "pve/trialdup/TrialDupSignals.h"
#include "pve/trialdupview/TrialDupView.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <any>
#include <map>

namespace Vek::Module::TrialDup {
namespace {

using Engine::GameObject;

// Opens the chapter window with one of three chapters and follows which map ends up in its panel.
// Template loads go through a static hook that only queues them, so a test decides when the
// answers arrive and can switch chapters in between. Opening a chapter asks for its template,
// Answer delivers what is queued, and the view then places the map and lifts the mask. The panel's
// child count shows whether a map was doubled or left behind.
class TrialDupMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        for (const char* name : {"TrialDupMap1", "TrialDupMap2"}) {
            GameObject* map = GameObject::Create(name);
            GameObject::Create("background", map)->AddComponent<CommonUI::UIImage>();
            GameObject* units = GameObject::Create("units", map);
            for (int i = 0; i < 3; ++i)
                GameObject::Create("select", GameObject::Create("unit" + std::to_string(i), units));
            GameObject::Create("arrow", map);
            map->SetActive(false);
            templates[name] = map;
        }
        // The hook only notes the name and keeps the callback; nothing is built until a test calls
        // Answer.
        TrialDupView::loadTemplate = [this](const std::string& name, TrialDupView::Loaded done) {
            asked.push_back(name);
            pending.emplace_back(name, std::move(done));
        };
        window = GameObject::Create("TrialDup");
        GameObject::Create("mapPanel", window);
        GameObject::Create("mask", window);
        view = window->AddComponent<TrialDupView>();
        scene.RunFrame();
        // red and ash name the same template and ember another one, which covers both keeping and
        // replacing a map. Each gets three units to match the three unit objects of a template.
        for (auto [chapter, map] : {std::pair{&red, "TrialDupMap1"}, std::pair{&ember, "TrialDupMap2"},
                                    std::pair{&ash, "TrialDupMap1"}}) {
            chapter->mapIDStr = map;
            chapter->isStoC = true;
            chapter->list.resize(3);
        }
    }
    // The hook is static and captures this fixture, so it has to be cleared before the fixture
    // goes.
    void TearDown() override { TrialDupView::loadTemplate = nullptr; }

    void Open(TrialDupVO& chapter) {
        view->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{&chapter}));
        view->Show();
    }
    // Answers the loads asked so far with the named templates.
    void Answer() {
        // The queue is moved out first, so a load asked for from inside a callback waits for the
        // next Answer and does not disturb this loop.
        auto answers = std::move(pending);
        pending.clear();
        for (auto& [name, done] : answers) done(name, templates[name]);
    }
    // Counts what really hangs in the panel, since Map() can name only one object and would not
    // reveal a second.
    std::size_t MapsInPanel() const { return window->FindChild("mapPanel")->Children().size(); }

    Engine::Scene scene;
    std::map<std::string, GameObject*> templates;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, TrialDupView::Loaded>> pending;
    TrialDupVO red, ember, ash;
    GameObject* window = nullptr;
    TrialDupView* view = nullptr;
};

TEST_F(TrialDupMapTest, EachChapterShowsItsOwnMapTemplate) {
    Open(red);
    EXPECT_EQ(asked, std::vector<std::string>{"TrialDupMap1"});
    EXPECT_TRUE(window->FindChild("mask")->ActiveSelf()) << "masked until the map is there";
    Answer();
    ASSERT_NE(view->Map(), nullptr);
    // The map gets a fixed name whatever its template is called, so paths such as
    // mapPanel/map/units work for each chapter.
    EXPECT_EQ(view->Map()->Name(), "map");
    EXPECT_NE(window->FindChild("mapPanel/map/units/unit2"), nullptr);
    EXPECT_FALSE(window->FindChild("mask")->ActiveSelf());

    Open(ash); // the same template: the map stays
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(MapsInPanel(), 1u);

    Open(ember); // another template replaces it
    // The old map goes as soon as another template is asked for, not when the new one arrives.
    EXPECT_EQ(view->Map(), nullptr);
    EXPECT_EQ(asked.back(), "TrialDupMap2");
    Answer();
    EXPECT_EQ(MapsInPanel(), 1u);
    ASSERT_NE(view->Map(), nullptr);

    view->CloseView();
    EXPECT_EQ(view->Map(), nullptr);
    EXPECT_EQ(MapsInPanel(), 0u);
}

TEST_F(TrialDupMapTest, TheMapDrawsThePictureOfTheChaptersBattleMap) {
    // The picture load is answered at once with a texture named after the request, so the name
    // found on the background tells what was asked for. It has to be set before Answer, as the map
    // asks for its picture while it is being built.
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name,
             std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(140, 80)));
    };
    red.battleMapId = 7;
    Open(red);
    Answer();
    const auto* background = window->GetComponentAt<CommonUI::UIImage>("mapPanel/map/background");
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->mainTexture);
    // The name is a fixed prefix followed by the chapter's battle map id, 7.
    EXPECT_EQ(background->mainTexture->name, "T_DungeonLevel_Map7");
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

TEST_F(TrialDupMapTest, AnAnswerForAMapNoLongerWantedBuildsNothing) {
    Open(red);
    Open(ember); // asked before the first map came
    // Both answers come in, TrialDupMap1 first. It is no longer the name the view waits for and is
    // dropped, and only TrialDupMap2 is built.
    Answer();
    EXPECT_EQ(MapsInPanel(), 1u) << "only the chapter shown now gets its map";
    // The name is the wanted one this time, but its map already stands, so a repeated answer must
    // not add another.
    view->OnLoadMap("TrialDupMap2", templates["TrialDupMap2"]); // a late second answer
    EXPECT_EQ(MapsInPanel(), 1u);
    view->OnLoadMap("TrialDupMap9", nullptr);
    EXPECT_EQ(MapsInPanel(), 1u);
}

TEST_F(TrialDupMapTest, AUnitsNewStateRedrawsTheFiguresWhereTheyStand) {
    Open(red);
    Answer();
    // Unit 2 is picked because a map that is set up afresh would select unit 0, so a lost pick can
    // be told from a kept one.
    view->OnClickUnit(2);
    const auto selected = [this](int i) {
        return window->FindChild("mapPanel/map/units/unit" + std::to_string(i) + "/select")->ActiveSelf();
    };
    ASSERT_TRUE(selected(2));
    // Sends the signal for a changed unit state by hand; the view must redraw the figures on the
    // map it has and not set the map up again.
    TrialDupSignal::TrialDupUintStateChangeSignal.Dispatch();
    EXPECT_TRUE(selected(2)) << "the pick stays";
    EXPECT_FALSE(selected(0)) << "the map does not fall back to the first unit";
    view->CloseView();
}

} // namespace
} // namespace Vek::Module::TrialDup
