// The barracks windows over a small technology table: nine technologies on pages of eight
// and one, the research time after the VIP discount, a debounced finish-now that asks
// nothing for an empty pool, the overflow message before any cost check, a level whose
// row lists an entry the current level lacks, the gains a level-up floats, and the tip of
// an attribute row with more lines than entries.

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracksview/BarrackRules.h"
#include "heroes/barracksview/BarrackTechCells.h"
#include "heroes/barracksview/BarrackTechPanelView.h"
#include "heroes/barracksview/BarrackTechUpLevelPanelView.h"
#include "heroes/barracksview/BarrackWindowPorts.h"
#include "items/core/UIHuDTween.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "proto/PropConfig.h"
#include "proto/S_Barracktech_Info_0x160.h"
#include "proto/S_Barracktech_LevelUpRes_0x161.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/heroes/window/GuideViewKit.h"

#include "widgets/controls/PagePoints.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>

namespace Vek::Module::BarrackTech {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;
using Props::PropId;

PB::BarrackTechLevelConfig Level(int id, int level, int formationId, std::vector<int> props) {
    PB::BarrackTechLevelConfig row;
    row.id(id);
    row.level(level);
    row.formationId(formationId);
    row.upLevelTime(60);
    row.props = std::move(props);
    return row;
}

using Core::Testing::Const;

// The price is 10 for each started 5 minutes, so the pool of 301 seconds used below costs 20.
std::vector<PB::ConstVarsConfig> Consts() {
    std::vector<PB::ConstVarsConfig> rows;
    rows.push_back(Const(71, 10));
    rows.push_back(Const(72, 5));
    return rows;
}

// Runs the real service on tables in memory and builds each window as a bare tree of named
// objects. Gold, time and messages go through ports that point back at the fixture, so a test sets
// the first two and reads the last.
class BarrackWindowsTest : public ::testing::Test {
protected:
    BarrackWindowsTest() {
        Props::PropConfig::Slots slots{};
        for (int id = 0; id < PropId::MAX; ++id) {
            auto row = std::make_shared<PB::PropConfig>();
            row->id(id);
            slots[static_cast<std::size_t>(id)] = row;
        }
        // The property rows are installed before Register is called, and the ids it returns go
        // into the level rows further down.
        Props::PropConfig::Initialize(slots);
        const int hp8 = Props::PropStatic::Register(PropId::HpAdd, 8.f, 0);
        const int hp16 = Props::PropStatic::Register(PropId::HpAdd, 16.f, 0);
        // Kept as a member because tests compare a label with the name and value text of this
        // entry.
        attack5 = Props::PropStatic::Register(PropId::AtkAdd, 5.f, 0);
        std::vector<PB::BarrackTechInfoConfig> techs;
        std::vector<PB::BarrackTechLevelConfig> levels;
        for (int id = 1; id <= 9; ++id) {
            PB::BarrackTechInfoConfig row;
            row.id(id);
            // The sort id equals the id, so cells appear in id order and technology 9 ends up
            // alone on the second page.
            row.sortId(id);
            techs.push_back(std::move(row));
            levels.push_back(Level(id, 0, 100, {}));
        }
        // Technology 3's second level adds an attack entry its first level lacks.
        levels.push_back(Level(3, 1, 100, {hp8}));
        // A level lists its full values, not its increments: hit points go from 8 to 16, so the
        // gain shown is 8, while attack is new at this level.
        levels.push_back(Level(3, 2, 100, {hp16, attack5}));
        Core::Testing::BundleBuilder bundle;
        bundle.Table("barrack_tech", techs).Table("barrack_tech_level", levels).Table("const_vars", Consts());
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterBarrackTechTables(config);
        config.Initialize();
        service.configManager = &config;
        // The 700 seconds sent by the overflow test lie above this capacity; the 301 of the price
        // test lie below it.
        service.ports.maxTimeCapacity = [] { return 600; };
        service.ports.barrackLevel = [] { return 10; };
        service.Initialize();
        ports.service = &service;
        ports.gold = [this] { return gold; };
        ports.itemCount = [](int) { return std::int64_t{0}; };
        // Time stands still until a test moves now, which makes the pause between two clicks
        // exact.
        ports.realTime = [this] { return now; };
        // Only the message id is recorded. The text arguments and the confirm callback are
        // dropped, so a question is asked but never confirmed.
        ports.showMessage = [this](int id, std::vector<std::string>, std::function<void()>) {
            messages.push_back(id);
        };
        // The windows find their ports through this static pointer. It refers to a member of the
        // fixture, so the destructor resets it to null before the next test installs its own.
        BarrackWindowPorts::current = &ports;
        // Made active before any test builds a window, since RunFrame is called on this scene to
        // bring the new objects up.
        scene.MakeActive();
    }
    ~BarrackWindowsTest() override { BarrackWindowPorts::current = nullptr; }

    // Reports all nine technologies, with number 3 at level 1 and the rest at 0. A pool of 0 is
    // left out of the message instead of being sent as zero, whereas the overflow flag is sent in
    // both cases.
    void Info(std::uint32_t pool, bool overflow) {
        PB::S_Barracktech_Info_0x160 message;
        for (std::uint32_t id = 1; id <= 9; ++id) {
            auto& tech = message.btd.emplace_back();
            tech.id = id;
            tech.level = id == 3 ? 1 : 0;
        }
        if (pool) message.leftTime(pool);
        message.leak(overflow);
        service.onBarrackTechInfo(message);
    }

    // `extra` adds parts before the window wakes.
    BarrackTechPanelView* Sheets(const std::function<void(GameObject*)>& extra = {}) {
        // Builds the object tree the technology window expects and shows it. The object names are
        // the paths by which parts are found, so they must match those of the window.
        GameObject* root = GameObject::Create("BarrackTech");
        if (extra) extra(root);
        GameObject* scroll = GameObject::Create("mScrollPanel", root);
        // The clip region is as large as one page, 600 by 240, and centred at (300, -120), which
        // is where the first page comes to lie.
        scroll->AddComponent<Engine::UIPanel>()->baseClipRegion = {300.f, -120.f, 600.f, 240.f};
        GameObject::Create("pageContainer", scroll)->AddComponent<Engine::UIWidget>();
        GameObject* page = GameObject::Create("page", GameObject::Create("templates", root));
        page->AddComponent<Engine::UIWidget>()->SetDimensions(600, 240);
        page->AddComponent<BarrackTechPage>();
        GameObject* cell = GameObject::Create("cell", page);
        cell->AddComponent<Engine::UIWidget>()->SetDimensions(140, 110);
        cell->AddComponent<BarrackTechCell>();
        // Cell, page and dot are templates. They are switched off so that only the copies made
        // from them show.
        cell->SetActive(false);
        page->SetActive(false);
        GameObject* pager = GameObject::Create("mPagePoints", root);
        pager->AddComponent<Engine::UIWidget>();
        GameObject* dot = GameObject::Create("dot", pager);
        dot->AddComponent<Engine::UIWidget>()->SetDimensions(12, 12);
        GameObject::Create("light", dot)->AddComponent<Engine::UISprite>();
        dot->SetActive(false);
        // Added after all children exist, because the window looks for its parts when it wakes.
        auto* window = root->AddComponent<BarrackTechPanelView>();
        window->Show();
        scene.RunFrame();
        return window;
    }

    // Builds the level-up window for one technology, which must be in the model already, so Info
    // has to run first.
    BarrackTechUpLevelPanelView* UpLevel(int techId) {
        GameObject* root = GameObject::Create("BarrackTechUpLevel");
        GameObject::Create("propCellContainer", root);
        GameObject* cell = GameObject::Create("propCell", GameObject::Create("templates", root));
        cell->AddComponent<Engine::UIWidget>()->SetDimensions(300, 30);
        for (const char* label : {"currentInfoLabel", "nextInfoLabel"})
            GameObject::Create(label, cell)->AddComponent<Engine::UILabel>();
        cell->SetActive(false);
        GameObject::Create("upLevelButton", root);
        auto* window = root->AddComponent<BarrackTechUpLevelPanelView>();
        // The window takes its technology from the parameters, so they are set before Show. A
        // std::any gives its value back only under the exact type stored, here the pointer type
        // that Find returns.
        window->parameters =
            std::make_shared<std::vector<std::any>>(std::vector<std::any>{service.Model().Find(techId)});
        window->Show();
        scene.RunFrame();
        return window;
    }

    Engine::Scene scene;
    Core::ConfigManager config;
    BarrackTechService service;
    BarrackWindowPorts ports;
    int attack5 = 0;
    std::int64_t gold = 1000;
    float now = 10.f;
    std::vector<int> messages;
};

// In a page centred on its origin, the first cell centre is at x = -300 + 70 = -230 and y = 120 -
// 55 = 65. The fifth cell returns to that x and lies one line of 117 lower, at -52.
TEST_F(BarrackWindowsTest, NineTechnologiesFillAPageOfEightAndOneOfOne) {
    Info(0, false);
    BarrackTechPanelView* window = Sheets();
    ASSERT_EQ(window->Pages().size(), 2u);
    EXPECT_EQ(window->Pages()[0]->Cells().size(), 8u);
    EXPECT_EQ(window->Pages()[1]->Cells().size(), 1u);
    // The second page stands one page width and a gap of 9 to the right of the first: 300 + 600 +
    // 9 = 909.
    EXPECT_EQ(window->Pages()[1]->GetGameObject()->LocalPosition(), (Engine::Vector3{909.f, -120.f, 0.f}));
    // The fifth cell opens the second line: four columns of 140 with gaps of 9.
    EXPECT_EQ(window->Pages()[0]->Cells()[4]->GetGameObject()->LocalPosition(),
              (Engine::Vector3{-230.f, -52.f, 0.f}));
    // Two page dots, the first lit.
    auto* dots = window->GetGameObject()->GetComponentAt<Widgets::PagePoints>("mPagePoints");
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->cells.size(), 2u);
    EXPECT_TRUE(dots->cells[0]->GetGameObject()->FindChild("light")->ActiveSelf());
    EXPECT_FALSE(dots->cells[1]->GetGameObject()->FindChild("light")->ActiveSelf());
}

TEST_F(BarrackWindowsTest, TheGuidePointsAtTheCellOfTheTechnologyItsVariableNames) {
    Info(0, false);
    BarrackTechPanelView* window = Sheets();
    // Variable 9 names a technology on the second page; 40 names none, so its view gets no object.
    const std::vector<UI::IQuideView*> views = Hero::Testing::GuideViews({9, 40});
    Hero::Testing::RecordingGuideScenario scenario;
    window->setView(views, scenario);
    // Technology 9 is the one cell of the second page.
    ASSERT_NE(views[0]->sObject(), nullptr);
    EXPECT_EQ(views[0]->sObject(),
              window->Pages()[1]->Cells()[0]->GetGameObject()->GetComponent<UI::ScenarioObject>());
    EXPECT_EQ(views[1]->sObject(), nullptr);
    // The view without a cell is bound all the same.
    EXPECT_EQ(scenario.bound, (std::vector<int>{109, 140}));
}

TEST_F(BarrackWindowsTest, TheVipDiscountShortensResearchInSinglePrecisionHalvesToEven) {
    // 20 percent off 3600 seconds leaves 2880.
    EXPECT_EQ(ResearchSeconds(20, 3600), 2880);
    EXPECT_EQ(ResearchSeconds(0, 3600), 3600);
    EXPECT_EQ(ResearchSeconds(50, 3), 2); // 1.5
    // 2.5 goes down to the even 2, as 1.5 goes up to it; rounding halves up would give 3 here.
    EXPECT_EQ(ResearchSeconds(50, 5), 2); // 2.5
}

// The clicks fall at 10, 10.5, 11.5 and 12.5 seconds. The first asks, the second comes too soon,
// the third finds 10 gold against a price of 20, and the last meets an empty pool.
TEST_F(BarrackWindowsTest, FinishNowAsksOnceASecondAndNothingForAnEmptyPool) {
    Info(301, false);
    BarrackTechPanelView* window = Sheets();
    window->OnInstantButtonClick();
    now += 0.5f;
    window->OnInstantButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{kFinishMessage}));
    EXPECT_EQ(service.SpeedUpTotalPrice(), 20);
    gold = 10;
    now += 1.f;
    window->OnInstantButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{kFinishMessage, kNoGoldMessage}));
    Info(0, false);
    // The clock moves on once more so that the silence comes from the empty pool and not from the
    // pause between clicks.
    now += 1.f;
    window->OnInstantButtonClick();
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(BarrackWindowsTest, AnOverflowingPoolRefusesBeforeTheCostIsChecked) {
    // Here both reasons to refuse apply, and the overflow wins. Without it, 0 of 300 is short,
    // while exactly 300 is enough and gives 0, meaning no message.
    EXPECT_EQ(LevelUpMessage(true, 0, 300), kOverflowMessage);
    EXPECT_EQ(LevelUpMessage(false, 0, 300), kShortMessage);
    EXPECT_EQ(LevelUpMessage(false, 300, 300), 0);
    Info(700, true);
    UpLevel(3)->OnUpLevelButtonClick();
    EXPECT_EQ(messages, (std::vector<int>{kOverflowMessage}));
}

TEST_F(BarrackWindowsTest, AnEntryTheCurrentLevelLacksShowsWithoutACurrentValue) {
    Info(0, false);
    BarrackTechUpLevelPanelView* window = UpLevel(3);
    GameObject* root = window->GetGameObject();
    auto text = [root](const std::string& path) {
        return root->FindChild("propCellContainer/" + path)->GetComponent<Engine::UILabel>()->text();
    };
    EXPECT_EQ(text("Prop0/nextInfoLabel"), "+8"); // 16 against the current 8
    // An entry missing from the current level has no difference to show, so its next label stays
    // empty and the gain stands in the current label.
    EXPECT_EQ(text("Prop1/nextInfoLabel"), "");
    // The new entry shows its own value as the gain.
    const std::string gain = "+" + Props::PropStatic::ToProp(attack5)->ValueStr();
    EXPECT_TRUE(text("Prop1/currentInfoLabel").ends_with(gain)) << text("Prop1/currentInfoLabel");
    window->updateView();
    // The count is taken without a frame in between, so the old cells must have left the container
    // by the time updateView returns.
    EXPECT_EQ(root->FindChild("propCellContainer")->ChildCount(), 2u) << "a redraw replaces its cells";
}

TEST_F(BarrackWindowsTest, ALevelUpFloatsEachGainOfTheNewLevelHalfASecondAfterTheOneBefore) {
    // Installed before the window is built, so that the delay between labels runs on a clock the
    // test moves by hand.
    const auto clock = Engine::Time::UseVirtualClock();
    Info(0, false);
    GameObject* hud = nullptr;
    BarrackTechPanelView* window = Sheets([&hud](GameObject* root) {
        hud = GameObject::Create("mHudTween", root);
        GameObject* label = GameObject::Create("HudLabel", hud);
        label->AddComponent<Engine::UILabel>();
        // Five seconds is far longer than the 0.6 the test lets pass, so the first label is still
        // floating when the second appears.
        label->AddComponent<Engine::TweenPosition>()->duration = 5.f;
        label->SetActive(false);
        // Left switched off on purpose: the window has to activate it, which the first assertion
        // checks.
        hud->SetActive(false);
        hud->AddComponent<Inventory::UIHuDTween>();
    });
    ASSERT_TRUE(window->GetGameObject()->FindChild("mHudTween")->ActiveSelf());
    // Collects the texts of active children only, which leaves out the switched-off label
    // template.
    auto floating = [hud] {
        std::vector<std::string> texts;
        for (GameObject* child : hud->Children())
            if (child->ActiveSelf()) texts.push_back(child->GetComponent<Engine::UILabel>()->text());
        return texts;
    };
    PB::S_Barracktech_LevelUpRes_0x161 result;
    result.id = 3;
    result.level = 2;
    service.onBarrackTechLevelUpRes(result); // level 2 brings hit points and attack
    // The first gain appears within the call itself, before any frame runs.
    ASSERT_EQ(floating().size(), 1u);
    EXPECT_TRUE(floating()[0].starts_with("[11d311]")) << floating()[0];
    // The waits add up: after 0.4 seconds one label floats, and at 0.6 the half second has passed
    // and the second has joined it.
    for (const auto& [wait, count] : std::vector<std::pair<double, std::size_t>>{{0.4, 1u}, {0.2, 2u}}) {
        clock->Advance(wait);
        scene.RunFrame();
        ASSERT_EQ(floating().size(), count) << "after " << wait << " s more";
    }
    const std::string attack = Props::PropStatic::ToProp(attack5)->Name();
    EXPECT_NE(floating()[1].find(attack + " +"), std::string::npos) << floating()[1];
}

// Each tip line takes one value in place of its xxx, wrapped in a colour tag with a plus sign. Two
// lines with a single value give an empty text rather than a half-filled one.
TEST_F(BarrackWindowsTest, AnAttributeTipWithMoreLinesThanEntriesStaysEmpty) {
    PB::BarrackTechInfoConfig tech;
    tech.tips = {"Front rows gain xxx", "Back rows gain xxx"};
    // The row has no entries of its own; the numbers in the text come from the value list passed
    // beside it.
    const PB::BarrackTechLevelConfig row = Level(3, 1, 100, {});
    EXPECT_EQ(TipDescription(tech, row, {"8"}), "");
    EXPECT_EQ(TipDescription(tech, row, {"8", "4"}),
              "Front rows gain [11d311]+8[-]\nBack rows gain [11d311]+4[-]");
}

} // namespace
} // namespace Vek::Module::BarrackTech
