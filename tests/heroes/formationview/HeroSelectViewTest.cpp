// The hero select window over heroes of the small hero table: the choice and its
// callbacks, confirming without a choice, scrolling from four candidates and the batch
// label of the count.

#include "engine/scene/Scene.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/HeroSelectView.h"
#include "heroes/window/HeroWindowServices.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/heroes/formationview/FormationViewTestKit.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::UIFormation::Testing {
namespace {

// Assembles the window from child objects with fixed names and runs Init once, so a test only has
// to call Show. The services lambda and the request callbacks capture this, and write what they
// receive into messages, chosen and cancels for the test to read.
class HeroSelectViewTest : public Hero::Testing::HeroTablesFixture {
protected:
    HeroSelectViewTest() {
        scene.MakeActive();
        services.showMessage = [this](int id, const std::function<void()>&) { messages.push_back(id); };
        Hero::HeroWindowServices::current = &services;
        GameObject* window = GameObject::Create("HeroSelectView");
        GameObject* scroll = GameObject::Create("scroll", window);
        scroll->AddComponent<Engine::UIScrollView>();
        GameObject::Create("widget", scroll);
        MakeHeadTemplate(scroll);
        GameObject::Create("number", window)->AddComponent<Engine::UILabel>();
        GameObject::Create("dragView", window)->AddComponent<Engine::UIDragScrollView>();
        view = window->AddComponent<HeroSelectView>();
        view->Init();
    }
    // The current pointer is static while services is a member of the test object, so it has to be
    // cleared here or it would outlive what it points to.
    ~HeroSelectViewTest() override { Hero::HeroWindowServices::current = nullptr; }

    // Hands the view a request for heroes 1 to candidates, so icons()[i] stands for hero i + 1.
    // The count is a std::any because it may arrive as text or as an int; it goes second in the
    // parameter list, after the request.
    void Show(int candidates, std::any count) {
        HeroSelectVO request;
        for (int id = 1; id <= candidates; ++id) request.infos.push_back(Hero::HeroInfo::CreateInstance(id));
        request.onSelect = [this](const std::shared_ptr<Hero::HeroInfo>& hero) { chosen = hero; };
        request.onCancel = [this] { ++cancels; };
        view->parameters =
            std::make_shared<std::vector<std::any>>(std::vector<std::any>{request, std::move(count)});
        view->OnDeferShow();
    }
    bool Shown(const char* path) const { return view->GetGameObject()->FindChild(path)->ActiveSelf(); }

    Engine::Scene scene;
    Hero::HeroWindowServices services;
    HeroSelectView* view = nullptr;
    std::vector<int> messages;
    std::shared_ptr<Hero::HeroInfo> chosen;
    int cancels = 0;
};

TEST_F(HeroSelectViewTest, ConfirmingWithoutAChoiceShows2101AndKeepsTheCallbacks) {
    Show(3, std::string("1"));
    // Nothing is chosen yet, so this confirm raises the message and leaves onSelect in place; the
    // second confirm below depends on that to reach chosen.
    view->OnConfirm();
    EXPECT_EQ(messages, (std::vector<int>{HeroSelectView::kNoChoiceMessage}));
    EXPECT_EQ(chosen, nullptr);
    ASSERT_EQ(view->icons().size(), 3u);
    view->OnClickHero(view->icons()[1]);
    EXPECT_EQ(view->icons()[1]->Status(), FormHeroInfo::kSelected);
    view->OnClickHero(view->icons()[2]);
    EXPECT_EQ(view->icons()[1]->Status(), FormHeroInfo::kFree);
    view->OnConfirm();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->config.id(), 3u);
    // The callbacks are dropped: a cancel afterwards calls nothing.
    view->OnCancel();
    EXPECT_EQ(cancels, 0);
}

TEST_F(HeroSelectViewTest, FourCandidatesScrollAndThreeDoNot) {
    Show(3, 1);
    EXPECT_FALSE(view->scrolls());
    EXPECT_TRUE(view->GetGameObject()->GetComponentAt<Engine::UIDragScrollView>("dragView")->Enabled());
    EXPECT_EQ(view->icons()[0]->GetGameObject()->GetComponent<Engine::UIDragScrollView>(), nullptr);
    // A second Show on the same view replaces the icons: four remain, not seven. Dragging moves
    // from the window's own dragView to a component on the icons.
    Show(4, 1);
    EXPECT_TRUE(view->scrolls());
    ASSERT_EQ(view->icons().size(), 4u);
    EXPECT_FALSE(view->GetGameObject()->GetComponentAt<Engine::UIDragScrollView>("dragView")->Enabled());
    EXPECT_NE(view->icons()[3]->GetGameObject()->GetComponent<Engine::UIDragScrollView>(), nullptr);
    view->OnCancel();
    EXPECT_EQ(cancels, 1);
}

TEST_F(HeroSelectViewTest, TheBatchLabelShowsACountOfTwoOrMore) {
    // Text and int counts are both read, and text that is no number counts as 1. The label appears
    // from 2 upwards, so a count that reads as 1 hides it.
    const struct {
        std::any count;
        int read;
        bool shown;
    } cases[] = {{std::string("1"), 1, false},
                 {std::string("5"), 5, true},
                 {5, 5, true},
                 {std::string("five"), 1, false},
                 {std::string(""), 1, false}};
    for (const auto& c : cases) {
        Show(2, c.count);
        EXPECT_EQ(view->count(), c.read);
        EXPECT_EQ(Shown("number"), c.shown) << c.read;
    }
    // The last case of the table left the label hidden, so a count of 5 is shown again before its
    // text is read.
    Show(2, std::string("5"));
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UILabel>("number")->text(), "批量选择：5个");
}

} // namespace
} // namespace Vek::Module::UIFormation::Testing
