// The lord-skill window over a small skill table: what a skill click asks (the four-skill
// message before the same-type one, nothing without an open slot or for a locked skill or
// while the sheets are dragged), thirteen skills on pages of six with their arrows, a tip
// kept inside its container, an equip result that flies the icon before the cells
// change, and the lord's figure by sex and rank.

#include "battle/view/UIAvatar.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillRules.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/lordskillview/MasterSkillPanelView.h"
#include "proto/S_MasterSkill_EquipRes_0x132.h"
#include "proto/S_MasterSkill_Info_0x130.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/heroes/window/GuideViewKit.h"
#include "widgets/controls/UIDragScrollPage.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

namespace Vek::Module::MasterSkill {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;

// Skill i + 1 has type types[i]; the first `open` skills are unlocked.
class LordSkillWindowTest : public ::testing::Test {
protected:
    // Loads the tables and connects the service and the ports. It is called at the start of a test
    // and not from the constructor, because the skill types differ from test to test; Info and
    // Window rely on it having run.
    void Tables(const std::vector<int>& types) {
        std::vector<PB::MasterSkillConfig> skills;
        for (std::size_t i = 0; i < types.size(); ++i) {
            PB::MasterSkillConfig row;
            row.id(static_cast<int>(i) + 1);
            row.typeId(types[i]);
            skills.push_back(std::move(row));
        }
        std::vector<PB::MasterSkillGridConfig> grids;
        for (int id = 0; id < 4; ++id) {
            PB::MasterSkillGridConfig row;
            row.id(id);
            row.mainPalaceLevel(id * 2 + 1);
            grids.push_back(std::move(row));
        }
        Core::Testing::BundleBuilder bundle;
        bundle.Table("master_skill", skills).Table("master_skill_grid", grids);
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterMasterSkillTables(config);
        config.Initialize();
        service.configManager = &config;
        service.Initialize();
        ports.service = &service;
        ports.showMessage = [this](int id) { messages.push_back(id); };
        LordSkillWindowPorts::current = &ports;
    }
    // The static current pointer refers to a member of this object, so it is cleared before that
    // member goes away.
    ~LordSkillWindowTest() override { LordSkillWindowPorts::current = nullptr; }

    // Sends a full state with a single unlock word, where bit n - 1 is skill n, and a single slot
    // word with one byte for each of the four slots. The last argument is the number of open
    // slots, whether they are filled or not.
    void Info(std::uint32_t unlocked, std::uint32_t slots, std::uint32_t open) {
        PB::S_MasterSkill_Info_0x130 message;
        message.skillsInfo = {unlocked};
        message.currSkill = {slots};
        message.skillGrid = open;
        service.onMasterSkillInfo(message);
    }

    // The window's parts, with cells of 100 x 80 on a page of 300 x 160; `withFigures`
    // adds the lord's two figures with their clips and weapons.
    MasterSkillPanelView* Window(bool withFigures = false) {
        scene.MakeActive();
        GameObject* root = GameObject::Create("MasterSkill");
        GameObject* scroll = GameObject::Create("mScrollPanel", root);
        // The region is given as centre and size, so it runs from 0 to 300 across and from 0 down
        // to -160. Cells of 100 x 80 fit in three columns and two lines, which makes the six of a
        // page.
        scroll->AddComponent<Engine::UIPanel>()->baseClipRegion = {150.f, -80.f, 300.f, 160.f};
        GameObject::Create("cellContainer", scroll)->AddComponent<Engine::UIWidget>();
        GameObject* templates = GameObject::Create("templates", root);
        GameObject* skill = GameObject::Create("skillCell", templates);
        skill->AddComponent<Engine::UISprite>()->SetDimensions(100, 80);
        skill->AddComponent<MasterSkillCell>();
        GameObject::Create("fightIcon", skill);
        // The skill and slot templates are switched off; the cells that the tests look at are
        // filled in under cellContainer and gridContainer.
        skill->SetActive(false);
        GameObject* grid = GameObject::Create("gridCell", templates);
        grid->AddComponent<Engine::UISprite>()->SetDimensions(60, 60);
        grid->AddComponent<MasterSkillGridCell>();
        GameObject::Create("iconImage", grid)->AddComponent<Engine::UISprite>();
        grid->SetActive(false);
        GameObject::Create("gridContainer", root)->AddComponent<Engine::UIWidget>()->SetDimensions(400, 60);
        for (const char* arrow : {"leftArrowButton", "rightArrowButton"}) GameObject::Create(arrow, root);
        GameObject* fly = GameObject::Create("flyImage", root);
        fly->AddComponent<Engine::UISprite>();
        fly->AddComponent<Engine::TweenPosition>();
        // The point an unequipped skill's icon flies to.
        GameObject::Create("flyPos", root)->SetLocalPosition({-300.f, -100.f, 0.f});
        for (const char* model : {"manModel", "womanModel"}) {
            if (!withFigures) break;
            GameObject* figure = GameObject::Create(model, root);
            figure->AddComponent<Engine::UISprite>();
            figure->AddComponent<Engine::Animation>()->clipName = "daiji";
            figure->AddComponent<CommonUI::UIAvatar>();
            // The weapons are listed as the plain one first and the king's second; the avatar
            // receives them in this order.
            auto* avatar = figure->AddComponent<CommonUI::Player3DAvatar>();
            for (const char* weapon : {"weapon", "kingWeapon"})
                avatar->weapons.push_back(GameObject::Create(weapon, figure));
        }
        auto* window = root->AddComponent<MasterSkillPanelView>();
        window->Show();
        scene.RunFrame();
        return window;
    }

    // Finds a filled skill cell by its full path, which holds the skill id and not the cell's
    // index.
    GameObject* Cell(int skillId) {
        return GameObject::Find("MasterSkill/mScrollPanel/cellContainer/Skill" + std::to_string(skillId));
    }

    // The scene is declared first and so destroyed last, after the service and the ports. The
    // service likewise goes before the config it points to.
    Engine::Scene scene;
    Core::ConfigManager config;
    MasterSkillService service;
    LordSkillWindowPorts ports;
    std::vector<int> messages;
};

// Skills 5, 6 and 7 repeat the types of skills 1, 2 and 3, which gives the same-type rule
// something to find. The decision is taken from the model alone, so no window is built.
TEST_F(LordSkillWindowTest, ASkillClickAsksForTheFirstOpenSlotAfterTheEquipRules) {
    Tables({1, 2, 3, 4, 1, 2, 3});
    struct Case {
        const char* name;
        std::uint32_t unlocked, slots, open;
        int skill;
        SkillClick expected;
    };
    // In "same type" slot 3 is open and empty, but skill 5 shares type 1 with the equipped skill
    // 1. With slots 0x0201, skills 1 and 2 sit in slots 0 and 1: with three slots open skill 3
    // gets slot 2, and with two open it gets nothing. A click on the equipped skill 2 asks to
    // empty its slot 1. The locked and the unknown skill give the default result, without a
    // message.
    const Case cases[] = {
        // Four equipped: 146 even though skill 5 also shares a type with skill 1.
        {"four equipped", 0x7F, 0x04030201, 4, 5, {.message = kFourEquippedMessage}},
        {"same type", 0x7F, 0x00030201, 4, 5, {.message = kSameTypeMessage}},
        {"first open empty slot", 0x7F, 0x00000201, 3, 3, {.posId = 2, .equip = true}},
        {"equipped leaves its slot", 0x7F, 0x00000201, 3, 2, {.posId = 1, .equip = false}},
        {"open slots full", 0x7F, 0x00000201, 2, 3, {}},
        {"locked", 0x01, 0x00000001, 3, 3, {}},
        {"unknown", 0x7F, 0, 3, 40, {}},
    };
    for (const Case& c : cases) {
        // A full state replaces the unlocks and slots, so no case depends on the one before it.
        Info(c.unlocked, c.slots, c.open);
        const SkillClick got = DecideSkillClick(service.Model(), c.skill);
        EXPECT_EQ(got.message, c.expected.message) << c.name;
        EXPECT_EQ(got.posId, c.expected.posId) << c.name;
        EXPECT_EQ(got.equip, c.expected.equip) << c.name;
    }
}

TEST_F(LordSkillWindowTest, ThirteenSkillsFillPagesOfSixSixAndOneWithTheirArrows) {
    Tables(std::vector<int>(13, 1));
    Info(0x1FFF, 0, 2);
    MasterSkillPanelView* window = Window();
    ASSERT_EQ(window->SkillCells().size(), 13u);
    // 13 skills at six to a page are two full pages and one with a single skill.
    EXPECT_EQ(window->TotalPageCount(), 3);
    // Skill 7 opens page 1, skill 13 page 2; lines go down by a cell's height.
    EXPECT_EQ(Cell(7)->LocalPosition(), (Engine::Vector3{350.f, -40.f, 0.f}));
    // Skill 11 is the fifth cell of page 1, so it stands in the second column of the second line:
    // x = 300 + 100 + 50 = 450 and y = -80 - 40 = -120. Positions are cell centres, and a page
    // adds 300 to x.
    EXPECT_EQ(Cell(11)->LocalPosition(), (Engine::Vector3{450.f, -120.f, 0.f}));
    EXPECT_EQ(Cell(13)->LocalPosition(), (Engine::Vector3{650.f, -40.f, 0.f}));
    auto arrows = [root = window->GetGameObject()] {
        return std::pair(root->FindChild("leftArrowButton")->ActiveSelf(),
                         root->FindChild("rightArrowButton")->ActiveSelf());
    };
    EXPECT_EQ(arrows(), std::pair(false, true));
    window->OnRightButtonClick();
    // The arrows are read after a frame has run, so that the page change has reached them.
    scene.RunFrame();
    EXPECT_EQ(arrows(), std::pair(true, true));
    window->OnRightButtonClick();
    window->OnRightButtonClick(); // past the last page: stays
    scene.RunFrame();
    EXPECT_EQ(window->ScrollPage()->pageId, 2);
    EXPECT_EQ(arrows(), std::pair(true, false));
    // Exactly six skills fill one page without opening an empty second one, and a single page has
    // neither arrow.
    EXPECT_EQ(Hero::PageCount(6, kSkillsPerPage), 1);
    EXPECT_EQ(Hero::ArrowsOf(1, 0).left || Hero::ArrowsOf(1, 0).right, false);
}

TEST_F(LordSkillWindowTest, TheGuidePointsAtTheCellOfTheSkillItsVariableNames) {
    Tables({1, 1, 1});
    Info(0x7, 0, 2);
    MasterSkillPanelView* window = Window();
    // Makes two guide views, for skill 2 and for skill 9. The window has three skills, so the
    // second finds no cell and keeps a null object; both are still bound to the scenario, as the
    // two entries of bound show.
    const std::vector<UI::IQuideView*> views = Hero::Testing::GuideViews({2, 9});
    Hero::Testing::RecordingGuideScenario scenario;
    window->setView(views, scenario);
    ASSERT_NE(views[0]->sObject(), nullptr);
    EXPECT_EQ(views[0]->sObject(), Cell(2)->GetComponent<UI::ScenarioObject>());
    EXPECT_EQ(views[1]->sObject(), nullptr) << "no skill 9";
    EXPECT_EQ(scenario.bound, (std::vector<int>{102, 109}));
}

TEST_F(LordSkillWindowTest, ClicksWhileDraggingOrOnLockedSkillsSendNothing) {
    Tables({1, 2, 3});
    // Skills 1 and 2 are unlocked and two slots are open and empty, so a click on skill 1 would be
    // granted if the sheets stood still.
    Info(0b011, 0, 2);
    MasterSkillPanelView* window = Window();
    Cell(3)->GetComponent<MasterSkillCell>()->OnClick(); // locked
    // The press comes first and the drag of 40 follows it. No release is sent, so the window still
    // counts as dragging when skill 1 is clicked and at the last check.
    window->ScrollPage()->OnPress(true);
    window->ScrollPage()->OnDrag({40.f, 0.f});
    Cell(1)->GetComponent<MasterSkillCell>()->OnClick(); // dragging
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window->IsDragging());
}

TEST_F(LordSkillWindowTest, ATipKeepsItsLeftAndLowerEdgesInsideItsContainer) {
    struct Case {
        Engine::Vector3 at, expected;
    };
    // The tip is 150 high and hangs down from its top left corner; the container is 1000 x 600
    // around the origin, so its edges lie at -500 and -300. An x of -600 is moved to -500. A y of
    // -200 puts the lower edge at -350, so the tip goes up by 50 to -150.
    const Case cases[] = {
        {{-100.f, 50.f, 0.f}, {-100.f, 50.f, 0.f}},
        {{-600.f, 50.f, 0.f}, {-500.f, 50.f, 0.f}},
        {{0.f, -200.f, 0.f}, {0.f, -150.f, 0.f}}, // its lower edge -350 moves up to -300
    };
    for (const Case& c : cases) EXPECT_EQ(ClampTip(c.at, 150.f, 1000.f, 600.f), c.expected);
}

TEST_F(LordSkillWindowTest, AnEquipResultFliesTheIconAndTheCellsChangeWhenItLands) {
    Tables({1, 2, 3});
    // Skill 1 sits in slot 0, and slot 1 is open and empty for skill 2.
    Info(0b111, 0x01, 2);
    MasterSkillPanelView* window = Window();
    GameObject* root = window->GetGameObject();
    GameObject* fly = root->FindChild("flyImage");
    auto* tween = fly->GetComponent<Engine::TweenPosition>();
    PB::S_MasterSkill_EquipRes_0x132 equip;
    equip.skillId = 2;
    equip.pos = 1;
    equip.op = true;
    service.onMasterSkillEquipRes(equip);
    // The test starts the flight itself and later ends it through OnFlyTweenFinish, so it can look
    // at the slot in between without running the tween's frames.
    window->PlayFlight();
    EXPECT_TRUE(fly->ActiveSelf());
    EXPECT_FLOAT_EQ(tween->duration, MasterSkillPanelView::kEquipFlight);
    EXPECT_EQ(tween->from, Cell(2)->LocalPosition()); // the sheets stand at the window's origin
    EXPECT_EQ(tween->to, root->FindChild("gridContainer/Grid1")->LocalPosition());
    // The slot shows the skill only once the flight has ended.
    EXPECT_FALSE(root->FindChild("gridContainer/Grid1/iconImage")->ActiveSelf());
    // The landing hides the flying icon and brings the cells up to date, so the slot's picture
    // changes here and not when the result arrives.
    window->OnFlyTweenFinish();
    EXPECT_FALSE(fly->ActiveSelf());
    EXPECT_TRUE(root->FindChild("gridContainer/Grid1/iconImage")->ActiveSelf());

    // Taking the skill off flies the other way: it ends at flyPos instead of the slot and has a
    // duration of its own.
    equip.op = false;
    service.onMasterSkillEquipRes(equip);
    window->PlayFlight();
    EXPECT_FLOAT_EQ(tween->duration, MasterSkillPanelView::kUnequipFlight);
    EXPECT_EQ(tween->to, (Engine::Vector3{-300.f, -100.f, 0.f}));
}

TEST_F(LordSkillWindowTest, AFullStateWhileShownGivesTheCellsTheNewRecords) {
    Tables({1, 2, 3});
    Info(0b111, 0x01, 2);
    MasterSkillPanelView* window = Window();
    Info(0b111, 0x02, 2); // the records are made anew
    ASSERT_EQ(window->SkillCells().size(), 3u);
    // The comparison is by address. A cell holds a pointer into skillVOs, and a cell not given its
    // new record would go on pointing at one that has been replaced.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(window->SkillCells()[i]->Vo(), &service.Model().skillVOs[i]) << i;
}

TEST_F(LordSkillWindowTest, TheFigureOfTheLordsSexStandsAndCarriesTheWeaponOfItsRank) {
    struct Case {
        int sex;
        std::uint32_t lord;
        const char* shown;
        const char* hidden;
        const char* clip;
        bool kingWeapon;
    };
    // Sex 0 shows the man and sex 1 the woman, each with a clip of its own. Lord rank 3 carries
    // the plain weapon, and MAX_LORD the king's.
    const Case cases[] = {{0, 3, "manModel", "womanModel", "UIAvatar_zhugongnanstandfront", false},
                          {1, CommonUI::Player3DAvatar::MAX_LORD, "womanModel", "manModel",
                           "UIAvatar_zhugongnvstandfront", true}};
    std::vector<std::string> loads;
    // The hook notes the name of the asset and drops the callback, so the clip is asked for but
    // not delivered.
    Vek::Engine::UIAssetLoad::Hook() = [&loads](const std::string& name, bool, Core::LoadCallback) {
        loads.push_back(name);
    };
    Tables({1});
    for (const Case& c : cases) {
        // Sex and rank are set before the window is built, because the figure is picked while it
        // is being shown.
        ports.sex = [&c] { return c.sex; };
        ports.lord = [&c] { return c.lord; };
        loads.clear();
        MasterSkillPanelView* window = Window(true);
        GameObject* root = window->GetGameObject();
        GameObject* figure = root->FindChild(c.shown);
        EXPECT_TRUE(figure->ActiveSelf()) << c.sex;
        EXPECT_FALSE(root->FindChild(c.hidden)->ActiveSelf()) << c.sex;
        EXPECT_TRUE(figure->GetComponent<Engine::Animation>()->isPlaying()) << c.sex;
        EXPECT_EQ(loads, std::vector<std::string>{c.clip});
        EXPECT_EQ(figure->FindChild("kingWeapon")->ActiveSelf(), c.kingWeapon) << c.sex;
        EXPECT_EQ(figure->FindChild("weapon")->ActiveSelf(), !c.kingWeapon) << c.sex;
        // The window is destroyed at once, so the next pass builds its own without a second
        // MasterSkill object in the scene.
        Engine::Object::DestroyImmediate(root);
    }
    // The hook is static and refers to the local loads, so it has to be removed before the test
    // returns.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
}

} // namespace
} // namespace Vek::Module::MasterSkill
