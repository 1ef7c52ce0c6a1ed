// The mould window's five elements and the element refine window, over the kit's legend
// hero (refine step limit 3): an element's level name follows the refine step and whether
// it is lit; a tap opens the refine window on the lighting's rows or says the element is
// lit already; a quench runs a raised bar up over about a second; the refine window asks
// for a full element, the fighters' refine step and the materials before it sends.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqModel.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqElementCell.h"
#include "items/legendeqview/LegendEqQuenchView.h"
#include "items/legendeqview/LegendEqRefineView.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_Legend_Refine_0x517.h"
#include "proto/Codec.h"
#include "proto/HeroConfig.h"
#include "proto/RequestTable.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "tests/items/legendeq/LegendEqTestKit.h"
#include "tests/items/legendeqview/LegendEqViewTestKit.h"
#include "tests/net/NetTestKit.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// Elements word with the given levels and the lit elements' states set.
std::uint32_t ElementWord(std::array<int, 5> levels, std::vector<int> lit = {}) {
    // Each level takes four bits, element 0 lowest, and the lit flags follow in bits 20 to 24.
    // Levels {10, 4, 4, 4, 4} give 0x4444A, and element 2 lit alone gives 0x400000. A level above
    // 15 would run into the next element's bits.
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) word |= static_cast<std::uint32_t>(levels[i]) << (4 * i);
    for (const int index : lit) word |= index < 4 ? 1u << (20 + index) : 1u << 24;
    return word;
}

// An owned count every item answers with.

class LegendEqElementsTest : public Testing::LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        LegendEqModel::Plug();
        Testing::Const(manager, LegendEqConfigManager::kElementNames, {},
                       {"Metal", "Wood", "Water", "Fire", "Earth"});
        Testing::Const(manager, LegendEqConfigManager::kElementLevels, {}, {"Spark", "Flame", "Blaze"});
        // Time moves only when a test advances this clock, which makes the bar's run and the
        // window's debounce repeatable. It is in place before the views are built, and TearDown
        // puts the system clock back.
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        service.manager = &manager;
        LegendBossViewPorts::Current().openMenu = [this](int menuId, std::vector<std::any> parameters) {
            opened.push_back(menuId);
            openedWith = std::move(parameters);
        };
        // The count is read when an item is asked for, so a test can change owned between two
        // attempts. The same count answers for any item id.
        LegendBossViewPorts::Current().ownedItem = [this](int) { return Testing::Owned(owned); };
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string> args) {
            // A message without arguments is stored with an empty string, so the expected value
            // for it is {id, ""}.
            shown.push_back({id, args.empty() ? std::string() : args.front()});
        };
        info = std::make_shared<Hero::HeroInfo>();
        info->config.id(Testing::kHero);
        info->heroVO = std::make_unique<Hero::HeroVO>(info->config);
        hero = info->heroVO.get();
        hero->heroInfo = info.get();
        hero->uid(7003);
        info->state(Hero::HeroState::Fight);
        // The kit's refine rows start at level 1: the first lighting of Metal is paid here.
        Core::PB::LegendEqRefineConfig first;
        // The row has the key 103100 and asks for 2 of item 507. The kit's own refine rows set no
        // material, so this is the one whose cost can fall short.
        first.id(Testing::kHero);
        first.elementId(1);
        first.level(0);
        first.need_material = {"507,2"};
        manager.refineConfigSet->Add(Testing::kHero * 1000 + 100, std::move(first));
        BuildQuenchView();
    }
    void TearDown() override {
        // The port lambdas capture this fixture and the ports outlive it, so both sets are emptied
        // here.
        LegendBossViewPorts::Current() = {};
        Dungeon::DungeonViewPorts::Current() = {};
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
        LegendEqFixture::TearDown();
    }
    // Builds by hand the children that the view and its cells look up by name. A cell's component
    // is added after the cell's children and the view's after the five cells and the tips, so the
    // lookups find them.
    void BuildQuenchView() {
        GameObject* root = GameObject::Create("quenchView");
        // The view takes this child's position as its own, which the first test checks at x -380.
        GameObject::Create("targetPos", root)->SetLocalPosition({-380.f, -20.f, 0.f});
        for (int i = 0; i < 5; ++i) {
            GameObject* cell = GameObject::Create("element" + std::to_string(i), root);
            GameObject::Create("ElementImage", cell);
            GameObject::Create("elementIcon", cell)->AddComponent<Engine::UISprite>();
            GameObject::Create("labelName", cell)->AddComponent<Engine::UILabel>();
            GameObject::Create("elementProgressBar", cell)->AddComponent<Engine::UIProgressBar>();
            GameObject::Create("effect", cell);
            GameObject::Create("arrow", cell);
            cell->AddComponent<LegendEqElementCell>();
        }
        GameObject* tips = GameObject::Create("tips", root);
        GameObject::Create("NameLabel", tips)->AddComponent<Engine::UILabel>();
        GameObject::Create("DescLabel", tips)->AddComponent<Engine::UILabel>();
        tips->SetActive(false);
        view = root->AddComponent<LegendEqQuenchView>();
        // The frame lets the cells and the view start before a test binds the hero.
        scene.RunFrame();
    }
    // The hero at a refine step with the element word given.
    void Equipment(int refine, std::uint32_t word) {
        hero->legendRefineStep = refine;
        LegendEqModel::Of(*hero)->ParseLegendElements(word, false);
        view->setheroData(hero, {});
    }
    LegendEqElementCell* Cell(int index) const {
        return view->elements().at(static_cast<std::size_t>(index));
    }
    std::string Label(int index) const {
        return Cell(index)->GetGameObject()->GetComponentAt<Engine::UILabel>("labelName")->text();
    }
    bool BarShown(int index) const {
        return Cell(index)->GetGameObject()->FindChild("elementProgressBar")->ActiveSelf();
    }
    // Makes a new window on each call, with its component added after the children it looks up.
    // The openMenu port only records a tap, so a test that wants the window has to build it here.
    LegendEqRefineView* RefineWindow() {
        GameObject* root = GameObject::Create("LegendEqRefine");
        GameObject::Create("elementImgage", root)->AddComponent<Engine::UISprite>();
        GameObject::Create("elementName", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("nextRefineProp", GameObject::Create("nextProp", root))
            ->AddComponent<Engine::UILabel>();
        GameObject::Create("tipLabel", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("refineBtn", root);
        return root->AddComponent<LegendEqRefineView>();
    }
    // The positions of the refine requests sent.
    std::vector<std::uint32_t> SentRefines() const {
        std::vector<std::uint32_t> out;
        for (const auto& frame : sender.frames)
            if (frame.opcode == 0x517) {
                Core::PB::C_Legend_Refine_0x517 message;
                EXPECT_TRUE(Core::PB::Decode(message, frame.body));
                out.push_back(message.pos);
            }
        return out;
    }
    struct Shown {
        int id;
        std::string argument;
        // The comparison lets whole lists of messages be checked at once, with order and count
        // included.
        bool operator==(const Shown&) const = default;
    };

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    LegendEqService service;
    std::shared_ptr<Hero::HeroInfo> info;
    Hero::HeroVO* hero = nullptr;
    LegendEqQuenchView* view = nullptr;
    // Plenty by default; a case about missing materials lowers it.
    std::int64_t owned = 99;
    std::vector<int> opened;
    std::vector<std::any> openedWith;
    std::vector<Shown> shown;
};

TEST_F(LegendEqElementsTest, TheViewWaitsForTheRefineStepsAndMovesToItsPlace) {
    EXPECT_FLOAT_EQ(view->GetGameObject()->LocalPosition().x, -380.f);
    // Before the first refine step the whole view is hidden. At step 1 it appears, and an element
    // at level 10 counts as full and gets its arrow, while level 4 does not.
    Equipment(0, 0);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    Equipment(1, ElementWord({10, 4, 4, 4, 4}));
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Cell(0)->GetGameObject()->FindChild("arrow")->ActiveSelf()) << "a full element is marked";
    EXPECT_FALSE(Cell(1)->GetGameObject()->FindChild("arrow")->ActiveSelf());
    // Sprite names count from 1, so index 2 uses Element_3.
    EXPECT_EQ(Cell(2)->GetGameObject()->GetComponentAt<Engine::UISprite>("elementIcon")->spriteName,
              "Element_3");
}

TEST_F(LegendEqElementsTest, AnUnlitFullElementOpensTheRefineWindowOnItsLighting) {
    Equipment(2, ElementWord({0, 0, 10, 0, 0}));
    // An unlit element is named after the refine step itself: step 2 picks the second level name,
    // Flame, and index 2 the third element name, Water.
    EXPECT_EQ(Label(2), "Water Flame" + Utils::Text(LegendEqConfigManager::kLevelWordText));
    EXPECT_TRUE(BarShown(2));
    Cell(2)->OnClick();
    ASSERT_EQ(opened, std::vector<int>{LegendEqRefineView::kMenuId});
    ASSERT_EQ(openedWith.size(), 6u);
    // any_cast needs the exact stored type and throws on another one, so these lines also fix that
    // index and level travel as int and the uid as an unsigned 32-bit value.
    EXPECT_EQ(std::any_cast<int>(openedWith[0]), 2);
    EXPECT_EQ(std::any_cast<int>(openedWith[1]), 10);
    EXPECT_EQ(std::any_cast<std::uint32_t>(openedWith[3]), 7003u);

    LegendEqRefineView* window = RefineWindow();
    // The first, second and fourth arguments are the ones the tap was seen to pass on: index 2,
    // level 10 and uid 7003.
    window->setInfoData(2, 10, hero, 7003, Testing::kHero, false);
    EXPECT_EQ(window->refineLevel(), 2);
    ASSERT_TRUE(window->refineConfig() && window->nextRefineConfig());
    // At refine step 2 the window lights level 2. What that costs stands in the level 1 row and
    // what it gives in the level 2 row, so two neighbouring rows must exist.
    EXPECT_EQ(window->refineConfig()->level(), 1) << "the cost is the row below the lighting";
    EXPECT_EQ(window->nextRefineConfig()->level(), 2);
}

// An element's level is the refine step, plus one when it is lit: at step 2 it is 3 lit and 2
// unlit. With a limit of 5 a tap on the lit one shows message 2323; with a limit of 3 it has
// reached the end and the tap does nothing.
TEST_F(LegendEqElementsTest, ALitElementAnswersThatItIsLitUntilTheLastRefineStep) {
    struct Case {
        int limit;
        bool lit;
        std::vector<Shown> messages;
        std::vector<int> opens;
    };
    const Case cases[] = {
        {5, true, {{2323, ""}}, {}},
        {3, true, {}, {}},
        {5, false, {}, {LegendEqRefineView::kMenuId}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << (c.lit ? " lit" : " unlit"));
        // The kit has already stored a limit of 3 under this id, so the case with 5 relies on the
        // new row taking the place of the old one.
        manager.constvarConfigset->Add(LegendEqConfigManager::kRefineStepCount, [&] {
            Core::PB::ConstVarsConfig row;
            row.id(LegendEqConfigManager::kRefineStepCount);
            row.value = {c.limit};
            return row;
        }());
        shown.clear();
        opened.clear();
        Equipment(2, c.lit ? ElementWord({0, 0, 0, 0, 0}, {2}) : ElementWord({0, 0, 4, 0, 0}));
        EXPECT_EQ(Cell(2)->ElementLevel(), c.lit ? 3 : 2);
        // A lit element hides its bar, an unlit one shows it.
        EXPECT_EQ(BarShown(2), !c.lit);
        Cell(2)->OnClick();
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(opened, c.opens);
    }
}

TEST_F(LegendEqElementsTest, AQuenchRunsARaisedBarUpOverAboutASecondAndALowerOneJumps) {
    // The bars start at 4 and 7 of 10. The new word raises Metal to 7 and lowers Wood to 2, so one
    // update shows both kinds of change.
    Equipment(1, ElementWord({4, 7, 0, 0, 0}));
    LegendEqModel::Of(*hero)->ParseLegendElements(ElementWord({7, 2, 0, 0, 0}), true);
    EXPECT_FLOAT_EQ(Cell(0)->BarValue(), 0.4f) << "the run starts at the old level";
    EXPECT_FLOAT_EQ(Cell(1)->BarValue(), 0.2f) << "a lower level shows at once";
    for (int frame = 0; frame < 5; ++frame) {
        clock->Advance(0.1);
        scene.RunFrame();
    }
    // Five frames of 0.1 s are half the run: 0.4 + half of 0.3 is 0.55.
    EXPECT_NEAR(Cell(0)->BarValue(), 0.55f, 0.02f);
    for (int frame = 0; frame < 8; ++frame) {
        clock->Advance(0.1);
        scene.RunFrame();
    }
    // After 13 frames, 1.3 s, the run is over. The tolerance is a little more than the 0.03 that
    // one frame adds, so a run that stops a frame's step away from 0.7 still passes, while one
    // that goes on would not.
    EXPECT_NEAR(Cell(0)->BarValue(), 0.7f, 0.031f) << "stops once it reached the new level";
    EXPECT_FLOAT_EQ(Cell(1)->BarValue(), 0.2f);
}

// Both attempts use the same word; the refine step alone changes. It makes the unlit Metal level 1
// at first, with no tips, and level 2 afterwards, and letting go hides the tips again.
TEST_F(LegendEqElementsTest, HoldingAnElementShowsWhatItGivesFromItsSecondLevelOn) {
    GameObject* tips = view->GetGameObject()->FindChild("tips");
    Equipment(1, ElementWord({4, 0, 0, 0, 0}));
    Cell(0)->OnLongPress();
    EXPECT_FALSE(tips->ActiveSelf()) << "element level 1 gives nothing to show";
    Equipment(2, ElementWord({4, 0, 0, 0, 0}));
    Cell(0)->OnLongPress();
    ASSERT_TRUE(tips->ActiveSelf());
    EXPECT_EQ(tips->GetComponentAt<Engine::UILabel>("NameLabel")->text(), "Metal");
    EXPECT_FALSE(tips->GetComponentAt<Engine::UILabel>("DescLabel")->text().empty());
    Cell(0)->OnRelease();
    EXPECT_FALSE(tips->ActiveSelf());
}

TEST_F(LegendEqElementsTest, TheRefineWindowAsksForAFullElementTheFightersStepAndTheMaterials) {
    struct Case {
        const char* name;
        int level;
        int refine;
        std::int64_t owned;
        std::vector<Shown> messages;
        std::size_t sent;
        bool hides;
    };
    // The lighting of refine step 1 asks every fighter for refine step 1 (the kit's rows).
    const Case cases[] = {
        {"not full", 4, 1, 99, {{2321, ""}}, 0, false},
        {"fighters below", 10, 0, 99, {{2322, "1"}}, 0, false},
        {"materials short", 10, 1, 1, {{5, ""}}, 0, true},
        {"sent", 10, 1, 99, {}, 1, true},
    };
    Hero::HeroInfo* fighter = info.get();
    service.ports.fighters = [fighter] {
        return std::vector<std::shared_ptr<Hero::HeroInfo>>{
            std::shared_ptr<Hero::HeroInfo>(std::shared_ptr<Hero::HeroInfo>{}, fighter)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The requests of the last case are dropped, so the number of requests is counted for this
        // case alone.
        sender.frames.clear();
        owned = c.owned;
        hero->legendRefineStep = c.refine;
        LegendEqRefineView* window = RefineWindow();
        scene.RunFrame();
        // Past the window's close debounce.
        clock->Advance(1.0);
        scene.RunFrame();
        bool hidden = false;
        // Added after the first frames, so hidden records a hide that comes from setInfoData or
        // the sending and not from the window's start.
        window->OnHide.Add([&hidden] { hidden = true; });
        // The lighting of Metal at refine step 1 is its level-1 row, paid by the level-0 row.
        hero->legendRefineStep = 1;
        // The rows are chosen here, from refine step 1. The case's own step is put back before the
        // sending, where the fighters are checked, so the second case can have the right rows and
        // a fighter who is still at step 0.
        window->setInfoData(0, c.level, hero, 7003, Testing::kHero, false);
        hero->legendRefineStep = c.refine;
        window->SendCSRefine();
        EXPECT_EQ(shown, c.messages);
        // The parentheses make c.sent copies of the value 1, so an unsent case expects an empty
        // list.
        EXPECT_EQ(SentRefines(), std::vector<std::uint32_t>(c.sent, 1u)) << "Metal, counted from 1";
        EXPECT_EQ(hidden, c.hides);
    }
}

} // namespace
} // namespace Vek::Module::LegendEquip
