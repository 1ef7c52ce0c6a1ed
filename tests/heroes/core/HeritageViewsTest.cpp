/*
 * Checks the two hero slots and the confirm panel of the heritage window, built from real scene
 * objects around a fake window. Both slots point at the same window, and that is how an update of
 * the base slot reaches the stars of the derived one. A test puts a hero into heroInfo and calls
 * UpdateHero; setting the field alone is not followed by a redraw here. The confirm panel reads
 * its cost and both heroes through the window and sends its request back through it.
 */
#include "battle/view/UIAvatar.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeritageViews.h"
#include "heroes/core/HeroVO.h"
#include "tests/heroes/core/HeroTestKit.h"

using namespace Vek;
using namespace Vek::Module::Hero;
using Engine::GameObject;

namespace {

// The heritage window as the views see it: two slots, a cost, the sent requests.
class HeritageWindow final : public IHeritageView {
public:
    // A fixed cost, which the confirm test expects to find as the text "35".
    int CalculateConsume() override { return 35; }
    void SendMessage() override { ++sent; }
    HeritageSelector* baseSelector() override { return base; }
    HeritageSelector* deriveSelector() override { return derived; }
    HeritageSelector* base = nullptr;
    HeritageSelector* derived = nullptr;
    int sent = 0;
};

class HeritageViewsTest : public Testing::HeroTablesFixture {
protected:
    HeritageViewsTest() {
        Engine::EngineLog::SetConsoleEnabled(false);
        // The scene is active before the slots are made, since GameObject::Create is not told
        // which scene to use.
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        window.base = Slot("Base");
        window.derived = Slot("Derived");
    }
    // The console setting is global, so it is turned back on for the tests that follow.
    ~HeritageViewsTest() override { Engine::EngineLog::SetConsoleEnabled(true); }

    // Builds one slot with its child objects. uiAvatar is left unset, so only the figure test,
    // which adds one, deals with figures. Three stars are enough because star levels run from 0 to
    // 3.
    HeritageSelector* Slot(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        auto* slot = root->AddComponent<HeritageSelector>();
        slot->heritageView = &window;
        slot->HeroDefault = GameObject::Create("Default", root);
        slot->HeroSelectedObj = GameObject::Create("Selected", root);
        slot->nameLabel = GameObject::Create("Name", root)->AddComponent<Engine::UILabel>();
        for (int i = 0; i < 3; ++i)
            slot->stars.emplace_back(
                GameObject::Create("Star" + std::to_string(i), root)->AddComponent<Engine::UISprite>());
        return slot;
    }

    // The step decides the stars: 0 gives none and 2 gives two.
    static std::shared_ptr<HeroInfo> Hero(int id, std::uint32_t uid, int step) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->heroVO->InitLevel(step, 0);
        return hero;
    }

    // Reads each star's own active flag, so the result does not depend on whether a parent object
    // is shown.
    static int StarsShown(const HeritageSelector& slot) {
        int shown = 0;
        for (const auto& star : slot.stars) shown += star->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Declared before window, so it is destroyed after it. The window only holds plain pointers to
    // the slots and does not delete them.
    std::unique_ptr<Engine::Scene> scene;
    HeritageWindow window;
};

TEST_F(HeritageViewsTest, TheDerivedSlotShowsTheBaseHerosStars) {
    // The base slot is still empty, so the derived slot has a hero but no stars to show.
    window.derived->heroInfo = Hero(1, 2, 0);
    window.derived->UpdateHero();
    EXPECT_EQ(StarsShown(*window.derived), 0);
    EXPECT_TRUE(window.derived->HeroSelectedObj->ActiveSelf());
    EXPECT_FALSE(window.derived->HeroDefault->ActiveSelf());
    EXPECT_EQ(window.derived->nameLabel->text(), "hero1");

    window.base->heroInfo = Hero(2, 1, 2); // two stars at step 2
    window.base->UpdateHero();
    EXPECT_EQ(StarsShown(*window.base), 2);
    // The derived slot was not updated by the test; the base slot's UpdateHero passed the two
    // stars on.
    EXPECT_EQ(StarsShown(*window.derived), 2);
    const std::string sprite = "T_CommonUI_Star" + std::to_string(window.base->heroInfo->starColor());
    EXPECT_EQ(window.derived->stars[0]->spriteName, sprite);
    EXPECT_EQ(window.derived->nameLabel->text(), "hero1");

    // Emptying the base slot also takes the stars off the derived one, which goes from 2 back to 0
    // while keeping its hero.
    window.base->heroInfo.reset();
    window.base->UpdateHero();
    EXPECT_TRUE(window.base->HeroDefault->ActiveSelf());
    EXPECT_FALSE(window.base->HeroSelectedObj->ActiveSelf());
    EXPECT_EQ(StarsShown(*window.derived), 0);
}

// A chosen hero's figure is the avatar of that slot's own hero, in the optional assets'
// look while they are there; an empty slot asks for no figure.
TEST_F(HeritageViewsTest, EachSlotsFigureShowsItsOwnHeroInTheOptionalLookWhenPresent) {
    using Vek::Module::CommonUI::UIAvatar;
    bool optional = false;
    UIAvatar::getAssetId = [](int id) { return "hero_" + std::to_string(id); };
    // The lambda refers to the local flag, so flipping it later changes the answer for the next
    // update without setting the hook again.
    UIAvatar::hasOptional = [&optional] { return optional; };
    std::vector<UIAvatar*> figures;
    for (HeritageSelector* slot : {window.base, window.derived}) {
        GameObject* figure = GameObject::Create("Avatar", slot->HeroSelectedObj.Get());
        figure->AddComponent<Engine::UISprite>();
        slot->uiAvatar = figure->AddComponent<UIAvatar>();
        figures.push_back(slot->uiAvatar.Get());
    }
    window.derived->UpdateHero();
    EXPECT_EQ(figures[1]->CachedAssetId(), "") << "no hero, no figure";

    window.derived->heroInfo = Hero(1, 2, 0);
    window.derived->UpdateHero();
    EXPECT_EQ(figures[1]->CachedAssetId(), "UIAvatar_hero_1");
    // From here on new figures get the "_shen" ending: id 2 becomes hero_2, then
    // UIAvatar_hero_2_shen. Updating the base slot refreshes the derived slot's stars but not its
    // figure, which keeps the plain name it got earlier.
    optional = true;
    window.base->heroInfo = Hero(2, 1, 2);
    window.base->UpdateHero();
    EXPECT_EQ(figures[0]->CachedAssetId(), "UIAvatar_hero_2_shen");
    EXPECT_EQ(figures[1]->CachedAssetId(), "UIAvatar_hero_1")
        << "the derived slot keeps its own hero's figure";
    // Both hooks are static and one refers to a local variable, so they must be cleared before
    // this test returns.
    UIAvatar::getAssetId = nullptr;
    UIAvatar::hasOptional = nullptr;
}

TEST_F(HeritageViewsTest, TheConfirmPanelShowsTheCostUnlessAFreeUseIsLeftAndConfirmSends) {
    GameObject* root = GameObject::Create("HeritageConfirm");
    auto* confirm = root->AddComponent<HeritageConfirm>();
    confirm->heritageView = &window;
    confirm->ConsumeLabel = GameObject::Create("Consume", root)->AddComponent<Engine::UILabel>();
    confirm->GuideLabel = GameObject::Create("Guide", root)->AddComponent<Engine::UILabel>();
    confirm->consumePanel = GameObject::Create("ConsumePanel", root);
    window.base->heroInfo = Hero(2, 1, 0);
    window.derived->heroInfo = Hero(1, 2, 0);
    // The argument is the number of free uses left: 0 shows the cost, and 1 hides the cost panel.
    confirm->ShowUp(0);
    EXPECT_TRUE(confirm->consumePanel->ActiveSelf());
    EXPECT_EQ(confirm->ConsumeLabel->text(), "35");
    EXPECT_NE(confirm->GuideLabel->text().find("hero2"), std::string::npos);
    // The guide text names the base hero before the derived one.
    EXPECT_LT(confirm->GuideLabel->text().find("hero2"), confirm->GuideLabel->text().find("hero1"));
    confirm->ShowUp(1);
    EXPECT_FALSE(confirm->consumePanel->ActiveSelf());
    confirm->OnConfirm();
    // sent starts at 0 and showing the panel does not raise it, so 1 means a single request, made
    // by OnConfirm.
    EXPECT_EQ(window.sent, 1);
}

} // namespace
