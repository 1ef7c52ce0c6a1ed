// The skill-card window: the cards' centred row with a missing card's gap, the hints of
// a bought card and of a card in use, and a purchase refused for want of kit points.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pve/tower/TowerService.h"
#include "pve/towerview/TowerCardView.h"
#include "pve/towerview/TowerRankView.h"
#include "pve/towerview/TowerViewKit.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

using Engine::GameObject;

// Builds the card window by hand from the child names the view looks up, with a boss of three
// cards and a real service behind it. Tests change the service's model and then call the view,
// whose labels and button show the result.
class TowerCardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        // Set before any object is created, so that the objects of the test belong to this scene.
        scene->MakeActive();
        service.towerBossConfigSet = std::make_shared<TowerBossTable>();
        service.towerCardConfigSet = std::make_shared<TowerCardTable>();
        TowerBossConfig boss;
        boss.bossId(201);
        boss.cardIds = {1, 2, 3};
        service.towerBossConfigSet->Add(201, std::move(boss));
        for (int id : {1, 2, 3}) {
            TowerCardConfig card;
            card.id(id);
            card.name("Card" + std::to_string(id));
            card.desc("Desc" + std::to_string(id));
            // The cards cost 20, 40 and 60 kit points; with the 30 set below only the first can be
            // paid for.
            card.kit(20 * id);
            service.towerCardConfigSet->Add(id, std::move(card));
        }
        service.model().bossId = 201;
        service.model().kit = 30;
        // The ports are shared by all tower views and this callback captures the fixture, so
        // TearDown has to clear it.
        TowerViewPorts::Current().showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        root = GameObject::Create("TowerCard");
        for (const char* name : {"container", "hintLabel", "descLabel", "kitLabel", "button"}) {
            GameObject* child = GameObject::Create(name, root);
            // Only the children whose names end in Label carry text; the container and the button
            // stay bare objects.
            if (std::string_view(name).ends_with("Label")) child->AddComponent<Engine::UILabel>();
        }
        GameObject* cell = GameObject::Create("cellTemplate", root);
        cell->SetActive(false);
        // The width enters the spacing of the row: cards of 200 end up 240 apart.
        cell->AddComponent<Engine::UIWidget>()->width(200);
        cell->AddComponent<TowerCardCell>();
        // Added last, when all the children it works with exist.
        view = root->AddComponent<TowerCardView>();
    }
    void TearDown() override { TowerViewPorts::Current().showSysmsg = nullptr; }

    std::string Hint() const { return root->GetComponentAt<Engine::UILabel>("hintLabel")->text(); }
    bool BuyShown() const { return root->FindChild("button")->ActiveSelf(); }
    // Plays the end of a selection: the position, counted from 1, goes into the model first
    // because the view reads it from there.
    void Select(std::uint32_t position) {
        service.model().selectCardIdx = position;
        view->OnCardSelectEnd();
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    // Declared after the clock, and so destroyed before it.
    std::unique_ptr<Engine::Scene> scene;
    TowerService service;
    GameObject* root = nullptr;
    TowerCardView* view = nullptr;
    std::vector<int> sysmsgs;
};

TEST_F(TowerCardViewTest, ACardShowsItsPictureInAFrameOfItsGradesQualityColour) {
    // Answers each load at once with a texture that bears the requested name, so the picture can
    // be checked right after Refresh without running frames. The hook outlives the test and is
    // cleared at its end.
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name, std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(16, 16)));
    };
    struct Case {
        int type, grade;
    };
    // A card's type is not its quality grade: type 4 maps to grade 4, but type 1 to grade 2.
    for (const Case& c : {Case{4, 4}, Case{1, 2}}) {
        SCOPED_TRACE(c.type);
        TowerCardConfig row;
        row.type(c.type);
        row.asset("T_Tower_Card" + std::to_string(c.type));
        GameObject* object = GameObject::Create("card");
        auto* frame = GameObject::Create("bg", object)->AddComponent<Engine::UISprite>();
        auto* picture = GameObject::Create("image", object)->AddComponent<CommonUI::UIImage>();
        auto* cell = object->AddComponent<TowerCardCell>();
        // The cell holds a pointer to a row local to this loop pass, so the object is destroyed
        // before the row goes out of scope.
        cell->Conf = &row;
        cell->Refresh();
        EXPECT_EQ(frame->color, Utils::ColorUtil::GetColorByHeroQuality(c.grade));
        ASSERT_TRUE(picture->mainTexture);
        EXPECT_EQ(picture->mainTexture->name, row.asset());
        Engine::Object::DestroyImmediate(object);
    }
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

TEST_F(TowerCardViewTest, RankRowsShowThePortraitAndSetThePodiumApart) {
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> players;
    // Four players are the fewest that show both the podium and a plain row; levels from 40 to 43
    // tell the rows apart.
    for (int i = 0; i < 4; ++i) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->sex = 1;
        player->level = 40 + i;
        players.push_back(player);
    }
    service.model().players = players;
    GameObject* window = GameObject::Create("TowerRank");
    GameObject::Create("scrollPanel", window)->AddComponent<Engine::UIWidget>();
    GameObject* cell = GameObject::Create("cellTemplate", window);
    cell->AddComponent<Engine::UIWidget>();
    GameObject::Create("bg", cell)->AddComponent<Engine::UISprite>();
    GameObject::Create("rankLabel", cell)->AddComponent<Engine::UILabel>();
    GameObject* portrait = GameObject::Create("playerIcon", cell);
    portrait->AddComponent<Engine::UISprite>();
    GameObject::Create("levelLabel", portrait)->AddComponent<Engine::UILabel>();
    auto* row = cell->AddComponent<TowerRankCell>();
    row->numberFont1 = "plain";
    row->numberFont2 = "podium";
    // A template row authored turned or scaled still gives upright rows of unit scale.
    cell->SetLocalEulerAngles({0.f, 0.f, 30.f});
    cell->SetLocalScale({2.f, 2.f, 2.f});
    cell->SetActive(false);
    auto* rank = window->AddComponent<TowerRankView>();
    rank->Refresh();
    // One frame runs before the checks, so that work the view leaves to the frame is done too.
    scene->RunFrame();
    // The first three ranks each have their own background and share numberFont2; from the fourth
    // on the plain background and numberFont1 apply.
    const struct {
        int idx;
        const char* background;
        const char* font;
    } kRows[] = {{0, "T_CommonUI_List_ItemBg2", "podium"},
                 {1, "T_CommonUI_List_ItemBg1", "podium"},
                 {2, "T_CommonUI_List_ItemBg3", "podium"},
                 {3, "T_CommonUI_List_ItemBg0", "plain"}};
    for (const auto& c : kRows) {
        SCOPED_TRACE(c.idx);
        // Row names count from 0 while the rank shown counts from 1, so cell0 shows 1.
        const std::string at = "scrollPanel/cell" + std::to_string(c.idx) + "/";
        EXPECT_EQ(window->GetComponentAt<Engine::UISprite>(at + "bg")->spriteName, c.background);
        const auto* number = window->GetComponentAt<Engine::UILabel>(at + "rankLabel");
        EXPECT_EQ(number->trueTypeFont, c.font);
        EXPECT_EQ(number->text(), std::to_string(c.idx + 1));
        EXPECT_EQ(window->GetComponentAt<Engine::UISprite>(at + "playerIcon")->spriteName, "T_PlayerIcon_1");
        EXPECT_EQ(window->GetComponentAt<Engine::UILabel>(at + "playerIcon/levelLabel")->text(),
                  std::to_string(40 + c.idx));
        // Drops the trailing slash to get the path of the row itself.
        const GameObject* made = window->FindChild(at.substr(0, at.size() - 1));
        EXPECT_EQ(made->LocalScale().x, 1.f);
        EXPECT_EQ(made->LocalEulerAngles().z, 0.f);
    }
    Engine::Object::DestroyImmediate(window);
}

TEST_F(TowerCardViewTest, CardsStandInACentredRowAndAMissingOneLeavesItsGap) {
    view->Refresh();
    ASSERT_EQ(view->Cells().size(), 3u);
    // With three cards 240 apart, the middle one stands at 0 and the others at equal distances on
    // both sides.
    const float xs[] = {-240.f, 0.f, 240.f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(view->Cells()[i]->LocalPosition().x, xs[i]) << i;
    // Only card 3 is left in the table, though the boss still lists three. Its place comes from
    // its position in the boss's list, so it stays at 240 instead of moving to the middle, and the
    // old cells are gone.
    service.towerCardConfigSet = std::make_shared<TowerCardTable>();
    TowerCardConfig third;
    third.id(3);
    service.towerCardConfigSet->Add(3, std::move(third));
    view->Refresh();
    ASSERT_EQ(view->Cells().size(), 1u);
    EXPECT_FLOAT_EQ(view->Cells()[0]->LocalPosition().x, 240.f);
}

TEST_F(TowerCardViewTest, ABoughtCardHasNoBuyButtonAndACardInUseNamesItself) {
    // Bit 1 stands for position 2, so the second card counts as bought and the first does not.
    service.model().cardBit = 0b010;
    view->Refresh();
    Select(2);
    EXPECT_EQ(Hint(), Text(TowerCardView::kBoughtText));
    EXPECT_FALSE(BuyShown());
    Select(1);
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(BuyShown());
    // A card in use takes precedence over the selection: position 1 could be bought a moment ago,
    // but now the hint names card 3 and the button goes.
    service.model().cardIdx = 3;
    Select(1);
    EXPECT_EQ(Hint(), Text(TowerCardView::kInUseText) + "Card3" + Text(TowerCardView::kCloseText));
    EXPECT_FALSE(BuyShown());
}

TEST_F(TowerCardViewTest, ACardInUseOutsideTheBossesListClearsTheLastSelection) {
    view->Refresh();
    // Fills the description and shows the button first; otherwise the empty texts below would
    // prove nothing.
    Select(1);
    ASSERT_TRUE(BuyShown());
    ASSERT_EQ(root->GetComponentAt<Engine::UILabel>("descLabel")->text(), "Desc1");
    // The boss lists three cards, so position 5 has no card to name. The view must then blank the
    // hint and description and hide the button, or the texts of the first card would remain.
    service.model().cardIdx = 5;
    Select(2);
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("descLabel")->text(), "");
}

TEST_F(TowerCardViewTest, TooFewKitPointsShowTheMessageAndBuyNothing) {
    view->Refresh();
    // Card 2 costs 40 and the model has 30, so the click ends in the message, shown exactly once.
    Select(2);
    view->OnButtonClick();
    EXPECT_EQ(sysmsgs, std::vector<int>{TowerCardView::kNotEnoughKitMessage});
}

} // namespace
} // namespace Vek::Module
