// Campaign windows over hand-made templates: the level map taking its picture's size and
// its chapter's scenery, a locked chapter card turning grey and back,
// the sweep window playing its rounds one after the other, the chapter-pass window
// releasing the held level-up window a second later, the common sweep's four recycled
// cells over one placeholder per round, a level cell's figures and touch area, and the
// boss shown on the cell's figures as the hero and as its soldiers.

#include "battle/core/service/BattleManager.h"
#include "battle/view/UIAvatar.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonBuyPanelView.h"
#include "pve/campaignview/DungeonChapterPanelView.h"
#include "pve/campaignview/DungeonComWipeView.h"
#include "pve/campaignview/DungeonInfoPanelView.h"
#include "pve/campaignview/DungeonLevelCell.h"
#include "pve/campaignview/DungeonLevelData.h"
#include "pve/campaignview/DungeonLevelPanelView.h"
#include "pve/campaignview/DungeonRewardPanelView.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/DungeonWipePanelView.h"
#include "tests/core/LogCapture.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/OnPressDownHandler.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/StarList.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

namespace Vek::Module::Dungeon {
namespace {

using Engine::GameObject;

GameObject* Labelled(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>();
    return object;
}

// A plain widget that has a size but draws nothing, for containers and touch areas. Sized below
// makes a sprite instead, for parts whose picture a test looks at.
GameObject* Area(const char* name, GameObject* parent, int width, int height) {
    GameObject* object = GameObject::Create(name, parent);
    auto* widget = object->AddComponent<Engine::UIWidget>();
    widget->width(width);
    widget->height(height);
    return object;
}

GameObject* Sized(const char* name, GameObject* parent, int width, int height) {
    GameObject* object = GameObject::Create(name, parent);
    auto* sprite = object->AddComponent<Engine::UISprite>();
    sprite->width(width);
    sprite->height(height);
    return object;
}

// A level cell as the map's template carries it: touch area, boss, soldier picture, a
// title plate with its label and a star row of three dark and lit stars, circle anchor.
DungeonLevelCell* LevelCell(const char* name, GameObject* parent = nullptr) {
    // Without a parent the cell stands on its own in the scene. Boss and Soldier start inactive,
    // so a figure that shows later was switched on by the cell.
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UIWidget>();
    GameObject::Create("TouchArea", object)->AddComponent<Engine::UIWidget>();
    Sized("Boss", object, 80, 110)->SetActive(false);
    Sized("Soldier", object, 60, 80)->SetActive(false);
    GameObject* title = GameObject::Create("Title", object);
    Labelled("Label", title);
    GameObject* stars = GameObject::Create("Stars", title);
    stars->AddComponent<Engine::UIWidget>();
    GameObject::Create("Container", stars)->AddComponent<Engine::UIWidget>();
    GameObject* star = GameObject::Create("StarCell", stars);
    star->AddComponent<Engine::UIWidget>();
    Sized("Dark", star, 16, 16);
    Sized("Light", star, 16, 16);
    // The star's two pictures exist before its component, and the star exists before the list that
    // takes it as its template.
    star->AddComponent<CommonUI::StarCell>();
    stars->AddComponent<CommonUI::StarList>();
    GameObject::Create("Circle", object);
    // Added last, over the finished tree.
    return object->AddComponent<DungeonLevelCell>();
}

class DungeonWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view ports are shared by the whole process. They are saved here and put back in
        // TearDown, because the functions set below capture this fixture and must not be called
        // after it is gone.
        saved = DungeonViewPorts::Current();
        scene.MakeActive();
        // Stores the call with its delay instead of waiting, so a test can check the seconds and
        // run the calls in an order of its choice.
        DungeonViewPorts::Current().delay = [this](std::function<void()> call, float seconds) {
            delayed.push_back({std::move(call), seconds});
        };
        DungeonViewPorts::Current().unlockMenuBehind = [this](int holder, int held) {
            unlocks.push_back({holder, held});
        };
    }
    void TearDown() override { DungeonViewPorts::Current() = saved; }

    DungeonViewPorts saved;
    Engine::Scene scene;
    DungeonService service;
    std::vector<std::pair<std::function<void()>, float>> delayed;
    std::vector<std::pair<int, int>> unlocks;
};

TEST_F(DungeonWindowsTest, TheLevelWindowsMediatorLogsAStaminaChangeAndNoOtherCurrency) {
    Core::Testing::LogCapture log;
    DungeonService service;
    // The mediator is given just its view, so it has to find the service through this static
    // pointer. The pointer is cleared at the end, before the local service goes away.
    DungeonService::instance = &service;
    auto* view = GameObject::Create("DungeonInfo")->AddComponent<DungeonInfoPanelView>();
    {
        // The inner block ends the mediator's life: its destructor has to take the listener off,
        // or the dispatch of 97 after the block would be logged as well.
        DungeonInfoPanelMediator mediator(*view);
        service.currencyChangeSignal->Dispatch(Core::CurrencyType::Gold, 40);
        service.currencyChangeSignal->Dispatch(Core::CurrencyType::Stamina, 96);
    }
    service.currencyChangeSignal->Dispatch(Core::CurrencyType::Stamina, 97);
    EXPECT_EQ(log.Count("Stamina Change : 96"), 1);
    // Counting the text without a figure covers all three dispatches: gold 40, stamina 96 and the
    // late 97. A total of one leaves 96 as the single logged change.
    EXPECT_EQ(log.Count("Stamina Change : "), 1) << "gold says nothing, and a removed mediator hears nothing";
    DungeonService::instance = nullptr;
}

// Showing the pass switches the effect on, clears the model's flag so it is shown once, and asks
// for a close one second later. The close then releases menu 93, held behind menu 25.
TEST_F(DungeonWindowsTest, TheChapterPassWindowReleasesTheLevelUpWindowASecondLater) {
    GameObject* root = GameObject::Create("DungeonChapterPass");
    GameObject* effect = GameObject::Create("chapterPassEffect", root);
    auto* panel = root->AddComponent<DungeonChapterPassPanel>();
    EXPECT_FALSE(effect->ActiveSelf());
    service.Model().level_isShowChapterPassEffect = true;

    panel->ShowPass();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_FALSE(service.Model().level_isShowChapterPassEffect);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].second, 1.0f);
    EXPECT_TRUE(unlocks.empty()) << "held until the second is over";
    // A second show before the first close: only the latest close releases.
    panel->ShowPass();
    // The first close is out of date, as the second show has replaced it. Releasing here would let
    // the level-up window in during the running effect.
    delayed[0].first();
    EXPECT_TRUE(unlocks.empty());
    delayed[1].first();
    EXPECT_EQ(unlocks, (std::vector<std::pair<int, int>>{{25, 93}}));
}

// The map's size comes from its picture and not from the template: containers of 1280 x 720 grow
// to 1600 x 900 once the picture is loaded. The load hook answers at once, so the result can be
// checked right after InitMap.
TEST_F(DungeonWindowsTest, TheLevelMapTakesItsPicturesSizeAndItsChaptersSceneryUnderTheCells) {
    Battle::BattleManager battles;
    service.battleManager = &battles;
    service.chapterConfigs = std::make_shared<DungeonChapterConfigSet>();
    // Chapter 1 has a picture the hook can deliver. The picture of chapter 2 ends in the hook's
    // last branch, which answers with null as for a failed load.
    for (const auto& [chapter, map] : {std::pair{1, "T_Map1"}, std::pair{2, "T_Gone"}}) {
        DungeonChapterConfig row;
        row.id(chapter);
        row.map(map);
        service.chapterConfigs->Add(MakeKey(chapter, 0), std::move(row));
    }
    service.Model().level_currentChapterId = 1;
    std::vector<std::string> asked;
    // Records every requested name and answers before returning. The scenery arrives as a compiled
    // template, so the view builds a real object from it.
    Vek::Engine::UIAssetLoad::Hook() = [&asked](const std::string& name, bool, Core::LoadCallback done) {
        asked.push_back(name);
        if (name == "T_Map1")
            done(name, std::make_shared<Engine::TextureAsset>(
                           name, std::make_shared<Engine::Texture2D>(1600, 900)));
        else if (name == "fu_ben_chang_jing_1")
            done(name,
                 std::make_shared<Engine::TextAsset>(
                     name, UI::CompileWindowTemplate(
                               R"({"prefab": "Effect/Mist", "root": {"name": "Mist", "components": []}})",
                               "Mist.json", nullptr, nullptr)));
        else
            done(name, nullptr);
    };
    GameObject* root = GameObject::Create("DungeonLevel");
    root->AddComponent<Engine::UIPanel>();
    GameObject* map = Area("mapContainer", Area("panelContainer", root, 1280, 720), 1280, 720);
    GameObject* image = GameObject::Create("mapImage", map);
    auto* picture = image->AddComponent<Engine::UITexture>();
    GameObject* scenery = GameObject::Create("mapEffectContainer", map);
    GameObject* cells = Area("cellContainer", map, 1280, 720);
    auto* view = root->AddComponent<DungeonLevelPanelView>();

    view->InitMap();
    ASSERT_TRUE(picture->mainTexture);
    EXPECT_EQ(picture->width(), 1600);
    EXPECT_EQ(picture->height(), 900);
    for (GameObject* sized : {map, cells}) {
        EXPECT_EQ(sized->GetComponent<Engine::UIWidget>()->width(), 1600) << sized->Name();
        EXPECT_EQ(sized->GetComponent<Engine::UIWidget>()->height(), 900) << sized->Name();
    }
    // The map's bottom left corner on the visible area's.
    EXPECT_FLOAT_EQ(map->LocalPosition().x, -640.f);
    EXPECT_FLOAT_EQ(map->LocalPosition().y, 900.f - 360.f);
    ASSERT_EQ(scenery->Children().size(), 1u);
    GameObject* mist = scenery->Children()[0];
    EXPECT_FLOAT_EQ(mist->LocalScale().x, 320.f);
    const auto* order = mist->GetComponent<Widgets::SetRenderQueue>();
    ASSERT_NE(order, nullptr) << "the scenery follows the cells' panel";
    // A negative gap draws the scenery before the panel it follows, which keeps it under the
    // cells. The children have to be included, since the effect's drawn parts may sit below its
    // root.
    EXPECT_EQ(order->gapToPanel, -2);
    EXPECT_TRUE(order->isIncludeChildren);

    asked.clear();
    view->InitMap();
    EXPECT_TRUE(asked.empty()) << "the chapter's map is already up";
    // A chapter whose picture is missing keeps what the window had.
    view->Clean();
    service.Model().level_currentChapterId = 2;
    view->InitMap();
    // One request and no more: when the picture fails, the chapter's scenery is not asked for
    // either. Map size and scenery of chapter 1 therefore stay together.
    EXPECT_EQ(asked, (std::vector<std::string>{"T_Gone"}));
    EXPECT_EQ(map->GetComponent<Engine::UIWidget>()->width(), 1600);
    EXPECT_EQ(scenery->Children().size(), 1u);
    // The hook is shared by the process and refers to the local list, so it must be taken out
    // before the list goes away.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

TEST_F(DungeonWindowsTest, TheSweepWindowsDrawTheirBackgroundPicture) {
    // Answers with a picture for one name and with null for any other. The unusual width of 16
    // shows that this picture arrived.
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name, name == "T_DungeonLevel_Map2" ? std::make_shared<Engine::TextureAsset>(
                                                       name, std::make_shared<Engine::Texture2D>(16, 9))
                                                 : nullptr);
    };
    const std::pair<const char*, std::function<void(GameObject*)>> windows[] = {
        {"DungeonWipe", [](GameObject* root) { root->AddComponent<DungeonWipePanelView>(); }},
        {"DungeonComWipe", [](GameObject* root) { root->AddComponent<DungeonComWipeView>(); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        GameObject* root = GameObject::Create(name);
        root->AddComponent<Engine::UIPanel>();
        auto* back = GameObject::Create("backImage", root)->AddComponent<CommonUI::UIImage>();
        // No view method is called after this: adding the component is enough to load the
        // background, provided the image object already exists below the root.
        make(root);
        ASSERT_TRUE(back->mainTexture);
        EXPECT_EQ(back->mainTexture->width(), 16);
    }
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

// The first row shows the gift at rest. For a page turn, the second row carries the old gift out
// while the third brings the new one in; afterwards the first row takes over the new gift and the
// moving rows are emptied.
TEST_F(DungeonWindowsTest, TheStarGiftPagesWithItsRowsSlidingOnePagePerSlide) {
    // The slide runs on this clock, so the frames below advance it by a fixed step and not by real
    // time.
    const auto clock = Engine::Time::UseVirtualClock();
    service.chapterConfigs = std::make_shared<DungeonChapterConfigSet>();
    for (int chapter = 1; chapter <= 3; ++chapter) {
        DungeonChapterConfig row;
        row.id(chapter);
        row.stars(6);
        Core::PB::ItemNum gift;
        gift.id(500 + chapter);
        gift.num(2);
        row.rewards.push_back(std::move(gift));
        service.chapterConfigs->Add(MakeKey(chapter, 0), std::move(row));
    }
    service.Model().grades = {DungeonGrade{
        .maxOpenChapterId = 3, .getStarCounts = {6, 0, 0}, .getRewardStats = {true, false, false}}};
    GameObject* root = GameObject::Create("DungeonReward");
    root->AddComponent<Engine::UIPanel>();
    for (const char* label : {"chapterNameLabel", "starCountLabel"}) Labelled(label, root);
    GameObject* clip = GameObject::Create("rewardClip", root);
    GameObject* rows[3];
    for (int n = 0; n < 3; ++n) {
        rows[n] = Area(("itemContainer" + std::to_string(n + 1)).c_str(), clip, 440, 90);
        // The first row never moves and gets no tween. The others have the trigger None, so a
        // press on the row starts nothing and the view alone begins the slide.
        if (n == 0) continue;
        rows[n]->AddComponent<Engine::TweenPosition>()->duration = 0.3f;
        rows[n]->AddComponent<Engine::UIPlayTween>()->trigger = Engine::UIPlayTween::Trigger::None;
    }
    GameObject* icon = Sized("ItemIcon", root, 60, 60);
    icon->AddComponent<CommonUI::ItemIcon>()->floor = icon->GetComponent<Engine::UISprite>();
    auto* view = root->AddComponent<DungeonRewardPanelView>();
    const auto names = [](GameObject* row) {
        std::vector<std::string> shown;
        for (const GameObject* child : row->Children()) shown.push_back(child->Name());
        return shown;
    };

    view->UpdateView();
    EXPECT_EQ(names(rows[0]), (std::vector<std::string>{"501"}));
    view->RightArrowButtonClick();
    // This press falls into the running slide and is dropped. If it counted, the page would be
    // chapter 3 while the rows still carry the gifts of 1 and 2.
    view->RightArrowButtonClick();
    EXPECT_EQ(view->chapterId(), 2) << "one page per slide";
    EXPECT_EQ(names(rows[1]), (std::vector<std::string>{"501"})) << "the shown gift slides out";
    EXPECT_EQ(names(rows[2]), (std::vector<std::string>{"502"})) << "the next one slides in";
    // One row width to the right of the resting place, so the new gift enters directly behind the
    // old one.
    EXPECT_FLOAT_EQ(rows[2]->LocalPosition().x, 440.f) << "from the right";
    // Enough frames to take the slide of 0.3 seconds past its end, where the rows change roles and
    // the arrows work again.
    scene.RunFrames(*clock, 60);
    EXPECT_EQ(names(rows[0]), (std::vector<std::string>{"502"}));
    EXPECT_TRUE(names(rows[2]).empty());
    view->LeftArrowButtonClick();
    EXPECT_EQ(view->chapterId(), 1) << "the arrows take presses again";
}

TEST_F(DungeonWindowsTest, ChapterCardsShowTheirPicturesAndTheRowScrollsToTheCurrentOne) {
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name,
             std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(200, 300)));
    };
    service.chapterConfigs = std::make_shared<DungeonChapterConfigSet>();
    for (int chapter = 1; chapter <= 10; ++chapter) {
        DungeonChapterConfig row;
        row.id(chapter);
        row.assets("T_Card_" + std::to_string(chapter));
        service.chapterConfigs->Add(MakeKey(chapter, 0), std::move(row));
    }
    // Chapter 9 is the highest open one and therefore current. Chapter 10 still gets a card as the
    // next one, which makes the row ten cards long.
    service.Model().grades = {DungeonGrade{.maxOpenChapterId = 9}};
    GameObject* root = GameObject::Create("DungeonChapter");
    root->AddComponent<Engine::UIPanel>();
    GameObject* scroll = GameObject::Create("mScrollView", root);
    auto* panel = scroll->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 900, 520};
    scroll->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Horizontal;
    // With the top left pivot the cards are placed from the row's start, so the first card's
    // centre is at 100 and the ninth's at 8 * 200 + 100 = 1700.
    Area("chapterCellContainer", scroll, 900, 520)
        ->GetComponent<Engine::UIWidget>()
        ->pivot(Engine::Pivot::TopLeft);
    GameObject* card = GameObject::Create("ChapterCell", root);
    card->AddComponent<CommonUI::UIImage>()->SetDimensions(200, 300);
    card->AddComponent<DungeonChapterCell>();
    GameObject::Create("effectPanel", root);
    GameObject::Create("arrowEffect", root)->AddComponent<Engine::UIWidget>();
    auto* view = root->AddComponent<DungeonChapterPanelView>();

    view->initView();
    view->UpdateView();
    ASSERT_EQ(view->chapterCells().size(), 10u);
    // Cells are in chapter order from index 0, so index 8 is chapter 9.
    const auto* picture = view->chapterCells()[8]->GetGameObject()->GetComponent<CommonUI::UIImage>();
    ASSERT_TRUE(picture->mainTexture);
    EXPECT_EQ(picture->mainTexture->name, "T_Card_9");
    // Chapter 9 is current, at 1700 on a row that ends with the shown chapter 10 at 2000:
    // the row scrolls to its end.
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 1100.f);
    // Centring the card would need 1700 - 450 = 1250, but the row ends at 2000 - 900 = 1100, and
    // the smaller offset wins. The scroll object moves by the same amount in the opposite
    // direction; if the two differed, the cards would shift inside the clip.
    EXPECT_FLOAT_EQ(scroll->LocalPosition().x, -1100.f);
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

// The press handler repeats while the button is held, and each repeat raises the number by one
// until the purchase limit from the port is reached.
TEST_F(DungeonWindowsTest, HoldingPlusRaisesTheTriesToBuyOncePerRepeatUpToTheMost) {
    DungeonViewPorts::Current().maxCanBuyCount = [] { return 3; };
    std::vector<int> refusals;
    DungeonViewPorts::Current().showSysmsg = [&refusals](int id, std::vector<std::string>) {
        refusals.push_back(id);
    };
    DungeonLevelConfig row;
    row.id(1101);
    row.dailyFreeCount(3);
    // The record keeps a pointer to the local row, so the row has to live as long as the view
    // reads the record.
    service.Model().level_levelVODict[1101] = DungeonLevelVO{.id = 1101, .leftCount = 0, .config = &row};
    service.Model().level_selectLevelId = 1101;
    GameObject* root = GameObject::Create("DungeonBuy");
    root->AddComponent<Engine::UIPanel>();
    for (const char* label : {"boughtLabel", "countLabel", "priceLabel"}) Labelled(label, root);
    GameObject* plus = Sized("plusButton", root, 50, 50);
    plus->AddComponent<Widgets::OnPressDownHandler>();
    auto* view = root->AddComponent<DungeonBuyPanelView>();
    view->UpdateView();

    plus->SendMessage("OnPress", true);
    // More frames than the limit of 3 has room for, so the label stops because of the limit and
    // not because the press ended.
    for (int frame = 0; frame < 5; ++frame) scene.RunFrame();
    plus->SendMessage("OnPress", false);
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("countLabel")->text(), "3");
    EXPECT_TRUE(refusals.empty()) << "held past the most, plus stays silent";
}

TEST_F(DungeonWindowsTest, ALockedChapterCardIsGreyOverItsTree) {
    DungeonChapterConfig row;
    row.id(2);
    GameObject* card = GameObject::Create("2");
    card->AddComponent<Engine::UISprite>();
    Labelled("mLabel1", card);
    auto* effect = card->AddComponent<Widgets::ColorEffect>();
    auto* cell = card->AddComponent<DungeonChapterCell>();
    // Not open but next: the card is shown, yet grey. The effect has to cover the children too, or
    // the label would keep its colours on a grey card.
    cell->Vo(DungeonChapterVO{.config = &row, .isOpen = false, .isNext = true});
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Gray);
    EXPECT_TRUE(effect->isRecusive);
    // The same cell gets a new record, as happens when a list is refreshed. The earlier grey must
    // be undone explicitly, since the effect stays on the object.
    cell->Vo(DungeonChapterVO{.config = &row, .isOpen = true, .isCurrent = true});
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal) << "an opened chapter gets its colours back";
}

// Every round gets a light placeholder that holds its position, while four real cells are moved to
// the placeholders in view and filled again. A long sweep therefore costs no more cells than a
// short one.
TEST_F(DungeonWindowsTest, TenSweepRoundsLiveInFourRecycledCells) {
    GameObject* root = GameObject::Create("DungeonComWipe");
    GameObject* scroll = GameObject::Create("mScrollView", root);
    auto* panel = scroll->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // Tall enough that the playback never scrolls the column.
    panel->baseClipRegion = {0, 0, 580, 2000};
    GameObject::Create("cellContainer", scroll);
    GameObject* cell = GameObject::Create("ResultCell", root);
    Sized("background", cell, 560, 80);
    for (const char* part : {"titleLabel", "finishLabel"}) Labelled(part, cell);
    cell->AddComponent<DungeonComWipeCell>();
    auto* view = root->AddComponent<DungeonComWipeView>();
    // The template cell hides itself from view after the first frame; just its copies are shown.
    scene.RunFrame();
    EXPECT_FALSE(cell->ActiveSelf());

    Rounds ids(10, {501}), nums(10, {2});
    // The tenth round is left empty in both lists. The lists must match in length, and an empty
    // round stands for the end of the sweep.
    ids[9].clear();
    nums[9].clear();
    view->OnWipeResult(ids, nums);
    ASSERT_EQ(view->cellList().size(), 1u) << "the first round pops in before the others follow";
    // The stored calls are swapped out first. A call may store further delays, and growing the
    // vector during the loop would break the iteration.
    for (auto& call : std::exchange(delayed, {})) call.first();
    EXPECT_EQ(view->playindex(), 0) << "all shown";
    ASSERT_EQ(view->cellList().size(), 4u);
    ASSERT_EQ(view->widgetList().size(), 10u);
    std::vector<std::string> names;
    for (const GameObject* live : view->cellList()) names.push_back(live->Name());
    // As the later rounds came in, the cells of the first ones were reused, so the last four
    // rounds remain, in round order.
    EXPECT_EQ(names, (std::vector<std::string>{"Round6", "Round7", "Round8", "Round9"}));
    EXPECT_TRUE(view->cellList().back()->FindChild("finishLabel")->ActiveSelf())
        << "an empty round is the finish";
    EXPECT_EQ(view->widgetList()[3]->Name(), "Widget-3");
    // A round is 80 high with a gap of 15, so round 1 starts at -95 and round n at -95 * n.
    EXPECT_FLOAT_EQ(view->widgetList()[1]->LocalPosition().y, -95.f);

    // Scrolled back to the top: three placeholders (rounds 95 apart, 80 high) reach into
    // the panel, the fourth cell hides.
    panel->baseClipRegion = {0, 0, 580, 260};
    // The region is 260 high around -140 and shows -10 to -270. Rounds start at 0, -95, -190 and
    // -285, so round 3 begins 15 below the lower edge. No view method and no frame follows:
    // setting the offset alone must make the cells move.
    panel->clipOffset({290, -140});
    names.clear();
    for (const GameObject* live : view->cellList())
        if (live->ActiveSelf()) names.push_back(live->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Round0", "Round1", "Round2"}));
    // A cell stands exactly on its round's placeholder; reuse changes position and content
    // together.
    EXPECT_FLOAT_EQ(view->cellList()[1]->LocalPosition().y, view->widgetList()[1]->LocalPosition().y);

    // Lists that do not match change nothing.
    view->OnWipeResult(Rounds(2), Rounds(3));
    EXPECT_EQ(view->widgetList().size(), 10u);
}

// This window makes one cell per round and keeps them all. The first round plays its entrance; the
// others follow once the stored call runs, without an entrance of their own. Then the close button
// returns, the model is marked as finished, and the column glides up to the last round.
TEST_F(DungeonWindowsTest, SweepRoundsFollowOneAnotherAndTheColumnGlidesToTheLast) {
    DungeonLevelConfig row;
    row.id(1001);
    DungeonModel& model = service.Model();
    model.level_levelVODict[1001] = DungeonLevelVO{.id = 1001, .leftCount = 5, .config = &row};
    model.level_selectLevelId = 1001;
    model.wipe_currentLevelId = 1001;
    // Twelve empty rounds are enough: the test looks at the number of cells and their places, not
    // at items. Both lists need the same length.
    model.wipe_wipeItemIds = Rounds(12);
    model.wipe_wipeItemNums = Rounds(12);
    GameObject* root = GameObject::Create("DungeonWipe");
    GameObject* scroll = GameObject::Create("mScrollView", root);
    scroll->AddComponent<Engine::UIPanel>()->baseClipRegion = {290.f, -180.f, 580.f, 360.f};
    GameObject::Create("cellContainer", scroll);
    GameObject* cell = GameObject::Create("ResultCell", root);
    Sized("background", cell, 560, 100);
    Labelled("titleLabel", cell);
    Labelled("finishLabel", cell);
    cell->AddComponent<DungeonWipeResultCell>();
    GameObject* close = GameObject::Create("closeButton", root);
    auto* view = root->AddComponent<DungeonWipePanelView>();
    scene.RunFrame();

    view->OnWipeResult();
    ASSERT_EQ(view->cellList().size(), 1u) << "the later rounds wait for the first";
    EXPECT_TRUE(view->cellList()[0]->isPlayTween);
    EXPECT_FALSE(close->ActiveSelf());
    // If this press got through, a new sweep would begin while the rounds of the old one are still
    // coming in.
    view->OnWipeOneButtonClick(); // a press during the playback
    EXPECT_EQ(view->cellList().size(), 1u) << "ignored";

    // Takes the calls out of the vector before running them, so calls stored meanwhile do not
    // disturb the loop.
    for (auto& call : std::exchange(delayed, {})) call.first();
    ASSERT_EQ(view->cellList().size(), 12u);
    for (std::size_t i = 1; i < 12; ++i) EXPECT_FALSE(view->cellList()[i]->isPlayTween) << i;
    EXPECT_TRUE(view->cellList()[11]->GetGameObject()->FindChild("finishLabel")->ActiveSelf());
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_TRUE(model.wipe_isWipeFinish);
    // Twelve rounds of 100 and their gaps stand 1380 high under a 360-high view.
    auto* glide = scroll->FindChild("cellContainer")->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(glide, nullptr);
    // Each round takes 100 plus a gap of 15, and 12 * 115 = 1380. Moving the column up by 1380 -
    // 360 = 1020 puts the bottom of the last round on the lower edge of the view.
    EXPECT_FLOAT_EQ(glide->to.y, 1380.f - 360.f);
    EXPECT_FLOAT_EQ(glide->duration, 1.5f);
}

TEST_F(DungeonWindowsTest, ALevelCellShowsItsBossAsTheHeroAndAsItsSoldiers) {
    std::vector<std::string> loads;
    // Notes the name and never answers. The requests are all this test needs, and no figure gets a
    // picture.
    Vek::Engine::UIAssetLoad::Hook() = [&loads](const std::string& name, bool, Core::LoadCallback) {
        loads.push_back(name);
    };
    // The avatar asks these two shared functions for its names. Hero 201 gives the asset hero_201
    // as the boss and the unit type archer as a soldier, so the two uses of one id can be told
    // apart by the requested name.
    CommonUI::UIAvatar::getAssetId = [](int id) { return "hero_" + std::to_string(id); };
    CommonUI::UIAvatar::getUnitType = [](int id) {
        return id == 201 ? std::string("archer") : std::string();
    };
    DungeonLevelConfig main;
    main.id(1001);
    main.isProgress(true);
    main.bossId(201);
    GameObject* object = GameObject::Create("1001");
    GameObject* figure = Sized("Boss", object, 80, 110);
    figure->AddComponent<CommonUI::UIAvatar>();
    figure->SetActive(false);
    auto* cell = object->AddComponent<DungeonLevelCell>();
    DungeonLevelCellData data;
    data.soldierTrans.resize(2);
    cell->Build(data, &main);
    // Two soldier places give two archer requests, made before the hero's own. The order is part
    // of the check.
    EXPECT_EQ(loads, (std::vector<std::string>{"UIAvatar_archer", "UIAvatar_archer", "UIAvatar_hero_201"}));
    cell->Clean();
    // -1 means the avatar holds no hero. A figure still holding 201 after Clean would keep the old
    // boss when the cell is used again.
    EXPECT_EQ(figure->GetComponent<CommonUI::UIAvatar>()->cachedHeroId, -1) << "the cell drops its figures";
    // The hook refers to the local list and the two name functions are shared by the process, so
    // none of the three may stay set after this test.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    CommonUI::UIAvatar::getAssetId = nullptr;
    CommonUI::UIAvatar::getUnitType = nullptr;
}

// A main-line level shows its boss with soldiers around it, an ordinary level a single soldier
// picture. Which one is built depends on the row's isProgress; the same layout data serves both
// cells.
TEST_F(DungeonWindowsTest, ALevelCellsFiguresAndTouchArea) {
    DungeonLevelConfig main, ordinary;
    main.id(1001);
    main.isProgress(true);
    main.maxStar(3);
    ordinary.id(1002);
    ordinary.maxStar(0);
    const auto makeCell = [](const char* name) { return LevelCell(name); };
    DungeonLevelCellData data;
    data.heroTran.p = {10, 20, 0};
    data.soldierTrans.resize(3);
    // The first soldier lies 100 to the left at half scale and so reaches 120 from the cell's
    // middle. The cell is widened evenly to both sides, which makes it 240 wide.
    data.soldierTrans[0].p = {-100, -40, 0};
    data.soldierTrans[0].s = {0.5f, 0.5f, 1};
    // A soldier that is not to be shown is still built, so the list keeps three entries that match
    // the layout by index; it is merely inactive.
    data.soldierTrans[2].isShow = false;
    data.bigSoldierTran.p = {5, -5, 0};

    DungeonLevelCell* boss = makeCell("1001");
    boss->Build(data, &main);
    ASSERT_NE(boss->heroAvatar(), nullptr);
    ASSERT_EQ(boss->soldierAvatars().size(), 3u);
    EXPECT_FALSE(boss->soldierAvatars()[2]->ActiveSelf());
    const auto* touch = boss->GetGameObject()->GetComponentAt<Engine::UIWidget>("TouchArea");
    EXPECT_EQ(touch->width(), 150);
    EXPECT_EQ(touch->height(), 170);
    // The touch area follows the boss, whose place in the layout is x = 10, and not the cell's
    // middle.
    EXPECT_FLOAT_EQ(boss->GetGameObject()->FindChild("TouchArea")->LocalPosition().x, 10.f);
    // The widest reach is the first soldier's, a figure of the boss's size at the layout's
    // half scale: 100 + 0.5 * 80 / 2.
    EXPECT_EQ(boss->GetGameObject()->GetComponent<Engine::UIWidget>()->width(), 240);
    // The figures stand one depth over the template's.
    EXPECT_EQ(boss->heroAvatar()->GetComponent<Engine::UISprite>()->depth(), 1);
    for (const GameObject* figure : boss->soldierAvatars())
        EXPECT_EQ(figure->GetComponent<Engine::UISprite>()->depth(), 1) << figure->Name();

    // An ordinary level's soldier takes its picture's size.
    DungeonLevelCell* soldier = makeCell("1002");
    auto* picture = soldier->GetGameObject()->GetComponentAt<Engine::UISprite>("Soldier");
    // The sprite in the atlas is 50 x 70 while the template's widget is 60 x 80, so the check
    // below can tell whether the picture's own size was taken.
    picture->atlas = std::make_shared<Engine::UIAtlas>();
    picture->atlas->AddSprite({.name = "T_Soldier", .width = 50, .height = 70});
    picture->spriteName = "T_Soldier";
    soldier->Build(data, &ordinary);
    EXPECT_EQ(picture->width(), 50);
    EXPECT_EQ(picture->height(), 70);
    EXPECT_EQ(soldier->heroAvatar(), nullptr);
    // An ordinary level has a smaller touch area than the boss's 150, placed on its soldier at x =
    // 5.
    EXPECT_EQ(soldier->GetGameObject()->GetComponentAt<Engine::UIWidget>("TouchArea")->width(), 90);
    EXPECT_FLOAT_EQ(soldier->GetGameObject()->FindChild("TouchArea")->LocalPosition().x, 5.f);

    // Closed levels take no touch; the plate needs stars to give and an open level.
    DungeonLevelVO closed{.id = 1001, .isOpen = false, .config = &main};
    boss->vo = &closed;
    // The cell reads its record through a pointer, so a new record has an effect only after
    // UpdateView.
    boss->UpdateView();
    EXPECT_FALSE(boss->GetGameObject()->FindChild("Title")->ActiveSelf());
    boss->OnClickHandler();
    // The selection stays at its initial 0: a press on a closed level must not reach the model.
    EXPECT_EQ(service.Model().level_selectLevelId, 0);
    DungeonLevelVO open{.id = 1001, .openStar = 2, .isOpen = true, .config = &main};
    boss->vo = &open;
    boss->UpdateView();
    EXPECT_TRUE(boss->GetGameObject()->FindChild("Title")->ActiveSelf());
    const auto* row = boss->GetGameObject()->GetComponentAt<CommonUI::StarList>("Title/Stars");
    ASSERT_EQ(row->Cells().size(), 3u);
    std::vector<bool> lit;
    for (const CommonUI::StarCell* cell : row->Cells())
        lit.push_back(cell->starLight->GetGameObject()->ActiveSelf());
    // Stars light up from the left: two of three earned gives lit, lit, dark. The row is as long
    // as the level's maxStar.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(row->Cells()[0]->starLight->spriteName, "T_CommonUI_Star5");
    boss->OnClickHandler();
    EXPECT_EQ(service.Model().level_selectLevelId, 1001);
    // This level is open, but its maxStar is 0. With no stars to give, the title plate stays
    // hidden even so.
    DungeonLevelVO noStars{.id = 1002, .isOpen = true, .config = &ordinary};
    soldier->vo = &noStars;
    soldier->UpdateView();
    EXPECT_FALSE(soldier->GetGameObject()->FindChild("Title")->ActiveSelf());
}

// The arrow takes its height from the title for a main-line level and from the soldier for an
// ordinary one. Sideways it stands over the figure: the boss or the soldier.
TEST_F(DungeonWindowsTest, TheArrowStandsOverTheLevelsTitleOrItsSoldier) {
    // A root 720 units high: two world units of the map's marks are 720 of its units.
    GameObject* ui = GameObject::Create("UIRoot");
    ui->AddComponent<Engine::UIRoot>()->manualHeight = 720;
    GameObject* root = GameObject::Create("DungeonLevel", ui);
    root->AddComponent<Engine::UIPanel>();
    GameObject* arrow = Area("arrowEffect", root, 30, 40);
    auto* view = root->AddComponent<DungeonLevelPanelView>();
    DungeonLevelConfig main, ordinary;
    main.id(1001);
    main.isProgress(true);
    ordinary.id(1002);
    DungeonLevelCellData data;
    data.heroTran.p = {10, 0, 0};
    data.titleTran.p = {0, 100, 0};
    data.bigSoldierTran.p = {-20, -30, 0};
    DungeonLevelCell* boss = LevelCell("1001", root);
    boss->Build(data, &main);
    DungeonLevelCell* soldier = LevelCell("1002", root);
    // Set after the boss cell was built, so it moves the second cell alone and keeps the two cells
    // apart.
    data.cellTran.p = {400, 0, 0};
    soldier->Build(data, &ordinary);
    const DungeonLevelVO bossLevel{.id = 1001, .isOpen = true, .config = &main},
        soldierLevel{.id = 1002, .isOpen = true, .config = &ordinary};
    boss->vo = &bossLevel;
    soldier->vo = &soldierLevel;

    view->ShowArrowEffect(boss);
    ASSERT_TRUE(arrow->ActiveSelf());
    EXPECT_FLOAT_EQ(arrow->Position().x, boss->heroAvatar()->Position().x);
    // One world unit is 360 units of this root, so the offset of 0.3 is 108 and the arrow stands
    // at 100 + 108 = 208.
    EXPECT_FLOAT_EQ(arrow->Position().y, 100.f + 0.3f * 360.f) << "clear of the title's text";
    view->ShowArrowEffect(soldier);
    // The cell's place plus the soldier's place inside it: 400 - 20 = 380. Upwards it is -30 + 0.5
    // * 360 = 150.
    EXPECT_FLOAT_EQ(arrow->Position().x, 380.f);
    EXPECT_FLOAT_EQ(arrow->Position().y, -30.f + 0.5f * 360.f);
    // The arrow is visible at this point, so the next call has to switch it off and not merely
    // leave it hidden.
    service.Model().scenarioState = ScenarioState::Start;
    view->ShowArrowEffect(boss);
    EXPECT_FALSE(arrow->ActiveSelf()) << "a running scenario hides it";
}

// The cells' toggles share one container, so switching one on switches the previous one off. The
// signal carries the newly selected cell, and the map can move its circle there.
TEST_F(DungeonWindowsTest, ATouchedLevelTakesTheMapsSelectionFromTheOthers) {
    GameObject* container = GameObject::Create("cellContainer");
    DungeonLevelSelectSignal select;
    std::vector<std::string> selected;
    select.AddListener(
        [&selected](DungeonLevelCell* cell) { selected.push_back(cell->GetGameObject()->Name()); });
    // Both vectors get their full size at once. The cells point into levels and the records into
    // rows, and growing either vector later would leave those pointers dangling.
    std::vector<DungeonLevelConfig> rows(3);
    std::vector<DungeonLevelVO> levels(3);
    std::vector<DungeonLevelCell*> cells;
    for (int i = 0; i < 3; ++i) {
        rows[i].id(1001 + i);
        rows[i].isProgress(true);
        // The first is current, the second passed, the third closed.
        levels[i] = {.id = 1001 + i,
                     .openStar = i == 1 ? 3 : 0,
                     .isOpen = i < 2,
                     .isCurrent = i == 0,
                     .config = &rows[i]};
        DungeonLevelCell* cell = LevelCell(std::to_string(1001 + i).c_str(), container);
        cell->selectSignal = &select;
        cell->vo = &levels[i];
        cell->UpdateView();
        cells.push_back(cell);
    }
    // Filling the cells must not raise the signal, not even for the current level 1001; otherwise
    // the map would select a level before anyone touched it.
    EXPECT_TRUE(selected.empty()) << "every toggle starts off, the current level's too";

    cells[1]->OnClickHandler();
    EXPECT_EQ(selected, (std::vector<std::string>{"1002"})) << "the circle goes to the touched level";
    EXPECT_EQ(service.Model().level_selectLevelId, 1002);
    // A closed level changes neither the selection nor the model, so 1002 stays selected.
    cells[2]->OnClickHandler();
    EXPECT_EQ(selected.size(), 1u) << "a closed level's toggle takes no touch";
    EXPECT_EQ(service.Model().level_selectLevelId, 1002);
    cells[0]->OnClickHandler();
    EXPECT_EQ(selected.back(), "1001");

    selected.clear();
    // A refresh of all three cells raises the signal once, for the level touched last. The
    // selection survives the refresh, and the map can place its circle again.
    for (DungeonLevelCell* cell : cells) cell->UpdateView();
    EXPECT_EQ(selected, (std::vector<std::string>{"1001"})) << "one level of the map stays selected";
}

// The tab of the shown grade gets the light picture and the others the dark one. The grade's
// number is the ending of the picture's name in both cases.
TEST_F(DungeonWindowsTest, TheShownGradeLightsItsTabAndTakesItsBackground) {
    std::vector<std::string> loaded;
    // Answers at once with a texture named after the request, so the texture's name shows which
    // background is up.
    Vek::Engine::UIAssetLoad::Hook() = [&loaded](const std::string& name, bool, Core::LoadCallback done) {
        loaded.push_back(name);
        done(name, std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(4, 4)));
    };
    service.chapterConfigs = std::make_shared<DungeonChapterConfigSet>();
    for (int grade = 0; grade < 3; ++grade) {
        DungeonChapterConfig row;
        row.id(1);
        row.hard(grade);
        service.chapterConfigs->Add(MakeKey(1, grade), std::move(row));
    }
    service.Model().grades.resize(3);
    GameObject* root = GameObject::Create("DungeonChapter");
    root->AddComponent<Engine::UIPanel>();
    std::vector<Engine::UISprite*> tabs;
    for (int grade = 0; grade < 3; ++grade)
        tabs.push_back(Sized(("Grade" + std::to_string(grade)).c_str(), root, 140, 44)
                           ->GetComponent<Engine::UISprite>());
    auto* bg = GameObject::Create("bg", root)->AddComponent<CommonUI::UIImage>();
    auto* view = root->AddComponent<DungeonChapterPanelView>();
    // Two backgrounds for three grades on purpose: grade 2 has no entry of its own and must fall
    // back to the first instead of reading past the list.
    view->backgrounds = {"T_Bg_Normal", "T_Bg_Elite"};
    const auto tabNames = [&tabs] {
        std::vector<std::string> names;
        for (const Engine::UISprite* tab : tabs) names.push_back(tab->spriteName);
        return names;
    };

    view->UpdateView();
    EXPECT_EQ(tabNames(),
              (std::vector<std::string>{"T_Dungeon_Chapter_Button_Light_0", "T_Dungeon_Chapter_Button_Dark_1",
                                        "T_Dungeon_Chapter_Button_Dark_2"}));
    ASSERT_TRUE(bg->mainTexture);
    EXPECT_EQ(bg->mainTexture->name, "T_Bg_Normal");
    view->ChapterButtonClick(1);
    EXPECT_EQ(tabNames()[1], "T_Dungeon_Chapter_Button_Light_1");
    // The tab left behind has to go dark again, or two grades would look selected.
    EXPECT_EQ(tabNames()[0], "T_Dungeon_Chapter_Button_Dark_0");
    EXPECT_EQ(bg->mainTexture->name, "T_Bg_Elite");
    view->ChapterButtonClick(2);
    EXPECT_EQ(bg->mainTexture->name, "T_Bg_Normal") << "a grade past the list shows the first";
    // Taken out here because the hook refers to the list local to this test.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

// InitView has to restore both the scroll object's position and the panel's clip offset. Restoring
// one alone would show the next result shifted or cut off.
TEST_F(DungeonWindowsTest, ADraggedSweepResultGoesBackToTheTopForTheNextSweep) {
    DungeonLevelConfig row;
    row.id(1001);
    row.name("Outpost");
    service.Model().level_levelVODict[1001] = DungeonLevelVO{.id = 1001, .leftCount = 5, .config = &row};
    service.Model().level_selectLevelId = 1001;
    GameObject* root = GameObject::Create("DungeonWipe");
    GameObject* scroll = GameObject::Create("mScrollView", root);
    scroll->SetLocalPosition({-290, 190, 0});
    auto* panel = scroll->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 580, 360};
    scroll->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
    GameObject::Create("cellContainer", scroll);
    auto* view = root->AddComponent<DungeonWipePanelView>();
    // The region is 360 high and centred on the offset, so an offset of -180 puts its upper edge
    // at 0, where the column begins.
    view->InitView();
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -180.f) << "the column's top at the view's";

    // The player drags the result up by 200.
    scroll->SetLocalPosition({-290, 390, 0});
    // A drag moves the object and the offset by equal amounts in opposite directions: 190 + 200 =
    // 390 and -180 - 200 = -380. Both are set by hand here, as a real drag would leave them.
    panel->clipOffset({290, -380});
    view->InitView();
    EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 190.f);
    // The sideways offset stays at 290, the counterpart of the object's x of -290; the reset
    // concerns the height.
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 290.f);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -180.f);
}

} // namespace
} // namespace Vek::Module::Dungeon
