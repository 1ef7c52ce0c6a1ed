// The nation-war loading panel: the bar follows the entry's counter, a finished counter
// leaves it, the nostalgic edition's background, the background covering a wide screen,
// and the hint that changes every minute.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/framework/MUIRootModel.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds the loading panel from bare objects and drives its view by hand. The view finds its parts
// by child name, so the names created in Make are part of the contract. A test fills the shared
// ports first, then makes the panel, and calls Refresh or Init to read the result off the bar, the
// label or the sprite. The last test builds its own tree, because the scaling needs a UI root and
// a panel.
class NationWarLoadingPanelTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }
    // The ports sit behind a static accessor. A hook left there, such as the hint lambda that
    // holds a reference to a local, would outlive its test.
    void TearDown() override { NationWarLoadingPorts::Current() = {}; }

    NationWarLoadingPanelView* Make() {
        GameObject* root = GameObject::Create("loadingPanel");
        GameObject::Create("bg", root)->AddComponent<Engine::UISprite>();
        GameObject* bar = GameObject::Create("mProgressBar", root);
        bar->AddComponent<Engine::UIProgressBar>();
        GameObject::Create("hintInfoLabel", root)->AddComponent<Engine::UILabel>();
        return root->AddComponent<NationWarLoadingPanelView>();
    }
    static float Bar(NationWarLoadingPanelView& panel) {
        return panel.GetGameObject()->GetComponentAt<Engine::UIProgressBar>("mProgressBar")->value();
    }
    static std::string Hint(NationWarLoadingPanelView& panel) {
        return panel.GetGameObject()->GetComponentAt<Engine::UILabel>("hintInfoLabel")->text();
    }

    Engine::Scene scene;
};

TEST_F(NationWarLoadingPanelTest, TheBarShowsTheLoadedShareAndAFinishedCounterLeavesIt) {
    NationWarLoadingPanelView* panel = Make();
    auto counter = std::make_shared<NationWarAssetList>();
    counter->count = 100;
    counter->remain = 25;
    // The share is (100 - 25) / 100 = 0.75. The panel shares the counter, so changing remain below
    // needs no new assignment.
    panel->mAssetList = counter;
    panel->Refresh();
    EXPECT_FLOAT_EQ(Bar(*panel), 0.75f);
    // By the same formula remain 0 would give 1.0. The bar stays at 0.75, so a finished counter no
    // longer moves it.
    counter->remain = 0;
    panel->Refresh();
    EXPECT_FLOAT_EQ(Bar(*panel), 0.75f);
}

TEST_F(NationWarLoadingPanelTest, TheFirstHintComesWithTheFirstStepAndTheNextAMinuteLater) {
    int hints = 0;
    // Numbering the texts shows in the label how often the port was asked.
    NationWarLoadingPorts::Current().hint = [&hints]() -> std::optional<std::string> {
        return "hint " + std::to_string(++hints);
    };
    NationWarLoadingPanelView* panel = Make();
    auto counter = std::make_shared<NationWarAssetList>();
    panel->mAssetList = counter;
    panel->Refresh();
    EXPECT_EQ(Hint(*panel), "hint 1");
    EXPECT_EQ(panel->cd, 60.f) << "no frame time has passed in a test";
    // The countdown is set by hand on either side of the change: 1.5 keeps the first hint, 0.5
    // brings the second.
    panel->cd = 1.5f;
    panel->Refresh();
    EXPECT_EQ(Hint(*panel), "hint 1");
    panel->cd = 0.5f;
    panel->Refresh();
    EXPECT_EQ(Hint(*panel), "hint 2");
}

TEST_F(NationWarLoadingPanelTest, TheNostalgicEditionShowsTheThirdBackground) {
    NationWarLoadingPorts::Current().isNostalgic = [] { return true; };
    // The draw answers 1 and the panel still shows picture 3, so the nostalgic answer wins over
    // it.
    NationWarLoadingPorts::Current().drawBackground = [] { return 1; };
    NationWarLoadingPanelView* panel = Make();
    panel->Init();
    EXPECT_EQ(panel->GetGameObject()->GetComponentAt<Engine::UISprite>("bg")->spriteName, "T_Loading_BG3");
}

TEST_F(NationWarLoadingPanelTest, TheBackgroundIsScaledToCoverAScreenWiderThanItsPicture) {
    UI::MUIRootModel::Forget();
    // The screen size is static, so it is kept here and put back at the end for later tests.
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    Engine::UIRoot::SetScreenSize({2560.f, 720.f});
    GameObject* uiRoot = GameObject::Create(std::string(UI::MUIRootModel::UIROOT_NAME));
    uiRoot->AddComponent<Engine::UIRoot>()->manualHeight = 720;
    GameObject* root = GameObject::Create("loadingPanel", uiRoot);
    // Built inactive, so that the view wakes only once the sprite has its size.
    root->SetActive(false);
    root->AddComponent<Engine::UIPanel>();
    auto* bg = GameObject::Create("bg", root)->AddComponent<Engine::UISprite>();
    bg->SetDimensions(1280, 720);
    root->AddComponent<NationWarLoadingPanelView>();
    root->SetActive(true);
    // Twice as wide as the picture at the same height: the width decides.
    EXPECT_FLOAT_EQ(bg->GetGameObject()->LocalScale().x, 2.f);
    // Width asks for 2560 / 1280 = 2, height for 720 / 720 = 1. The larger factor goes to both
    // axes, which keeps the proportions and lets the picture stand 1440 high on a 720 screen.
    EXPECT_FLOAT_EQ(bg->GetGameObject()->LocalScale().y, 2.f);
    Engine::UIRoot::SetScreenSize(screen);
    UI::MUIRootModel::Forget();
}

} // namespace
} // namespace Vek::Module::NationWar
