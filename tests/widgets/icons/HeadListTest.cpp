/*
 * The tests build head widgets by hand in a live scene, give them fake heroes and then read back
 * sprites, names, marks and notifications. The fixture replaces the asset loader with a hook that
 * records each requested name and holds its callback, so a load is answered only when a test calls
 * that callback. A list lays itself out either in a scene frame or through a direct Refresh, and
 * one of the two comes between a new roster and the checks on its heads. Hook, interface volume,
 * sound player and shared audio are static state, so whatever a test sets there is put back before
 * the next one runs.
 */
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/HeroIconList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAudio.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/UISound.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Engine::UISprite;

// Name, portrait and voice are all built from the id, so hero 20 answers "hero20", "head20" and
// "voice20", and a check on any of these strings tells which record was used.
struct FakeHeadHero : IHeadHero {
    std::uint32_t id = 0;
    int colour = 3;
    int destiny = 0;
    int heroType = 0;
    HeroState heroState = HeroState::Idle;
    std::uint32_t uid() const override { return id; }
    std::string htmlName() const override { return "hero" + std::to_string(id); }
    std::string AssetHead() const override { return "head" + std::to_string(id); }
    int color() const override { return colour; }
    int darkHeroDestiny() const override { return destiny; }
    int type() const override { return heroType; }
    HeroState state() const override { return heroState; }
    int starLevel() const override { return 0; }
    int starColor() const override { return 0; }
    std::string HeroAudioClip() const override { return "voice" + std::to_string(id); }
};

// Two calls with one id give two records with equal uids and different addresses. Tests rely on
// this to tell a match by id from a match by pointer.
std::shared_ptr<FakeHeadHero> Hero(std::uint32_t id, int colour = 3) {
    auto h = std::make_shared<FakeHeadHero>();
    h->id = id;
    h->colour = colour;
    return h;
}

class HeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The hook answers nothing by itself. Name and callback are pushed together, so the same
        // index in both vectors belongs to one request and callbacks.back() answers the latest.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback cb) {
            loads.push_back(name);
            callbacks.push_back(std::move(cb));
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must go before the fixture does; a later load
        // would otherwise write into a destroyed object.
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        // The voice tests lower this static volume, so full volume is restored for whichever test
        // comes next.
        Engine::UIAudio::soundVolume(1.f);
    }

    // Assigns the parts straight to the icon's fields, so their object names need not be the ones
    // an icon searches for in a window's template.
    HeadIcon* MakeIcon() {
        auto* root = GameObject::Create("head");
        auto* icon = root->AddComponent<HeadIcon>();
        icon->heroImage = GameObject::Create("portrait", root)->AddComponent<UIImage>();
        // The ornament and the selection mark are expected to stack from this depth, at 5 and 6.
        icon->heroImage->depth(4);
        icon->borderSp = GameObject::Create("border", root)->AddComponent<UISprite>();
        icon->selectSp = GameObject::Create("select", root)->AddComponent<UISprite>();
        icon->heroName = GameObject::Create("name", root)->AddComponent<Engine::UILabel>();
        icon->starBackground = GameObject::Create("starBg", root)->AddComponent<UISprite>();
        // Three star sprites are the most this icon can show, which matters for star levels above
        // three.
        for (int i = 0; i < 3; ++i)
            icon->stars.push_back(GameObject::Create("star", root)->AddComponent<UISprite>());
        return icon;
    }

    // A horizontal head list that shows `inView` heads of width 80, with its proxy and
    // icon templates.
    HeadList* MakeList(int inView) {
        auto* root = GameObject::Create("list");
        auto* panel = root->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        // Centre and size of the clip. For three heads the centre is 120 and the width 239, so the
        // view spans 0.5 to 239.5 and stays half a unit inside three cells of 80 on either side.
        panel->baseClipRegion = {kWidth * float(inView) / 2.f, 0.f, kWidth * float(inView) - 1.f, 80.f};
        root->AddComponent<Engine::UIScrollView>();
        MakeIcon()->GetGameObject()->SetParent(root);
        // MakeIcon names its root "head", so the icon can be found by that name only once it hangs
        // below this root; the list expects its template under kIconTemplate.
        root->FindChild("head")->SetName(HeadList::kIconTemplate);
        auto* grid = GameObject::Create("grid", root)->AddComponent<Engine::UIGrid>();
        grid->cellWidth = kWidth;
        GameObject::Create("proxy", grid->GetGameObject())->AddComponent<HeadListItemProxy>();
        // Added last, so the panel, the scroll view, the grid and both templates are already in
        // place when the list looks for them.
        return root->AddComponent<HeadList>();
    }
    // Null has two meanings here: the list has no proxy at that index, or the proxy has not made
    // its head yet. A head that has scrolled out of view can still be returned, so callers also
    // check that it is active.
    static HeadIcon* IconAt(const HeadList& list, std::size_t i) {
        return i < list.cells.size() ? list.cells[i]->GetCell() : nullptr;
    }
    static constexpr float kWidth = 80.f;

    std::unique_ptr<Engine::Scene> scene;
    std::vector<std::string> loads;
    std::vector<Core::LoadCallback> callbacks;
};

TEST_F(HeadTest, StarRowPositions) {
    auto* icon = MakeIcon();
    struct Case {
        int level;
        std::vector<float> xs;
    };
    // Stars stand 17 apart around the middle of the row. A row of four would start at 7 and end at
    // 58, but the icon has three sprites, so level 4 shows just the first three places: 7, 24 and
    // 41.
    for (const Case& c : {Case{1, {32}}, {2, {24, 41}}, {3, {15, 32, 49}}, {4, {7, 24, 41}}, {0, {}}}) {
        icon->updateStar(c.level, 6);
        int shown = 0;
        for (auto* star : icon->stars) {
            if (!star->GetGameObject()->ActiveSelf()) continue;
            // Guards the index into xs on the next line, so one star too many ends the test
            // instead of reading past the expected places.
            ASSERT_LT(std::size_t(shown), c.xs.size()) << c.level;
            EXPECT_FLOAT_EQ(star->GetGameObject()->LocalPosition().x, c.xs[std::size_t(shown)]) << c.level;
            EXPECT_EQ(star->spriteName, "T_CommonUI_Star6");
            ++shown;
        }
        EXPECT_EQ(shown, int(c.xs.size())) << c.level;
        EXPECT_EQ(icon->starBackground->GetGameObject()->ActiveSelf(), c.level > 0) << c.level;
    }
}

// One icon is reused for every hero, so each step also checks that the look left by the hero
// before it is replaced.
TEST_F(HeadTest, BordersAndOrnamentsByColour) {
    auto* icon = MakeIcon();
    auto dark = Hero(1, 10);
    dark->destiny = 3;
    icon->source(dark);
    EXPECT_FALSE(icon->borderSp->GetGameObject()->ActiveSelf());
    ASSERT_NE(icon->bgDarkHero, nullptr);
    // The ornament's name joins colour 10 and destiny 3. It takes the place of the plain border,
    // which is hidden for this colour.
    EXPECT_EQ(icon->bgDarkHero->LoadAssetName(), "T_Head_Icon10_3");
    // The ornament lies directly above the portrait at 4, and the selection mark moves to 6 so
    // that it stays on top of both.
    EXPECT_EQ(icon->bgDarkHero->depth(), 5);
    EXPECT_EQ(icon->selectSp->depth(), 6);

    icon->source(Hero(2, 8));
    EXPECT_TRUE(icon->borderSp->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->borderSp->spriteName, "T_Head_Icon8");
    ASSERT_NE(icon->VioletGoldFixSprite(), nullptr);
    EXPECT_EQ(icon->VioletGoldFixSprite()->spriteName, "T_Head_Icon_Fix8");
    icon->source(Hero(3, 9));
    EXPECT_EQ(icon->VioletGoldFixSprite()->spriteName, "T_Head_Icon_Fix9");
    // Colour 5 has no fix ornament. The sprite made for colours 8 and 9 still exists and is only
    // switched off.
    icon->source(Hero(4, 5));
    EXPECT_FALSE(icon->VioletGoldFixSprite()->GetGameObject()->ActiveSelf());
}

TEST_F(HeadTest, AHeroIconListShowsOneHeadPerRecordAndAnEmptyListHidesThem) {
    auto* listRoot = GameObject::Create("heroIconList");
    HeadIcon* first = MakeIcon();
    first->GetGameObject()->SetParent(listRoot);
    auto* list = listRoot->AddComponent<HeroIconList>();
    // Gives the list a frame to start and find its single head before any records arrive; the
    // other two heads have to come from that one.
    scene->RunFrame();
    ASSERT_TRUE(list->IsConfigured());

    list->source({Hero(7), Hero(8), Hero(9)});
    scene->RunFrame();
    ASSERT_EQ(list->cells.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(list->cells[i]->GetGameObject()->ActiveSelf());
        EXPECT_EQ(list->cells[i]->heroName->text(), "hero" + std::to_string(7 + i));
    }

    list->source({});
    scene->RunFrame();
    for (HeadIcon* cell : list->cells) EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
}

TEST_F(HeadTest, HeadsCopiedFromAWindowsHiddenHeadShowTheirHeroesPortraitAndName) {
    // As window templates hold it: a hidden head whose parts are found by their names.
    auto* listRoot = GameObject::Create("heroIconList");
    GameObject* head = GameObject::Create("head0", listRoot);
    // Hidden before the icon is added, and none of the icon's part fields is set here. The heads
    // made from it have to find border, heroImage and heroName through the child names alone.
    head->SetActive(false);
    head->AddComponent<HeadIcon>();
    GameObject::Create("border", head)->AddComponent<UISprite>();
    GameObject::Create("heroImage", head)->AddComponent<UIImage>();
    GameObject::Create("heroName", head)->AddComponent<Engine::UILabel>();
    auto* list = listRoot->AddComponent<HeroIconList>();
    scene->RunFrame();
    list->source({Hero(7), Hero(8)});
    scene->RunFrame();
    ASSERT_EQ(list->cells.size(), 2u);
    // Exactly two requests in record order: the hidden template asks for nothing itself, and no
    // portrait is asked for twice.
    EXPECT_EQ(loads, (std::vector<std::string>{"head7", "head8"}))
        << "each copy asks for its hero's portrait";
    EXPECT_EQ(list->cells[1]->heroName->text(), "hero8");
}

TEST_F(HeadTest, AStartedIconDragsItsListOnlyWhenAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        auto* root = GameObject::Create("head");
        // The object stays inactive while it is put together, so isCanDragScroll already has its
        // value when activation and the next frame start the icon.
        root->SetActive(false);
        auto* drag = root->AddComponent<Engine::UIDragScrollView>();
        auto* icon = root->AddComponent<HeadIcon>();
        icon->isCanDragScroll = allowed;
        root->SetActive(true);
        scene->RunFrame();
        // The icon finds its drag component in both cases; the flag decides only whether that
        // component stays enabled.
        EXPECT_EQ(icon->mDragScrollView, drag);
        EXPECT_EQ(drag->Enabled(), allowed);
    }
}

TEST_F(HeadTest, APressPlaysTheTabSoundUnlessSwitchedOffAndAClickReportsTheIcon) {
    std::vector<std::string> sounds;
    // The player writes into a local vector, so it is removed again before this test returns.
    Widgets::UISound::SetPlayer([&](const std::string& clip) { sounds.push_back(clip); });
    HeadIcon* icon = MakeIcon();
    std::vector<HeadIcon*> clicked;
    icon->OnClickHandler = [&](HeadIcon* head) { clicked.push_back(head); };
    GameObject* object = icon->GetGameObject();
    // Four messages yield one sound and one click: the press plays, the release is silent, the
    // click only reports the icon, and the last press is silenced by playAudio.
    object->SendMessage("OnPress", true);
    object->SendMessage("OnPress", false);
    object->SendMessage("OnClick");
    icon->playAudio = false;
    object->SendMessage("OnPress", true);
    Widgets::UISound::SetPlayer({});
    EXPECT_EQ(sounds, (std::vector<std::string>{"audio_common_ui_tabbutton"}));
    EXPECT_EQ(clicked, (std::vector<HeadIcon*>{icon}));
}

TEST_F(HeadTest, SelectionByHeroIndexAndUid) {
    HeadList* list = MakeList(3);
    auto a = Hero(10), b = Hero(20), c = Hero(30);
    std::vector<std::uint32_t> notified;
    list->InitHeros({a, b, c}, true);
    list->Refresh();
    list->OnSelectHandler = [&](const HeadList::HeroPtr& h) { notified.push_back(h ? h->uid() : 0); };
    HeadIcon* cellB = IconAt(*list, 1);
    ASSERT_NE(cellB, nullptr);
    ASSERT_EQ(cellB->source(), b);
    EXPECT_EQ(list->SelectHero(), a);
    EXPECT_TRUE(IconAt(*list, 0)->isSelect());
    EXPECT_TRUE(notified.empty()) << "the first selection notifies nobody";

    // Index 3 is one past the last of three heroes. This and the next three calls must leave both
    // the selection and the notifications as they were.
    EXPECT_FALSE(list->SetSelectIndex(3));
    EXPECT_TRUE(list->SetSelectUid(99)) << "an id no listed hero has still answers true";
    EXPECT_FALSE(list->SetSelect(Hero(99)));
    EXPECT_FALSE(list->SetSelect(nullptr));
    EXPECT_EQ(list->SelectHero(), a);
    EXPECT_TRUE(notified.empty());

    EXPECT_TRUE(list->SetSelectUid(20));
    EXPECT_TRUE(cellB->isSelect());
    // A separate record with the id of c. The list finds the row by uid but keeps the pointer it
    // was given, which the comparison of pointers below shows.
    auto copyOfC = Hero(30);
    EXPECT_TRUE(list->SetSelect(copyOfC));
    EXPECT_EQ(list->SelectHero(), copyOfC) << "the given record becomes the selection";
    EXPECT_FALSE(cellB->isSelect());
    EXPECT_TRUE(list->SetSelectIndex(0));
    // Only the three calls that changed the selection are reported, each once and in order.
    EXPECT_EQ(notified, (std::vector<std::uint32_t>{20, 30, 10}));
}

// Every proxy of the chosen hero's id is marked and no other, through choices, a show with
// nobody chosen and a roster laid out anew.
TEST_F(HeadTest, OnlyTheProxiesOfTheChosenHerosIdAreMarked) {
    HeadList* list = MakeList(4);
    // b and alsoB are different records with the id 20, placed at indexes 1 and 3.
    auto a = Hero(10), b = Hero(20), c = Hero(30), alsoB = Hero(20);
    list->InitHeros({a, b, c, alsoB}, false);
    list->Refresh();
    // Reads the marks from the proxies, not from their heads, so a proxy without a head counts
    // too. The result has one entry for every proxy the list holds, shown or spare.
    auto marks = [list] {
        std::vector<bool> marked;
        for (const HeadListItemProxy* proxy : list->cells) marked.push_back(proxy->isSelect());
        return marked;
    };
    list->SelectHero(b);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, true})) << "both listings of the id";
    list->SelectHero(c);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    // No Refresh follows, so the old marks must be gone by the time ShowHeroes returns.
    list->ShowHeroes(std::vector<std::shared_ptr<FakeHeadHero>>{a, b, c, alsoB});
    EXPECT_EQ(marks(), (std::vector<bool>(4, false))) << "a show chooses nobody";
    list->SelectHero(a);
    // Hero a moves from index 0 to index 1 and stays selected because InitHeros is told not to
    // select the first. Four marks are still expected, since the two spare proxies stay in the
    // list.
    list->InitHeros({c, a}, false);
    list->Refresh();
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false})) << "the mark follows the hero";
}

TEST_F(HeadTest, AListMakesHeadsOnlyInViewAndAHeadMadeLateShowsItsHerosMark) {
    HeadList* list = MakeList(2);
    scene->RunFrame();
    ASSERT_TRUE(list->IsConfigured());
    std::vector<HeadList::HeroPtr> heroes;
    // Ids start at 1, so the hero at index i has id i + 1; the one at index 4 is reported as 5.
    for (std::uint32_t id = 1; id <= 6; ++id) heroes.push_back(Hero(id));
    std::vector<std::uint32_t> notified;
    list->OnSelectHandler = [&](const HeadList::HeroPtr& h) { notified.push_back(h->uid()); };
    list->InitHeros(heroes, false);
    // Selecting a hero this way reports nothing by itself. The single 5 below comes from the
    // layout in the next frame.
    list->SelectHero(heroes[4]);
    scene->RunFrame(); // the list lays its heroes out after the frame's updates
    ASSERT_EQ(list->cells.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(IconAt(*list, i) != nullptr, i < 2) << i;
    EXPECT_EQ(notified, (std::vector<std::uint32_t>{5})) << "a rebuild reports the selection";

    list->MoveTo(5); // the hero at index 4 becomes the second in view
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        HeadIcon* icon = IconAt(*list, i);
        const bool inView = i == 3 || i == 4;
        // The heads made for indexes 0 and 1 may still exist after the move, so being in view
        // means that a head is there and also active.
        ASSERT_EQ(icon != nullptr && icon->GetGameObject()->ActiveSelf(), inView);
        if (!inView) continue;
        EXPECT_EQ(icon->source(), heroes[i]);
        // The head at index 4 is made after its hero was selected, so it has to take the mark from
        // the list when it appears.
        EXPECT_EQ(icon->isSelect(), i == 4);
    }
    // A tap on a head in view selects its hero; one on the selected head does nothing.
    IconAt(*list, 3)->GetGameObject()->SendMessage("OnClick");
    IconAt(*list, 3)->GetGameObject()->SendMessage("OnClick");
    EXPECT_EQ(list->SelectHero(), heroes[3]);
    EXPECT_FALSE(IconAt(*list, 4)->isSelect());
    EXPECT_TRUE(IconAt(*list, 3)->isSelect());
    // The two taps add one entry, 4, the id of the hero at index 3.
    EXPECT_EQ(notified, (std::vector<std::uint32_t>{5, 4}));

    // A shorter roster hides the spare proxies; none is destroyed.
    list->InitHeros({heroes[0]}, false);
    scene->RunFrame();
    ASSERT_EQ(list->cells.size(), 6u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_FALSE(list->cells[i]->GetGameObject()->ActiveSelf()) << i;
}

// A window shows its heroes at every show; the same heroes again keep their proxies, but
// the shown heads still forget the selection, follow where the view is and draw their
// heroes as they are now.
TEST_F(HeadTest, TheSameHeroesShownAgainDrawTheHeadsInViewAfreshWithNoHeroChosen) {
    HeadList* list = MakeList(2);
    scene->RunFrame();
    std::vector<std::shared_ptr<FakeHeadHero>> heroes;
    for (std::uint32_t id = 1; id <= 6; ++id) heroes.push_back(Hero(id));
    std::vector<std::uint32_t> notified;
    list->OnSelectHandler = [&](const HeadList::HeroPtr& h) { notified.push_back(h->uid()); };
    list->ShowHeroes(heroes);
    list->SelectHero(heroes[4]);
    list->MoveTo(5); // the hero at index 4 becomes the second in view
    // The record changes in place while its pointer stays the same, so comparing the old and new
    // rosters cannot reveal that this head needs drawing again.
    heroes[3]->colour = 7;
    const std::vector<HeadListItemProxy*> proxies = list->cells;
    list->ShowHeroes(heroes);
    // Same proxies in the same order: showing an unchanged roster makes none anew and shuffles
    // none.
    EXPECT_EQ(list->cells, proxies);
    EXPECT_EQ(list->SelectHero(), nullptr);
    EXPECT_TRUE(notified.empty()) << "showing the heroes chooses nobody";
    // Checked with neither a frame nor a Refresh in between, so ShowHeroes must have updated the
    // visible heads itself. The view still covers indexes 3 and 4, where MoveTo left it.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(i);
        HeadIcon* icon = IconAt(*list, i);
        const bool inView = i == 3 || i == 4;
        ASSERT_EQ(icon != nullptr && icon->GetGameObject()->ActiveSelf(), inView);
        if (!inView) continue;
        EXPECT_EQ(icon->source(), heroes[i]);
        EXPECT_FALSE(icon->isSelect());
    }
    EXPECT_EQ(IconAt(*list, 3)->borderSp->spriteName, "T_Head_Icon7");
}

// Scripts find a head by its proxy's name: by the row's place unless the list names its
// proxies after their heroes; a click on the proxy at that name selects the hero shown.
TEST_F(HeadTest, TheProxiesAreNamedByPlaceOrAfterTheirHeroesAndAClickByNameSelects) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named after the heroes" : "named by place");
        HeadList* list = MakeList(3);
        if (named)
            list->CellName = [](const HeadList::HeroPtr& h) { return "Hero" + std::to_string(h->uid()); };
        auto a = Hero(10), b = Hero(20);
        // Selects a, so the click on b further down has a selection to change.
        list->InitHeros({a, b}, true);
        list->Refresh();
        const std::string second = named ? "grid/Hero20" : "grid/head1";
        EXPECT_NE(list->GetGameObject()->FindChild(named ? "grid/Hero10" : "grid/head0"), nullptr);
        GameObject* proxy = list->GetGameObject()->FindChild(second);
        ASSERT_NE(proxy, nullptr);
        proxy->SendMessage("OnClick");
        EXPECT_EQ(list->SelectHero(), b);
        // A new roster renames the proxies after what they show now.
        list->InitHeros({b, a}, false);
        list->Refresh();
        EXPECT_EQ(list->cells[0]->GetGameObject()->Name(), named ? "Hero20" : "head0");
        EXPECT_EQ(list->cells[1]->GetGameObject()->Name(), named ? "Hero10" : "head1");
        // And back, after a roster without the second: each name follows its record again.
        list->InitHeros({b}, false);
        list->Refresh();
        list->InitHeros({a, b}, false);
        list->Refresh();
        EXPECT_EQ(list->cells[0]->GetGameObject()->Name(), named ? "Hero10" : "head0");
        EXPECT_EQ(list->cells[1]->GetGameObject()->Name(), named ? "Hero20" : "head1");
        // Takes this pass's list out of the scene at once, so the second pass does not run beside
        // another root named "list".
        Engine::Object::DestroyImmediate(list->GetGameObject());
    }
}

// A head the player toggles speaks the hero's voice line; a selection made by code is
// silent.
TEST_F(HeadTest, TogglingAHeadPlaysItsHerosVoiceOnceAtTheInterfaceVolume) {
    Engine::NullAudioSink sink;
    Engine::AudioSystem audio(sink);
    // This list has no panel, grid or templates. The test needs only its selection and voice
    // logic, and calls the toggle handler directly with heads it makes itself.
    auto* list = GameObject::Create("list")->AddComponent<HeadList>();
    list->audioSystem = &audio;
    auto a = Hero(10), b = Hero(20), c = Hero(30);
    list->InitHeros({a, b, c}, true);
    // A bare head, which loads no portrait.
    auto toggle = [&](const HeadList::HeroPtr& hero) {
        auto* head = GameObject::Create("head")->AddComponent<HeadIcon>();
        head->source(hero);
        list->OnToggleHandler(head);
    };
    Engine::UIAudio::soundVolume(0.6f);
    ASSERT_TRUE(list->SetSelectUid(20));
    ASSERT_TRUE(list->SetSelectIndex(2));
    // Ends the three silent selections on a, so that the first toggle below meets a head that is
    // already selected.
    ASSERT_TRUE(list->SetSelect(a));
    EXPECT_TRUE(loads.empty()) << "a selection by code plays no voice";

    toggle(a);
    EXPECT_TRUE(loads.empty()) << "toggling the selected head changes nothing";
    toggle(b);
    EXPECT_EQ(list->SelectHero(), b);
    ASSERT_EQ(loads, (std::vector<std::string>{"voice20"}));
    // The sink hears nothing until the load is answered; handing over the clip here is what
    // triggers the one-shot, at the interface volume of 0.6.
    callbacks.back()("voice20", Engine::AudioClip::Create("voice20", 100, 1, 100));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].kind, Engine::PlayEvent::Kind::PlayOneShot);
    EXPECT_EQ(sink.events[0].clip, "voice20");
    EXPECT_FLOAT_EQ(sink.events[0].volume, 0.6f);

    // A muted interface loads nothing; a non-clip answer plays nothing.
    Engine::UIAudio::soundVolume(0.005f);
    toggle(a);
    EXPECT_EQ(loads.size(), 1u);
    Engine::UIAudio::soundVolume(1.f);
    toggle(c);
    // The request for voice30 did go out, but its null answer adds no event to the one from
    // voice20.
    callbacks.back()("voice30", nullptr);
    EXPECT_EQ(sink.events.size(), 1u);
}

TEST_F(HeadTest, AListWithoutItsOwnAudioSpeaksThroughTheSharedOne) {
    Engine::NullAudioSink sink;
    Engine::AudioSystem audio(sink);
    // A static pointer to a local object, so it has to be cleared before this test returns.
    HeadList::sharedAudioSystem = &audio;
    auto* list = GameObject::Create("list")->AddComponent<HeadList>();
    auto b = Hero(20);
    list->InitHeros({Hero(10), b}, true);
    Engine::UIAudio::soundVolume(1.f);
    auto* head = GameObject::Create("head")->AddComponent<HeadIcon>();
    head->source(b);
    list->OnToggleHandler(head);
    // Cleared ahead of the assertions, so one that ends the test early cannot leave the pointer
    // dangling. The answer to the load comes after this line and still reaches the sink, so the
    // list must have settled on its audio system before the clip arrived.
    HeadList::sharedAudioSystem = nullptr;
    ASSERT_EQ(loads.back(), "voice20");
    callbacks.back()("voice20", Engine::AudioClip::Create("voice20", 100, 1, 100));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].clip, "voice20");
}

} // namespace
} // namespace Vek::Module::CommonUI
