// The hero window's sub-panels over a small ladder: a panel draws its hero only once
// enabled, a growth icon turns open with its slot, a lit star keeps its sprite, the
// cost cells of the needed-items window count held items (never the hero's own card)
// and leave a missing second cost empty, the red-hero card counts its potential up and
// an attribute row rolls a changed value; the hero window's card tints, marks dark and
// violet heroes and turns over.

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroCardFaces.h"
#include "heroes/window/HeroCardPanels.h"
#include "heroes/window/HeroSetView.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/PropItem.h"
#include "heroes/window/RedHeroEntry.h"
#include "heroes/window/StarContainer.h"
#include "heroes/window/UIHeroCardFrontCommon.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/PropConfig.h"
#include "tests/heroes/upstep/UpstepTestKit.h"
#include "tests/player/props/PropTestTable.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PropGrid.h"
#include "widgets/icons/UIImage.h"

#include <functional>

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Stands in for a real panel so that redraws can be counted. Each resetHero call adds one entry, a
// repeat of the same hero included, so the size tells how often the base class asked for a drawing
// and the last entry tells for whom.
class CountingPanel : public Engine::CloneableComponent<CountingPanel, HeroSetView> {
public:
    void resetHero(HeroInfoPtr value) override { drawn.push_back(value); }
    std::vector<HeroInfoPtr> drawn;
};

// Shared ground for the panel tests: an active scene to build nodes in, and a HeroWindowServices
// published through the static current pointer. A test fills in just the service hooks it needs,
// usually before the component under test is made or given its hero.
class HeroPanelsTest : public UpstepFixture {
protected:
    // The members are already constructed when this body runs, so the scene can be made active and
    // the address of services handed out here.
    HeroPanelsTest() {
        scene.MakeActive();
        HeroWindowServices::current = &services;
    }
    // This body runs before the members are destroyed. The static pointer is therefore cleared
    // while services still exists, and components torn down with the scene afterwards find null
    // instead of a dead object.
    ~HeroPanelsTest() override { HeroWindowServices::current = nullptr; }

    // The node is returned rather than the label, so a call can be nested as the parent of another
    // or its result ignored when a path lookup will do later.
    static GameObject* Labelled(const std::string& name, GameObject* parent) {
        GameObject* node = GameObject::Create(name, parent);
        node->AddComponent<Engine::UILabel>();
        return node;
    }
    // The path is relative to root, with slashes between levels. It must lead to an existing node
    // that carries a label, since neither lookup is checked.
    static std::string LabelOf(GameObject* root, const std::string& path) {
        return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }
    // A star row of `count` star sprites under its container.
    static StarContainer* StarRow(int count) {
        // The sprites are named star0 up to count - 1, which is how the tests find them again, and
        // they are in place before the container component is added.
        GameObject* row = GameObject::Create("starContainer");
        for (int i = 0; i < count; ++i)
            GameObject::Create("star" + std::to_string(i), row)->AddComponent<Engine::UISprite>();
        return row->AddComponent<StarContainer>();
    }
    // All four parts get a label, even the icon and the link, of which the tests look at nothing
    // but whether they are active. The names cell0 and cell1 matter to callers: they are used in
    // paths below the list node.
    UIHeroItemNeed* CostCell(GameObject* parent, const std::string& name) {
        GameObject* cell = GameObject::Create(name, parent);
        for (const char* part : {"icon", "countLabel", "hasLabel", "look"}) Labelled(part, cell);
        return cell->AddComponent<UIHeroItemNeed>();
    }

    // The rows follow it until the scene destroys them.
    Engine::Signal<> fixedStep;
    // Declared after fixedStep and so destroyed before it: a component that still follows the
    // signal when the scene goes can let go of a signal that is alive.
    Engine::Scene scene;
    HeroWindowServices services;
};

// The count of drawings is traced through the whole life of a panel: 0 after a hero is set on a
// hidden node, 1 when it is first shown, 2 when a hero is set while it is hidden again, 3 when it
// is shown once more.
TEST_F(HeroPanelsTest, APanelDrawsItsHeroFromItsFirstEnablingOnAndAgainOnEachEnabling) {
    GameObject* node = GameObject::Create("panel");
    // The node is switched off before the component is added. On an active node the panel would be
    // enabled at once, and the state before the first enabling could not be observed.
    node->SetActive(false);
    auto* panel = node->AddComponent<CountingPanel>();
    auto first = Owned(2, 7, 0, 0), second = Owned(3, 8, 0, 0);
    panel->SetHero(first);
    EXPECT_TRUE(panel->drawn.empty()) << "never enabled: only stored";
    node->SetActive(true);
    ASSERT_EQ(panel->drawn.size(), 1u);
    EXPECT_EQ(panel->drawn[0], first);
    node->SetActive(false);
    // The difference from the first SetHero is the panel's past, not its present state: the node
    // is inactive both times, but now it has been enabled before.
    panel->SetHero(second);
    EXPECT_EQ(panel->drawn.size(), 2u) << "once enabled, a new hero redraws even while hidden";
    node->SetActive(true);
    EXPECT_EQ(panel->drawn.size(), 3u);
    EXPECT_EQ(panel->drawn.back(), second);
}

TEST_F(HeroPanelsTest, AGrowthNodeIsNamedByItsFirstAttributeInTheStepsColourAndItsButtonCaptioned) {
    auto hero = Owned(2, 7, 0, 0);
    // Taken by reference because the view is later given the address of this very node, which
    // belongs to the hero's upstep model.
    GrowupVO& node = HeroUpstepModel::Of(*hero->heroVO)->GetGrowupVO(0);
    ASSERT_NE(node.config(), nullptr);
    GameObject* window = GameObject::Create("HeroItemNeed");
    for (const char* part : {"nameLabel", "titleLable", "errorInfo", "propLabel"}) Labelled(part, window);
    Labelled("buttonLable", GameObject::Create(UIHeroItemNeedView::kButtonPath, window));
    GameObject* grid = GameObject::Create(UIHeroItemNeedView::kPropGridPath, window);
    // The grid needs its own layout nodes: a main grid with three row grids under it, beside the
    // attribute lines themselves.
    GameObject* rows = GameObject::Create("mainGrid", grid);
    rows->AddComponent<Engine::UIGrid>();
    for (int row = 0; row < 3; ++row)
        GameObject::Create("row" + std::to_string(row), rows)->AddComponent<Engine::UIGrid>();
    // One line is made for each of the Max places, more than the node's attributes fill, so that
    // the test can also see an unused line being hidden.
    for (int i = 0; i < Widgets::PropGrid::Max; ++i) {
        GameObject* line = GameObject::Create("prop" + std::to_string(i), grid);
        Labelled("name", line);
        Labelled("value", line);
    }
    auto* attributes = grid->AddComponent<Widgets::PropGrid>();
    auto* view = window->AddComponent<UIHeroItemNeedView>();
    view->Init();
    // The colour is passed in by the caller and is not read from the hero here, so the expected
    // title below is built from this same constant.
    constexpr int kColour = 4;
    view->SetGrowup(&node, kColour);
    const auto prop = Props::PropStatic::ToProp(node.config()->props.front());
    ASSERT_TRUE(prop);
    // The grid lists what the node adds, one row per attribute of its row.
    ASSERT_EQ(attributes->items.size(), static_cast<std::size_t>(Widgets::PropGrid::Max));
    EXPECT_TRUE(grid->ActiveSelf());
    EXPECT_TRUE(attributes->items[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(attributes->items[0]->valueLabel->text(), prop->ValueStr());
    EXPECT_EQ(attributes->items[node.config()->props.size()]->GetGameObject()->ActiveSelf(), false);
    EXPECT_EQ(LabelOf(window, UIHeroItemNeedView::kButtonLabelPath), Text(235));
    // The colour tag opens after the lead text 241 and closes with [-] after the attribute's name,
    // so the name alone takes the step's colour.
    EXPECT_EQ(LabelOf(window, "nameLabel"), Text(241) + "[" +
                                                std::string(Utils::ColorPalette::QualityText(kColour)) + "]" +
                                                prop->Name() + "[-]");
}

TEST_F(HeroPanelsTest, TheInfoPanelShowsTheUnitTypeHeroTypeAndLevelInTheHerosColour) {
    GameObject* node = GameObject::Create("infoPanel");
    for (const char* part : {"nameLabel", "unitTypeLabel", "heroTypeLabel", "levelLabel", "battleLabel"})
        Labelled(part, node);
    Labelled("battlePowerLabel", GameObject::Create("battlePointObj", node));
    Labelled("heroPotential", GameObject::Create("propertyObj", node));
    auto* job = GameObject::Create("jobSprite", node)->AddComponent<Engine::UISprite>();
    auto* panel = node->AddComponent<UIHeroInfoPanel>();
    // The level and the battle points are read from the hero's property set, so the test first
    // makes sure that this way of creating a hero provides one.
    auto hero = HeroInfo::CreateOwned(2, 7, true);
    ASSERT_TRUE(hero && hero->heroProp && hero->heroProp->PropSet());
    // The config is changed before SetHero because the panel copies these texts into its labels
    // when it draws. Type 0 is the edge case: it shares the picture of type 1.
    hero->config.type(0);
    hero->config.typeName("Tactician");
    hero->config.unitTypeName("Archers");
    panel->SetHero(hero);
    EXPECT_EQ(job->spriteName, "UnitType_1") << "hero type 0 draws type 1";
    EXPECT_EQ(LabelOf(node, "unitTypeLabel"), "Archers");
    EXPECT_EQ(LabelOf(node, "heroTypeLabel"), "Tactician");
    EXPECT_EQ(LabelOf(node, "battlePointObj/battlePowerLabel"),
              std::to_string(hero->heroProp->BattlePoints()));
    EXPECT_FALSE(node->FindChild("battleLabel")->ActiveSelf());
    // The level is wrapped in the markup for the hero's own colour, so the label's raw text holds
    // more than Lv and the number.
    EXPECT_EQ(LabelOf(node, "levelLabel"),
              Utils::StringUtils::AddColor("Lv" + std::to_string(hero->heroProp->PropSet()->level()),
                                           hero->color()));
}

TEST_F(HeroPanelsTest, TheInfoPanelShowsTheHerosFigureWhileShownAndLetsItGoWhenHidden) {
    GameObject* node = GameObject::Create("infoPanel");
    auto* figure = GameObject::Create(UIHeroInfoPanel::kFigurePath, node)->AddComponent<CommonUI::UIAvatar>();
    auto* panel = node->AddComponent<UIHeroInfoPanel>();
    panel->SetHero(Owned(2, 7, 0, 0));
    // The node is active from the start, so setting the hero draws the figure at once: hero id 2,
    // not the uid 7.
    EXPECT_EQ(figure->cachedHeroId, 2);
    EXPECT_TRUE(figure->cachedIsHero);
    node->SetActive(false);
    // An id of -1 is the figure's empty state. The panel still remembers its hero, which is why
    // showing the node again brings id 2 back without another SetHero.
    EXPECT_EQ(figure->cachedHeroId, -1) << "a hidden panel lets its figure go";
    node->SetActive(true);
    EXPECT_EQ(figure->cachedHeroId, 2) << "shown again, it draws the hero again";
}

TEST_F(HeroPanelsTest, TheLegendTabOffersTheArtDownloadOnlyWhereItCanBeHad) {
    GameObject* node = GameObject::Create("infoPanel");
    GameObject::Create("battlePointObj", node);
    // The button starts hidden, so the first case can pass only if the panel itself switches it
    // on.
    GameObject::Create("downButton", node)->SetActive(false);
    auto* panel = node->AddComponent<UIHeroInfoPanel>();
    bool offered = true;
    int downloads = 0;
    std::vector<int> asked;
    // The answer is captured by reference, so each case can change it in the loop below without
    // installing a new hook.
    services.offersArtDownload = [&offered] { return offered; };
    services.downloadArt = [&downloads] { ++downloads; };
    // The stub plays a player who confirms at once: it notes the message id and runs the confirm
    // action before it returns. The download is therefore already counted when GoTODownload comes
    // back.
    services.showMessage = [&asked](int id, std::function<void()> confirm) {
        asked.push_back(id);
        if (confirm) confirm();
    };
    struct Case {
        int tab;
        bool offered, shown;
    };
    // Both conditions are needed for the button. The second case takes away the offer on the
    // legend tab, the third keeps the offer but leaves the tab.
    for (const Case& c :
         {Case{kLegendTab, true, true}, Case{kLegendTab, false, false}, Case{0, true, false}}) {
        offered = c.offered;
        panel->ResetView(c.tab);
        EXPECT_EQ(node->FindChild("downButton")->ActiveSelf(), c.shown) << c.tab << " " << c.offered;
        // The battle points depend on the tab alone: they stay hidden on the legend tab even when
        // no download is offered in their place.
        EXPECT_EQ(node->FindChild("battlePointObj")->ActiveSelf(), c.tab != kLegendTab);
    }
    panel->GoTODownload();
    EXPECT_EQ(asked, std::vector<int>{UIHeroInfoPanel::kDownloadMessage});
    EXPECT_EQ(downloads, 1);
}

TEST_F(HeroPanelsTest, AGrowthIconLightsWhenItsItemsAreHeldAndTurnsOpenWithItsSlot) {
    auto hero = Owned(2, 7, 0, 0);
    GameObject* node = GameObject::Create("growup0");
    GameObject::Create(UIHeroStarGrowupIcon::kOpenPath, node);
    GameObject::Create(UIHeroStarGrowupIcon::kActivePath, node);
    auto* burst = GameObject::Create("burst", node)->AddComponent<Engine::ParticleSystem>();
    // The burst is set to play by itself, so finding it silent after the icon has been added shows
    // that the icon holds it back.
    burst->playOnAwake = true;
    std::vector<std::string> sounds;
    services.playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    auto* picture =
        GameObject::Create(UIHeroStarGrowupIcon::kTexturePath, node)->AddComponent<CommonUI::UIImage>();
    auto* twinkle = node->AddComponent<Engine::Animation>();
    twinkle->clipName = UIHeroStarGrowupIcon::kGrowUpClip;
    auto* icon = node->AddComponent<UIHeroStarGrowupIcon>();
    EXPECT_FALSE(burst->isEmitting()) << "the particles wait for the node to open";
    // No item is held yet, so slot 0 starts as lacking. Both marks were created active, which
    // means a hidden one was switched off by the icon.
    icon->SetVO(hero->heroVO.get());
    EXPECT_EQ(icon->mState, HeroGrowState::ITEM_LACK);
    EXPECT_FALSE(node->FindChild("active")->ActiveSelf());
    EXPECT_EQ(picture->AssetName(), Model(*hero).GetGrowupVO(0).assetName());
    EXPECT_FALSE(twinkle->isPlaying());
    // The effect component is looked up on each call. The test does not add it to the node; it
    // comes with the icon.
    const auto look = [node] { return node->GetComponent<Widgets::ColorEffect>()->etype; };
    EXPECT_EQ(look(), Widgets::ColorEffectType::Gray);
    items->Set(501, 1);
    // After the item count has changed the icon is refreshed by hand. The change of the growth
    // level further down needs no such call: the icon follows it by itself.
    icon->updateState(false);
    EXPECT_EQ(icon->mState, HeroGrowState::ENABLE_ACTIVE);
    EXPECT_TRUE(node->FindChild("active")->ActiveSelf());
    EXPECT_FALSE(node->FindChild("open")->ActiveSelf());
    // Having the items does not end the grey look. Grey gives way to normal when the slot is open;
    // until then the active mark and the twinkle show that it can be opened.
    EXPECT_EQ(look(), Widgets::ColorEffectType::Gray);
    EXPECT_TRUE(twinkle->isPlaying()) << "a node that can open twinkles";
    hero->heroVO->SetGrowupLevel(1);
    EXPECT_EQ(icon->mState, HeroGrowState::ACTIVED_OR_WAIT);
    EXPECT_TRUE(node->FindChild("open")->ActiveSelf());
    EXPECT_FALSE(node->FindChild("active")->ActiveSelf());
    EXPECT_EQ(look(), Widgets::ColorEffectType::Normal);
    EXPECT_FALSE(twinkle->isPlaying());

    // The step-up show opens the icon with its burst and the growth sound.
    icon->SetOpenState(nullptr);
    EXPECT_TRUE(burst->isEmitting());
    EXPECT_EQ(sounds, (std::vector<std::string>{UIHeroStarGrowupIcon::kOpenSound}));
}

TEST_F(HeroPanelsTest, TheStepUpIconFlashesInTheStepsPictureOnlyWhileEveryConditionHolds) {
    // The roster's signal is published before the icon is made, so that the icon can follow
    // changes of the hero list. The pointer is static and outlives the test, hence the reset at
    // the end.
    HeroWatcherSignals::heroList = roster.mHeroListSignal;
    auto hero = Owned(2, 7, 0, 63);
    roster.AddHero(hero);
    // The growth level of the hero and the held items are arranged first, which leaves the spare
    // copy as the one condition still open.
    items->Set(901, 2);
    GameObject* node = GameObject::Create("upstep");
    // Both marks start hidden, the reverse of the growth icon test, so that showing the active
    // mark has to be the icon's work.
    for (const char* part : {UIHeroStartUpstepIcon::kActivePath, UIHeroStartUpstepIcon::kOpenPath})
        GameObject::Create(part, node)->SetActive(false);
    Labelled(UIHeroStartUpstepIcon::kNamePath, node);
    auto* picture =
        GameObject::Create(UIHeroStartUpstepIcon::kTexturePath, node)->AddComponent<CommonUI::UIImage>();
    auto* flash = node->AddComponent<Engine::Animation>();
    flash->clipName = UIHeroStartUpstepIcon::kFlashClip;
    auto* icon = node->AddComponent<UIHeroStartUpstepIcon>();
    const auto look = [node] { return node->GetComponent<Widgets::ColorEffect>()->etype; };
    icon->SetVO(hero->heroVO.get());
    ASSERT_NE(icon->upstepVO(), nullptr);
    EXPECT_EQ(picture->AssetName(), icon->upstepVO()->skillVO().asset);
    EXPECT_FALSE(icon->value()) << "no spare copy yet";
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_FALSE(node->FindChild("active")->ActiveSelf());
    EXPECT_EQ(look(), Widgets::ColorEffectType::Gray);
    // A second hero of the same id 2 under another uid is the spare copy. Adding it to the roster
    // is enough: nothing is refreshed by hand before the checks that follow.
    roster.AddHero(Owned(2, 99, 0, 0));
    EXPECT_TRUE(icon->value());
    EXPECT_TRUE(flash->isPlaying());
    EXPECT_TRUE(node->FindChild("active")->ActiveSelf());
    EXPECT_EQ(look(), Widgets::ColorEffectType::Gray) << "it flashes in the grey look";
    // With growth level 1 the copy no longer counts as a spare. Changing the copy's level leaves
    // the hero list itself as it was, so the test sends the list signal to make the icon check
    // again.
    roster.Find(99)->heroVO->InitLevel(0, 1);
    roster.mHeroListSignal->Dispatch();
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_FALSE(node->FindChild("active")->ActiveSelf());
    HeroWatcherSignals::heroList.reset();
}

TEST_F(HeroPanelsTest, ResetStarShowsOnlyTheStepsStarsLitAndHidesTheRest) {
    auto hero = Owned(2, 7, 2, 0);
    StarContainer* stars = StarRow(6);
    GameObject* row = stars->GetGameObject();
    UpstepVO* step = Model(*hero).GetUpstepVO(2);
    ASSERT_NE(step, nullptr);
    const int lit = step->starLevel();
    // The step must light at least one star and fewer than six, or the loop below would not meet
    // both kinds. With two lit, star0 and star1 show and star2 to star5 are hidden.
    ASSERT_GT(lit, 0);
    ASSERT_LT(lit, 6);
    stars->resetStar(step);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        GameObject* star = row->FindChild("star" + std::to_string(i));
        EXPECT_EQ(star->ActiveSelf(), i < lit);
        if (i < lit) {
            EXPECT_EQ(star->GetComponent<Engine::UISprite>()->spriteName,
                      StarContainer::LitName(step->color()));
        }
    }
    // star0 was lit a moment ago, so finding it hidden shows that a null step clears the row
    // instead of leaving the last drawing.
    stars->resetStar(nullptr);
    EXPECT_FALSE(row->FindChild("star0")->ActiveSelf()) << "no step, no star";
}

TEST_F(HeroPanelsTest, ALitStarKeepsItsSpriteAndDoesNotTwinkleAgain) {
    auto hero = Owned(2, 7, 2, 0);
    StarContainer* stars = StarRow(3);
    GameObject* row = stars->GetGameObject();
    UpstepVO* step = Model(*hero).GetUpstepVO(2);
    ASSERT_NE(step, nullptr);
    const int lit = step->starLevel();
    ASSERT_GT(lit, 0);
    // The return value is the number of stars whose sprite had to change: all the lit ones on a
    // fresh row, then none, because the names already match.
    EXPECT_EQ(stars->refreshStar(step, true), lit);
    EXPECT_EQ(stars->refreshStar(step, true), 0) << "the right sprite already shows";
    EXPECT_EQ(row->FindChild("star0")->GetComponent<Engine::UISprite>()->spriteName,
              StarContainer::LitName(step->color()));
    // Cleaning puts the unlit sprite back, which would let a later refresh count the star as
    // changed again.
    stars->clean();
    EXPECT_EQ(row->FindChild("star0")->GetComponent<Engine::UISprite>()->spriteName, StarContainer::kUnlit);
}

TEST_F(HeroPanelsTest, ACostCellNeverCountsTheHerosOwnCardAndACurrencyShowsNoHeldNumber) {
    auto self = Owned(2, 7, 0, 0);
    roster.AddHero(self);
    roster.AddHero(Owned(2, 8, 0, 0));
    GameObject* list = GameObject::Create("itemList");
    UIHeroItemNeed* card = CostCell(list, "cell0");
    // The item id HERO_FIX + 2 asks for a card of hero 2, one is needed, and the last argument is
    // the uid to leave out. The roster holds uids 7 and 8, so without uid 7 one copy counts, and
    // one is enough.
    card->SetItem(IHeroItems::HERO_FIX + 2, 1, 7);
    EXPECT_EQ(card->num, 1) << "the spare copy only";
    EXPECT_FALSE(card->Low());
    // The escape takes exactly four hex digits, so this is the multiplication sign followed by the
    // digit 1.
    EXPECT_EQ(LabelOf(card->GetGameObject(), "countLabel"), "\u00d71");
    EXPECT_FALSE(LabelOf(card->GetGameObject(), "hasLabel").empty());

    services.isCurrency = [](int itemId) { return itemId == 1; };
    items->Set(1, 50);
    UIHeroItemNeed* money = CostCell(list, "cell1");
    // The uid -1 means that no hero has to be left out. The 50 held are short of the 100 needed,
    // so the cell is low although it prints no held number.
    money->SetItem(1, 100, -1);
    EXPECT_TRUE(money->Low());
    EXPECT_EQ(LabelOf(money->GetGameObject(), "hasLabel"), "");
    // The cell is not set again: 150 now covers the 100 needed, and the cell has to learn that
    // from the change of the count.
    items->Set(1, 150);
    EXPECT_FALSE(money->Low()) << "the cell follows the held count while shown";
}

TEST_F(HeroPanelsTest, ASingleCostLeavesTheSecondCellEmpty) {
    GameObject* node = GameObject::Create("itemList");
    CostCell(node, "cell0");
    CostCell(node, "cell1");
    auto* list = node->AddComponent<UIHeroItemNeedList>();
    list->SetItems({{.id = 501, .count = 1}}, -1);
    EXPECT_EQ(list->cell(0)->GetItem(), 501);
    EXPECT_EQ(list->cell(1)->GetItem(), std::nullopt);
    EXPECT_FALSE(node->FindChild("cell1/icon")->ActiveSelf());
    EXPECT_FALSE(node->FindChild("cell1/look")->ActiveSelf());
    // None of item 501 is held, so the first cell alone makes the list low; the empty second cell
    // does not prevent it.
    EXPECT_TRUE(list->Low());
}

TEST_F(HeroPanelsTest, ACostCellOffersItsSourceListOnlyForAnItemThatCanBeHadSomewhere) {
    GameObject* node = GameObject::Create("itemList");
    CostCell(node, "cell0");
    CostCell(node, "cell1");
    auto* list = node->AddComponent<UIHeroItemNeedList>();
    std::vector<int> opened;
    // The hook is in place before SetItems, because the link of each cell is shown or hidden when
    // its item is set.
    services.hasSource = [](int itemId) { return itemId == 501; };
    services.openSource = [&opened](int itemId) { opened.push_back(itemId); };
    list->SetItems({{.id = 501, .count = 1}, {.id = 502, .count = 1}}, -1);
    EXPECT_TRUE(node->FindChild("cell0/look")->ActiveSelf());
    EXPECT_FALSE(node->FindChild("cell1/look")->ActiveSelf()) << "no source, no link";
    list->cell(0)->OpenLink();
    EXPECT_EQ(opened, std::vector<int>{501});
    // Emptying the cell must drop its item too. If 501 stayed behind, the next OpenLink would add
    // a second entry.
    list->cell(0)->SetEmpty();
    list->cell(0)->OpenLink();
    EXPECT_EQ(opened.size(), 1u) << "an empty cell opens nothing";
}

TEST_F(HeroPanelsTest, TheRedHeroCardCountsItsPotentialUpInStepsOfAtLeastFiftyMillisecondsOnceItsClipIsOut) {
    // Two clocks work together here: the fixed step signal gives the card its turns, and the real
    // time tells it how long the last value has been standing.
    float now = 0.f;
    services.fixedUpdate = &fixedStep;
    services.realTime = [&now] { return now; };
    auto hero = Owned(2, 7, 0, 0);
    hero->potential(160);
    GameObject* node = GameObject::Create("card0");
    Labelled("heroName", node);
    Labelled("heroPotential", node);
    auto* card = node->AddComponent<RedHeroAnimationPanel>();
    card->SetHero(hero, 150);
    EXPECT_EQ(LabelOf(node, "heroPotential"), "150");
    // These ten turns cover 0.2 seconds, enough for several values at 50 milliseconds each, so a
    // count that did not wait for the clip would show.
    for (int frame = 0; frame < 10; ++frame, now += 0.02f) fixedStep.Dispatch();
    EXPECT_EQ(LabelOf(node, "heroPotential"), "150") << "no count while the opening clip runs";
    card->PlayOutEnd();
    card->PlayOutEnd(); // the hook is taken once
    std::vector<int> shown;
    // A turn comes every 0.02 seconds, so a value can change on every third turn, after 0.06
    // seconds. The ten changes take about 30 turns, and 60 leave room to see the count stop at
    // 160.
    for (int frame = 0; frame < 60; ++frame, now += 0.02f) {
        fixedStep.Dispatch();
        if (shown.empty() || shown.back() != card->shownPotential()) shown.push_back(card->shownPotential());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 150);
    EXPECT_EQ(shown.back(), 160);
    // Repeats in a row are recorded once, so 150 to 160 with both ends gives 11 entries. A skipped
    // value would give fewer, and a value beyond the target would give more.
    EXPECT_EQ(shown.size(), 11u) << "one step per value, none skipped";
    EXPECT_EQ(LabelOf(node, "heroPotential"), "160");
}

TEST_F(HeroPanelsTest, TheRedMiddleShowsTheRedEffectAndTheRiseEffectsByPotentialAndTurnsAllButFullCards) {
    const struct {
        int potential;
        bool red, effect1, effect2to4, turns;
    } cases[] = {
        {160, false, true, false, true},
        {HeroInfo::REDHERO_FIX, true, false, true, false},
        {179, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.potential);
        auto hero = Owned(2, 7, 0, 0);
        hero->potential(c.potential);
        hero->redFlag = c.red;
        GameObject* node = GameObject::Create("card");
        // The parts start opposite to the expected state of upEffect1, so the card has to switch
        // that one itself: on from a hidden start for 160 and 179, off from a shown start for the
        // full card.
        for (const char* part : {"redHeroEffect", "upEffect1", "upEffect2", "upEffect3", "upEffect4"})
            GameObject::Create(part, node)->SetActive(!c.effect1);
        auto* card = node->AddComponent<RedHeroAnimationPanel>();
        card->SetHero(hero, c.potential);
        card->PlayRedMiddle();
        EXPECT_EQ(node->FindChild("redHeroEffect")->ActiveSelf(), c.red);
        EXPECT_EQ(node->FindChild("upEffect1")->ActiveSelf(), c.effect1);
        for (const char* part : {"upEffect2", "upEffect3", "upEffect4"})
            EXPECT_EQ(node->FindChild(part)->ActiveSelf(), c.effect2to4) << part;
        // An index of -1 means that no timer is waiting. A card that is to turn has one running
        // after PlayRedMiddle, a full card has none.
        EXPECT_EQ(card->timeIndex() != -1, c.turns);
        Engine::Object::Destroy(node);
    }
}

TEST_F(HeroPanelsTest, AChangedAttributeRollsForThirtyStepsAndSettlesOnTheThirtyFirst) {
    services.fixedUpdate = &fixedStep;
    Props::Testing::InstallNamedRows({{Props::PropId::Hp, "Hp"}});
    GameObject* node = GameObject::Create("prop0");
    Labelled(PropItem::kNamePath, node);
    Labelled(PropItem::kValuePath, node);
    auto* row = node->AddComponent<PropItem>();
    row->SetProp(*Props::Prop::CreateByValue(Props::PropId::Hp, 120));
    const std::string settled = LabelOf(node, PropItem::kValuePath);
    // An equal value must not start a roll, so the frame counter stays at -1, its resting value.
    row->SetPropWithAnimation(Props::Prop::CreateByValue(Props::PropId::Hp, 120));
    EXPECT_EQ(row->frame(), -1) << "the same value leaves the row untouched";
    const auto raised = Props::Prop::CreateByValue(Props::PropId::Hp, 345);
    row->SetPropWithAnimation(raised);
    for (int step = 0; step < PropItem::kRollSteps; ++step) {
        fixedStep.Dispatch();
        // The digits change while rolling but their number does not: each step shows as many
        // characters as the final text, so the label keeps its length.
        EXPECT_EQ(LabelOf(node, PropItem::kValuePath).size(), raised->ValueStr().size()) << step;
    }
    // The counter has run down to 0 after the last rolling step, but the label may still show
    // rolled digits. One more step writes the true text and returns the counter to -1.
    EXPECT_EQ(row->frame(), 0);
    fixedStep.Dispatch();
    EXPECT_EQ(LabelOf(node, PropItem::kValuePath), raised->ValueStr());
    EXPECT_EQ(row->frame(), -1);

    row->SetPropWithAnimation(Props::Prop::CreateByValue(Props::PropId::Hp, 999));
    fixedStep.Dispatch();
    row->SetProp(*Props::Prop::CreateByValue(Props::PropId::Hp, 120));
    EXPECT_EQ(row->frame(), -1) << "setting the value stops the roll";
    // The extra step matters: a row that still followed the signal would now write over the text
    // that was just set.
    fixedStep.Dispatch();
    EXPECT_EQ(LabelOf(node, PropItem::kValuePath), settled);
}

TEST_F(HeroPanelsTest, EachSetFormPutsItsTextsAroundTheNameAndTheValueAndStopsARoll) {
    services.fixedUpdate = &fixedStep;
    Props::Testing::InstallNamedRows({{Props::PropId::Hp, "Hp"}});
    GameObject* node = GameObject::Create("formRow");
    Labelled(PropItem::kNamePath, node);
    Labelled(PropItem::kValuePath, node);
    auto* row = node->AddComponent<PropItem>();
    const auto prop = Props::Prop::CreateByValue(Props::PropId::Hp, 120);
    const std::string value = prop->ValueStr();
    // Each entry pairs one overload with the texts it must leave. A text given alone goes after
    // the name if it follows the attribute and before the value if it precedes it. With two texts,
    // their place around the attribute decides whether the first one follows or leads the name.
    const struct {
        std::function<void()> set;
        std::string name, value;
    } forms[] = {
        {[&] { row->SetProp(*prop); }, "Hp", value},
        {[&] { row->SetProp(*prop, " (max)"); }, "Hp (max)", value},
        {[&] { row->SetProp("+", *prop); }, "Hp", "+" + value},
        {[&] { row->SetProp(" 300", *prop, "+"); }, "Hp 300", "+" + value},
        {[&] { row->SetProp("Lv1 ", "+", *prop); }, "Lv1 Hp", "+" + value},
    };
    for (const auto& form : forms) {
        // A roll towards 999 is requested before each form, so the form has something to stop, and
        // its text must survive the step dispatched afterwards.
        row->SetPropWithAnimation(Props::Prop::CreateByValue(Props::PropId::Hp, 999));
        form.set();
        EXPECT_EQ(row->frame(), -1) << form.name;
        fixedStep.Dispatch();
        EXPECT_EQ(LabelOf(node, PropItem::kNamePath), form.name);
        EXPECT_EQ(LabelOf(node, PropItem::kValuePath), form.value) << form.name;
    }
}

TEST_F(HeroPanelsTest, APlainCardFrontShowsTheTablePotentialAndTintsLowColoursAsColourTwo) {
    GameObject* card = GameObject::Create("card");
    for (const char* part : {"heroName", "heroPotential"}) Labelled(part, card);
    for (const char* part : {"heroColor_0", "heroColor_2", "heroUnitType"})
        GameObject::Create(part, card)->AddComponent<Engine::UISprite>();
    GameObject::Create("heroPicture", card)->AddComponent<CommonUI::UIImage>();
    auto* front = card->AddComponent<UIHeroCardFrontCommon>();
    front->SetHero(nullptr); // nothing happens
    auto hero = Owned(2, 7, 0, 0);
    hero->potential(150); // the shown potential is the table's
    // The function gives out a reference, so this replaces the thresholds themselves. Neither 100
    // nor 150 reaches 1000, which makes the hero colour 0, and it must be done before SetHero
    // picks the tint.
    Utils::ColorUtil::PotentialFix() = {1000, 1000, 1000, 1000, 1000, 1000}; // every potential: colour 0
    front->SetHero(hero);
    EXPECT_EQ(LabelOf(card, "heroName"), "hero2");
    EXPECT_EQ(LabelOf(card, "heroPotential"), "100");
    // Colour 0 lies below the lowest tint the card uses and is raised to 2, for both colour
    // sprites alike.
    const Engine::Color two = Utils::ColorUtil::GetColorByHeroQuality(2);
    EXPECT_EQ(card->GetComponentAt<Engine::UISprite>("heroColor_0")->color, two);
    EXPECT_EQ(card->GetComponentAt<Engine::UISprite>("heroColor_2")->color, two);
    EXPECT_EQ(card->GetComponentAt<Engine::UISprite>("heroUnitType")->spriteName, "UnitType_1");
    EXPECT_EQ(card->GetComponentAt<CommonUI::UIImage>("heroPicture")->LoadAssetName(), hero->AssetCard());
}

// A card front as the hero window's template holds it.
GameObject* MakeCardFront(GameObject* parent) {
    GameObject* face = GameObject::Create("cardFront", parent);
    for (const char* part : {"heroName", "heroPotential"})
        GameObject::Create(part, face)->AddComponent<Engine::UILabel>();
    GameObject::Create("heroPicture", face)->AddComponent<CommonUI::UIImage>();
    for (const char* part : {"heroColor_0", "heroColor_2", "heroUnitType"})
        GameObject::Create(part, face)->AddComponent<Engine::UISprite>();
    GameObject::Create("cardDarkHero", face)->AddComponent<CommonUI::UIImage>();
    // The corner borders hang under a node of their own, so the front can show or hide the pair
    // with one switch; the tests address them as fixObj/ and the name.
    GameObject* corners = GameObject::Create("fixObj", face);
    for (const char* part : {"cardBorderTL", "cardBorderTR"})
        GameObject::Create(part, corners)->AddComponent<Engine::UISprite>();
    // The component is added last, when every part it works on is already there.
    face->AddComponent<UIHeroCardFront>();
    return face;
}

TEST_F(HeroPanelsTest, TheCardFrontClampsItsTintAndMarksVioletAndDarkHeroes) {
    GameObject* face = MakeCardFront(nullptr);
    auto* front = face->GetComponent<UIHeroCardFront>();
    const auto sprite = [face](const char* path) { return face->GetComponentAt<Engine::UISprite>(path); };
    const auto position = [face](const char* path) { return face->FindChild(path)->LocalPosition(); };

    auto violet = Owned(2, 7, 0, 0);
    violet->violetFlag = true; // display colour 8
    front->SetHero(violet);
    // The tint stops at quality 7 although the display colour is 8. The border sprite further down
    // is named after the unclamped 8.
    EXPECT_EQ(sprite("heroColor_0")->color, Utils::ColorUtil::GetColorByHeroQuality(7));
    EXPECT_EQ(sprite("heroColor_2")->color, Utils::ColorUtil::GetColorByHeroQuality(7));
    EXPECT_TRUE(face->FindChild("fixObj")->ActiveSelf());
    EXPECT_TRUE(face->FindChild("heroColor_0")->ActiveSelf());
    EXPECT_FALSE(face->FindChild("cardDarkHero")->ActiveSelf());
    EXPECT_EQ(sprite("fixObj/cardBorderTL")->spriteName, "Hero_Card_T_Border8");
    EXPECT_EQ(position("fixObj/cardBorderTL"), UIHeroCardFront::kBorderTL);
    EXPECT_EQ(position("fixObj/cardBorderTR"), UIHeroCardFront::kBorderTR);

    auto dark = Owned(3, 8, 0, 0);
    dark->darkFlag = true; // display colour 10
    // The same face is used again on purpose: the dark hero has to undo what the violet one
    // switched on and move the corners, even though they are now hidden.
    front->SetHero(dark);
    EXPECT_FALSE(face->FindChild("fixObj")->ActiveSelf());
    EXPECT_FALSE(face->FindChild("heroColor_0")->ActiveSelf());
    EXPECT_TRUE(face->FindChild("cardDarkHero")->ActiveSelf());
    EXPECT_EQ(face->GetComponentAt<CommonUI::UIImage>("cardDarkHero")->LoadAssetName(),
              UIHeroCardFront::DarkFace(10, dark->darkHeroDestiny()));
    // The card's picture is the hero's full-body picture, drawn, not its name written out.
    EXPECT_EQ(face->GetComponentAt<CommonUI::UIImage>("heroPicture")->LoadAssetName(), dark->AssetCard());
    EXPECT_EQ(position("fixObj/cardBorderTL"), UIHeroCardFront::kDarkBorderTL);
    EXPECT_EQ(position("fixObj/cardBorderTR"), UIHeroCardFront::kDarkBorderTR);

    // A plain hero: no corners, the quality frame again.
    front->SetHero(Owned(2, 9, 0, 0));
    // The corners were hidden already, but the quality frame was not shown for the dark hero, so
    // this face has to bring it back.
    EXPECT_FALSE(face->FindChild("fixObj")->ActiveSelf());
    EXPECT_TRUE(face->FindChild("heroColor_0")->ActiveSelf());
}

TEST_F(HeroPanelsTest, ATouchTurnsTheCardOverHalfWayThroughItsClip) {
    // Time stands still unless the test advances it, so the moment at which the card changes sides
    // can be hit exactly, whatever the speed of the machine.
    auto clock = Engine::Time::UseVirtualClock();
    GameObject* root = GameObject::Create("card");
    auto* clips = root->AddComponent<Engine::Animation>();
    clips->playAutomatically = false;
    // Each clip lasts 0.3 seconds, which puts the change of sides at 0.15: after 6 frames (0.1 s)
    // the old side still shows, after 12 (0.2 s) the new one does.
    clips->clips = {{UIHeroCard::kBackToFront, 0.3f}, {UIHeroCard::kFrontToBack, 0.3f}};
    MakeCardFront(root);
    GameObject* reverse = GameObject::Create("cardBack", root);
    for (const char* part : {"nameLabel", "unitTypeLabel", "heroTypeLabel"}) Labelled(part, reverse);
    reverse->AddComponent<UIHeroCardBack>();
    reverse->SetActive(false);
    auto* card = root->AddComponent<UIHeroCard>();
    auto hero = Owned(2, 7, 0, 0);
    hero->config.typeName("Tactician");
    card->SetHero(hero);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the frame run after it sees the new time.
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };

    card->OnClick();
    frames(6); // 0.1 s: still the front
    EXPECT_TRUE(card->front()->GetGameObject()->ActiveSelf());
    frames(6);
    EXPECT_FALSE(card->front()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(reverse->ActiveSelf());
    // The back draws the hero it was handed while hidden.
    EXPECT_EQ(LabelOf(reverse, "heroTypeLabel"), "Tactician");
    EXPECT_EQ(LabelOf(reverse, "nameLabel"), hero->htmlName());

    card->OnClick();
    // Twenty frames are a third of a second, longer than the clip, so the turn is finished before
    // the sides are checked or the next one begins.
    frames(20);
    EXPECT_TRUE(card->front()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(reverse->ActiveSelf());
    // An avatar change turns a card showing its back to the front.
    card->OnClick();
    frames(20);
    // No click is involved: the card shows its back here, and the refresh alone has to start the
    // turn to the front.
    card->RefreshImage();
    frames(20);
    EXPECT_TRUE(card->front()->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Hero::Testing
