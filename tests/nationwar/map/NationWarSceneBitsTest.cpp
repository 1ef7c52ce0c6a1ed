// The small scene pieces: entity groups and their creator, the touch probe, the news
// lines, the report's rolling lines and the roller that feeds them, the barbarian panel,
// and the notch margin of the screens' side panels.

#include "NationWarTestKit.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "nationwar/map/NationWarBarbarianPanel.h"
#include "nationwar/map/NationWarBattleRoller.h"
#include "nationwar/map/NationWarCamera.h"
#include "nationwar/map/NationWarEntities.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarNewsItems.h"
#include "nationwar/map/ReportMsg.h"
#include "tests/core/LogCapture.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// A group's mask is one bit shifted by its index, 1 << 5 = 32, and index -1 stands for the group
// of all, with 24 bits set. The world hands out groups 0 to 31; any index tried outside that range
// gives null and not an error.
TEST(NationWarEntities, GroupsTakeTheEntitiesOfTheirMaskBitOnly) {
    EXPECT_EQ(Group(5).mask(), 32u);
    EXPECT_EQ(Group(-1).mask(), 0xFFFFFFu);
    Engine::GameObject* object = Engine::GameObject::Create("entities");
    World* world = object->AddComponent<World>();
    EXPECT_EQ(world->GetGroup(-1), nullptr);
    EXPECT_EQ(world->GetGroup(32), nullptr);
    Entity* both = Engine::GameObject::Create("both", object)->AddComponent<Entity>();
    // Bits 0 and 2 are set, so the entity joins groups 0 and 2 and skips 1. The entity named
    // "none" keeps its default mask and appears in none of the groups checked.
    both->groupMask = 0b101;
    Entity* none = Engine::GameObject::Create("none", object)->AddComponent<Entity>();
    world->AddEntity(*both);
    world->AddEntity(*none);
    EXPECT_EQ(world->GetGroup(0)->entities(), std::vector<Entity*>{both});
    EXPECT_TRUE(world->GetGroup(1)->entities().empty());
    EXPECT_EQ(world->GetGroup(2)->entities().size(), 1u);
    EXPECT_TRUE(world->all().entities().empty()) << "the group of all is not among the 32";
    // Adding a member again is refused and leaves the list as it was, so an entity is held once.
    // Removing one that is not a member returns false as well.
    EXPECT_FALSE(world->GetGroup(0)->AddEntity(both)) << "already a member";
    EXPECT_EQ(world->GetGroup(0)->entities().size(), 1u);
    EXPECT_FALSE(world->GetGroup(1)->RemoveEntity(both));
    // The entity reaches its groups through this pointer, so it is set before the two calls below.
    // They take a group's index and not a mask: 2 is a group it belongs to, while 40 lies beyond
    // the last group, 31.
    both->world = world;
    EXPECT_TRUE(both->RemoveFromGroup(2));
    EXPECT_FALSE(both->AddToGroup(40));
    Engine::Object::DestroyImmediate(object);
}

// The creator copies the template under its own object and then makes sure that the copy has an
// entity: one is added if the template had none, otherwise the copied one is used with its mask.
TEST(NationWarEntities, TheCreatorCopiesATemplateAndGivesTheCopyAnEntity) {
    Engine::GameObject* object = Engine::GameObject::Create("creatorWorld");
    EntityCreator* creator = object->AddComponent<EntityCreator>();
    Engine::GameObject* bare = Engine::GameObject::Create("bare", object);
    Engine::GameObject* marked = Engine::GameObject::Create("marked", object);
    marked->AddComponent<Entity>()->groupMask = 4;
    Entity* fromBare = creator->CreateEntity(bare);
    ASSERT_NE(fromBare, nullptr);
    EXPECT_NE(fromBare->GetGameObject(), bare) << "a copy, not the template";
    EXPECT_EQ(fromBare->GetGameObject()->Parent(), object);
    EXPECT_EQ(bare->GetComponent<Entity>(), nullptr) << "the template stays as it was";
    Entity* fromMarked = creator->CreateEntity(marked);
    ASSERT_NE(fromMarked, nullptr);
    EXPECT_EQ(fromMarked->groupMask, 4u) << "the template's own entity, copied";
    // Guards against adding a second entity beside the copied one, which would leave two on the
    // same object with different masks.
    EXPECT_EQ(fromMarked->GetGameObject()->GetComponents<Entity>().size(), 1u);
    EXPECT_EQ(creator->CreateEntity(nullptr), nullptr);
    Engine::Object::DestroyImmediate(object);
}

// The press at (100, 50) is the middle of a 200 by 100 screen, so the ray runs along z through x =
// 0, y = 0. The rock at z = 5 stands before the city at z = 10; the city can be hit only because
// the ray ignores everything off the named layer.
TEST(NationWarCamera, APressLogsOnlyTheCityTheRayMeets) {
    constexpr int kCityLayerOfTest = 9;
    Engine::UIRoot::SetScreenSize({200.f, 100.f});
    // The probe finds its layer by name, so the name is tied to a layer number for this test. The
    // names are global and are cleared again at the end.
    Engine::LayerMask::SetLayerName(kCityLayerOfTest, NationWarCamera::kCityLayer);
    Engine::GameObject* eye = Engine::GameObject::Create("probeEye");
    Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    Engine::GameObject* rock = Engine::GameObject::Create("rock");
    rock->SetPosition({0, 0, 5});
    rock->AddComponent<Engine::SphereCollider>();
    Engine::GameObject* city = Engine::GameObject::Create("Luoyang");
    city->SetPosition({0, 0, 10});
    city->SetLayer(kCityLayerOfTest);
    city->AddComponent<Engine::SphereCollider>();
    NationWarCamera* probe = eye->AddComponent<NationWarCamera>();
    probe->camera = camera;
    Core::Testing::LogCapture log;
    probe->Probe();
    EXPECT_FALSE(log.Contains("Press left click!")) << "no press yet";
    Engine::PointerInput::Press({100.f, 50.f});
    // Opens a new frame so that the press counts as made in the frame the probe looks at.
    Engine::Time::BeginFrame();
    probe->Probe();
    EXPECT_TRUE(log.Contains("Press left click!"));
    EXPECT_TRUE(log.Contains("^^^^we hit :Luoyangand it is start city"));
    EXPECT_FALSE(log.Contains("rock")) << "off the cities' layer";
    // The pointer, the layer names and the objects live outside the test, so all of them are put
    // back; a press left standing could be seen by a later test.
    Engine::PointerInput::Reset();
    Engine::LayerMask::ClearNames();
    for (Engine::GameObject* made : {eye, rock, city}) Engine::Object::DestroyImmediate(made);
}

TEST(NationWarNewsItems, ALineHidesItsObjectWhenDisabledAndFindsItsLabels) {
    Engine::GameObject* huge = Engine::GameObject::Create("itemHuge");
    // The labels are made before the item is added, because the item has looked them up by the
    // time AddComponent returns; no frame is run here.
    for (const char* name : {"label0", "label1", "label2"})
        Engine::GameObject::Create(name, huge)->AddComponent<Engine::UILabel>();
    auto* item = huge->AddComponent<NationWarNewsItemHuge>();
    EXPECT_EQ(item->labels[2], huge->GetComponentAt<Engine::UILabel>("label2"));
    // Disabling the component switches off its whole object, labels included, not just the
    // component itself.
    item->SetEnabled(false);
    EXPECT_FALSE(huge->ActiveSelf());
    Engine::Object::DestroyImmediate(huge);
}

class NationWarReportTest : public NationWarFixture {
protected:
    // Wires the report by hand in place of a prefab. The cell is the template for the lines and
    // stays inactive, so it is not itself seen as a line.
    void SetUp() override {
        NationWarFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("report", worldObject);
        report = root->AddComponent<ReportMsg>();
        report->cell = Engine::GameObject::Create("cell", root);
        report->cell->AddComponent<Engine::UILabel>();
        report->cell->SetActive(false);
        report->panel = Engine::GameObject::Create("panel", root);
        report->labelNum = Engine::GameObject::Create("num", root)->AddComponent<Engine::UILabel>();
        report->bg = Engine::GameObject::Create("bg", root);
        report->redPoint = Engine::GameObject::Create("redPoint", root);
    }
    // Reads where each line's tween is heading, not where the line is now, so the layout can be
    // checked without running frames. The order is that of listCells, oldest first.
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (Engine::GameObject* line : report->listCells)
            heights.push_back(line->GetComponent<Engine::TweenPosition>()->to.y);
        return heights;
    }
    ReportMsg* report = nullptr;
};

TEST_F(NationWarReportTest, LinesRollUpAndTheFifthReusesTheFirst) {
    // The newest line goes to 1 and each older one stands 25 higher: 26, 51, 76. A single line
    // starts at 26, so the second slips in below without moving it. With four lines on show, a
    // fifth drops the oldest and the heights repeat.
    const std::vector<std::vector<float>> layouts = {
        {26}, {26, 1}, {51, 26, 1}, {76, 51, 26, 1}, {76, 51, 26, 1}};
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        report->AddMsg("duel " + std::to_string(i + 1));
        EXPECT_EQ(Heights(), layouts[i]) << "after line " << i + 1;
    }
    EXPECT_EQ(report->panel->ChildCount(), 4u) << "the fifth took the first's object";
    EXPECT_EQ(report->listCells.back()->GetComponent<Engine::UILabel>()->text(), "duel 5");
    // Counts the messages received, not the lines on show: five have come although only four
    // objects exist.
    EXPECT_EQ(report->labelNum->text(), "5");
    EXPECT_TRUE(report->redPoint->ActiveSelf());
    // Clears the count, its label and the red point at once, while the background is only set on
    // its way to alpha 0, which is why its tween's target is checked.
    report->RemoveList();
    EXPECT_EQ(report->labelNum->text(), "");
    EXPECT_EQ(report->num, 0);
    EXPECT_FALSE(report->redPoint->ActiveSelf());
    EXPECT_FLOAT_EQ(report->bg->GetComponent<Engine::TweenAlpha>()->to, 0.f) << "the background fades out";
}

// The first text passes on the very first step, even with no time gone. After that the steps add
// up: 0.5 s passes nothing, 0.5 + 0.5 = 1 s passes the second, and a further second the third.
TEST_F(NationWarReportTest, TheRollerPassesOneTextASecond) {
    NationWarBattleRoller* roller = worldObject->AddComponent<NationWarBattleRoller>();
    roller->siegeModel = model->siegeModel.get();
    roller->report = report;
    for (const char* text : {"a", "b", "c"}) model->siegeModel->matchMessages.push_back(text);
    roller->Step(0.f);
    EXPECT_EQ(report->num, 1);
    roller->Step(0.5f);
    EXPECT_EQ(report->num, 1);
    roller->Step(0.5f);
    EXPECT_EQ(report->num, 2);
    roller->Step(1.f);
    EXPECT_EQ(report->num, 3);
    EXPECT_TRUE(model->siegeModel->matchMessages.empty());
}

TEST(NationWarBattleRollerTest, ItsOpenButtonOpensTheMatchReport) {
    NationWarPorts& shared = NationWarPorts::Shared();
    // The ports are shared by the whole program and this test has no fixture, so the old function
    // is kept and put back. The replacement refers to the local list, which is gone once the test
    // ends.
    const auto kept = shared.openMenu;
    std::vector<int> opened;
    shared.openMenu = [&opened](int menu) { opened.push_back(menu); };
    Engine::GameObject* root = Engine::GameObject::Create("battleRoller");
    Engine::GameObject* button = Engine::GameObject::Create("openButton", root);
    // Added after its button exists, so that it can find the child and attach the click handler
    // that the next line calls directly, without any pointer input.
    root->AddComponent<NationWarBattleRoller>();
    Engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(opened, std::vector<int>{NationWarBattleRoller::kMatchReportMenu});
    shared.openMenu = kept;
    Engine::Object::DestroyImmediate(root);
}

class NationWarBarbarianPanelTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        Enter({{1, 1, 3, 0, 0, 0, 4}, {2, 2, 0, 1, 0, 0, 0}}, 1);
        Engine::GameObject* root = Engine::GameObject::Create("barbarians", worldObject);
        // The parts are found by name, so they all stand under the root before the panel is added.
        for (const char* part : {"bNpc", "bKing", "countDownLabel", "atkCDLabel"})
            Engine::GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
        Engine::GameObject* button = Engine::GameObject::Create("atkBarButton", root);
        button->AddComponent<Engine::UICollider>();
        button->AddComponent<Widgets::ColorEffect>();
        Engine::GameObject::Create("atkBarLabel", button)->AddComponent<CommonUI::UIColorLabel>();
        panel = root->AddComponent<NationWarBarbarianPanel>();
        panel->model = model;
    }
    NationWarBarbarianPanel* panel = nullptr;
};

// The panel shows while the barbarians' time runs. Once it has run out, UpdateCountDown not only
// hides the panel but also sets the city's own status to None, so the change is visible to
// whatever else reads that city.
TEST_F(NationWarBarbarianPanelTest, TheNpcPanelClearsTheCitysBarbariansWhenTheirTimeIsOut) {
    NationWarCityVO& city = City(1);
    city.defaultOwner = Country::Wei;
    model->barTimeLeft.Set(2);
    city.barStatus(CityBarStatus::Npc);
    panel->cityVO(model->GetNationWarCityVO(1));
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->GetGameObject()->FindChild("bNpc")->ActiveSelf());
    EXPECT_FALSE(panel->GetGameObject()->FindChild("bKing")->ActiveSelf());
    EXPECT_TRUE(panel->buttonEnabled) << "no attack cool-down";
    // Moving the clock changes nothing on the panel by itself; the countdown is compared with the
    // time when UpdateCountDown is called.
    clock->Advance(2);
    panel->UpdateCountDown();
    EXPECT_EQ(city.barStatus(), CityBarStatus::None);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(NationWarBarbarianPanelTest, TheAttackButtonIsGreyedWithItsCaptionWhileItCoolsDown) {
    NationWarCityVO& city = City(1);
    city.defaultOwner = Country::Wei;
    // Far longer than the 3 seconds of cool-down, so that after the advance below the panel is
    // still open and only the button's state has changed.
    model->barTimeLeft.Set(60);
    model->barAttackCD.Set(3);
    city.barStatus(CityBarStatus::Npc);
    panel->cityVO(model->GetNationWarCityVO(1));
    Engine::GameObject* button = panel->GetGameObject()->FindChild("atkBarButton");
    const auto* colour = button->GetComponent<Widgets::ColorEffect>();
    const auto* caption = button->GetComponentAt<CommonUI::UIColorLabel>("atkBarLabel");
    EXPECT_FALSE(panel->buttonEnabled);
    // Three things have to agree: the flag, the collider that takes the clicks, and the colours of
    // button and caption. All of them must also come back when the cool-down ends, not just the
    // flag.
    EXPECT_FALSE(button->GetComponent<Engine::UICollider>()->Enabled());
    EXPECT_EQ(colour->etype, Widgets::ColorEffectType::Gray);
    EXPECT_EQ(caption->MColorId(), 8);
    clock->Advance(3);
    panel->UpdateCountDown();
    EXPECT_TRUE(panel->buttonEnabled);
    EXPECT_TRUE(button->GetComponent<Engine::UICollider>()->Enabled());
    EXPECT_NE(colour->etype, Widgets::ColorEffectType::Gray);
    EXPECT_EQ(caption->MColorId(), 0);
}

TEST_F(NationWarBarbarianPanelTest, NpcsOutsideTheOwnDefaultCityShowNoPanelAndADeadKingNone) {
    // Time is left over on purpose, so an expired countdown cannot be what hides the panel: in the
    // first half it is the city's default owner, in the second the king's hp of 0.
    model->barTimeLeft.Set(60);
    City(2).barStatus(CityBarStatus::Npc);
    panel->cityVO(model->GetNationWarCityVO(2));
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "not the own country's city";
    model->bKingVO.hp = 0;
    City(2).barStatus(CityBarStatus::King);
    panel->cityVO(model->GetNationWarCityVO(2));
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// The heads' row and the duels' report stand at the screen's sides: on a notched screen
// each moves its own widget's side anchors in by the notch distance, once, at start.
class NationWarNotchTest : public NationWarFixture {
protected:
    Engine::Scene scene;
};

TEST_F(NationWarNotchTest, TheSidePanelsKeepClearOfANotch) {
    struct Case {
        const char* panel;
        bool notched;
        int shift;
    } const cases[] = {
        {"headList", false, 0}, {"headList", true, 60}, {"report", false, 0}, {"report", true, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + (c.notched ? " notched" : " plain"));
        const auto notched = [&c] { return c.notched; };
        // Both classes have a notch check of their own, and both are replaced although a round
        // builds only one of them. The lambda refers to the loop's case, so the platform's check
        // is put back after the loop.
        NationWarHeroList::notched = notched;
        ReportMsg::notched = notched;
        Engine::GameObject* object = Engine::GameObject::Create(c.panel, worldObject);
        auto* widget = object->AddComponent<Engine::UISprite>();
        widget->leftAnchor.absolute = 5;
        widget->rightAnchor.absolute = -5;
        if (std::string_view(c.panel) == "headList")
            object->AddComponent<NationWarHeroList>();
        else
            object->AddComponent<ReportMsg>();
        // Two frames, so that a shift repeated on every frame would show as 120. Applied once, 5
        // and -5 become 65 and 55 on a notched screen, which moves the widget without changing its
        // width.
        scene.RunFrames(*clock, 2, 0.1);
        EXPECT_EQ(widget->leftAnchor.absolute, 5 + c.shift);
        EXPECT_EQ(widget->rightAnchor.absolute, -5 + c.shift);
        EXPECT_EQ(widget->topAnchor.absolute, 0) << "only the sides move";
        Engine::Object::DestroyImmediate(object);
    }
    NationWarHeroList::notched = Core::ScreenManager::IsIPhoneX;
    ReportMsg::notched = Core::ScreenManager::IsIPhoneX;
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
