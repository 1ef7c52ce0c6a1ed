// The refine window: the material pair and the cost-horse rule by the armed horse, the
// refine request, and the pending candidate's keep and discard, where a refusal releases
// the blocked window with keep and discard still on offer.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horseview/HorseConcisePorperty.h"
#include "items/horseview/HorseConciseView.h"
#include "items/horseview/HorsePacketSelectView.h"
#include "items/horseview/HorseWindowServices.h"
#include "proto/C_Horse_Refinesave_0x505.h"
#include "proto/S_Horse_Refinesave_0x505.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// A second skill decides the material pair before the stars do: with one the pair is 2 even at
// four stars. Without one, five stars give pair 1 and four give pair 0.
TEST(HorseConciseRules, TheMaterialPairAndTheCostStarsFollowTheArmedHorse) {
    struct Case {
        int stars, secSkill;
        // Whether the second skill's row was found. The cost rule needs it, while the material
        // pair looks at the skill number alone.
        bool secSkillRow;
        int pair, costStars;
    } cases[] = {
        {4, 0, false, 0, 4}, {5, 0, false, 1, 4},
        {5, 12, true, 2, 5}, {5, 12, false, 2, 4}, // a second skill without its row asks four stars
        {4, 3, true, 2, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HorseConciseView::MaterialPair(c.stars, c.secSkill), c.pair)
            << c.stars << " " << c.secSkill;
        EXPECT_EQ(HorseConciseView::CostStars(c.secSkill, c.secSkillRow), c.costStars) << c.secSkill;
    }
}

// The cost picker lists the orange horses of the star count the armed horse asks.
TEST_F(HorseFixture, TheCostPickerTakesOrangeHorsesOfTheAskedStars) {
    // Six attribute keys make five stars and five keys make four.
    const std::vector<std::uint32_t> five{0x04030201u, 0x0605u}, four{0x04030201u, 0x05u};
    List(Record(kOrange, 901, five), Record(kOrange, 902, four), Record(kOrange, 903, five),
         Record(kBlue, 904, four));
    // The filter needs only the armed horse, so the picker is used without a scene or services.
    HorsePacketSelectView picker;
    picker.horseArmed = Held<HorseItem>(901);
    EXPECT_TRUE(picker.HorseFilter(*Held<HorseItem>(902)))
        << "a five-star horse without a second skill asks four";
    // 903 has as many stars as the armed horse but not the four it asks for. 904 below has the
    // four stars and fails on colour alone.
    EXPECT_FALSE(picker.HorseFilter(*Held<HorseItem>(903)));
    EXPECT_FALSE(picker.HorseFilter(*Held<HorseItem>(904))) << "blue";
}

// Builds the refine window by hand and leaves it with a candidate waiting, so each test starts at
// the choice between keep and discard. The object names and their nesting are the paths the view
// and the tests look up.
class HorseConciseViewTest : public HorseFixture {
protected:
    HorseConciseViewTest() {
        services.items = &model;
        services.horseSys = &horses;
        services.farm = &farm;
        services.packetManerger = &pm;
        HorseWindowServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        window = Engine::GameObject::Create("HorseConcise");
        // These parts start hidden, so a test that later finds one shown knows that the view
        // switched it on.
        for (const char* part : {"Locker", "Fx", "BtnConcise", "BtnSelect", "BtnClose"})
            Engine::GameObject::Create(part, window)->SetActive(false);
        Engine::GameObject* confirm = Engine::GameObject::Create("Confirm", window);
        Engine::GameObject::Create("BtnKeep", confirm);
        Engine::GameObject::Create("BtnDiscard", confirm);
        Engine::GameObject::Create("Guide", Engine::GameObject::Create("CostSlot", window));
        Engine::GameObject* armed =
            Engine::GameObject::Create("Armed", Engine::GameObject::Create("Body", window));
        armed->AddComponent<HorseConcisePorperty>();
        Engine::GameObject::Create("Info", armed);
        // The view is added once its children exist, and OnDeferShow is then invoked by hand to
        // run its opening step. The armed horse is set before the refine result arrives, since the
        // candidate belongs to that horse.
        view = window->AddComponent<HorseConciseView>();
        view->OnDeferShow.Invoke();
        List(Record(kOrange, 901, {0x04030201u, 0x05u}));
        view->SetArmedHorse(Held<HorseItem>(901));
        // Reports a finished refine with attribute keys 1 and 2. This is what puts the window into
        // its pending state.
        view->ConciseSuccess(std::make_shared<HorseItem>(), false, {0x0201u, 0u}, false);
    }
    // The scene destroys the view while the services are still current. The pointer is cleared
    // afterwards, before the services member itself goes away.
    ~HorseConciseViewTest() override {
        scene.reset();
        HorseWindowServices::current = nullptr;
    }
    // Reads the object's own flag, not those of its parents, so a part under a hidden parent can
    // still count as shown. The path has to exist, because the result is used without a null
    // check.
    bool Shown(const char* path) const { return window->FindChild(path)->ActiveSelf(); }

    HorseFarmItem farm;
    HorseWindowServices services;
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* window = nullptr;
    HorseConciseView* view = nullptr;
};

TEST_F(HorseConciseViewTest, APendingCandidateOffersOnlyKeepAndDiscard) {
    EXPECT_TRUE(Shown("Confirm"));
    EXPECT_FALSE(Shown("BtnConcise"));
    EXPECT_FALSE(Shown("BtnClose")) << "the window cannot be closed away from its candidate";
    EXPECT_FALSE(Shown("CostSlot/Guide")) << "no cost horse to pick while a candidate waits";
}

TEST_F(HorseConciseViewTest, ARefusedKeepReleasesTheWindowWithThePairStillOffered) {
    // Keep sends type 0 and discard type 1 in the same message. The window is locked from the
    // request until the farm reports the outcome.
    view->OnPersistConcise();
    ASSERT_EQ(Sent<PB::C_Horse_Refinesave_0x505>().size(), 1u);
    EXPECT_EQ(Sent<PB::C_Horse_Refinesave_0x505>()[0]->type, 0u);
    EXPECT_TRUE(view->Locked());
    AckAll();
    Deliver(PB::S_Horse_Refinesave_0x505{}); // the reply ends the request's wait
    // This outcome is the refusal: the lock is lifted but the candidate is still there, so the
    // pair stays on offer and a discard can follow at once.
    farm.HorseConciseSave(0, 2);
    EXPECT_FALSE(view->Locked());
    EXPECT_TRUE(Shown("Confirm"));
    view->OnDiscardConcise();
    // Sent requests add up over the test, so the discard is the second entry.
    ASSERT_EQ(Sent<PB::C_Horse_Refinesave_0x505>().size(), 2u);
    EXPECT_EQ(Sent<PB::C_Horse_Refinesave_0x505>()[1]->type, 1u);
    // This outcome completes the discard. The candidate is gone, so Confirm is hidden and the
    // refine button and the cost slot's guide come back.
    farm.HorseConciseSave(1, 1);
    EXPECT_FALSE(view->Locked());
    EXPECT_FALSE(Shown("Confirm")) << "a discard returns to refining";
    EXPECT_TRUE(Shown("BtnConcise"));
    EXPECT_TRUE(Shown("CostSlot/Guide")) << "the empty cost slot asks for a horse again";
}

// The gold refine's title shows the tips and sets the buttons and the body lower; the
// plain one comes back to the wide caption and the upper places.
TEST_F(HorseConciseViewTest, TheTitleModeSetsTheCaptionTheTipsAndThePlaces) {
    // The title and the tips are added only here, after the fixture has opened the window. The
    // view must therefore work without them and find them once they are present.
    auto* title = Engine::GameObject::Create("Title", window)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("Tips", window);
    const auto y = [this](const char* path) { return window->FindChild(path)->LocalPosition().y; };
    view->SetTitle("Gold refine");
    EXPECT_EQ(title->text(), "Gold refine");
    EXPECT_EQ(title->spacingX, 0);
    EXPECT_TRUE(Shown("Tips"));
    // The titled places have to be read before the title is cleared, because the second SetTitle
    // moves the parts. The checks compare the two modes and do not fix absolute places: the
    // buttons rise by 11.2 and the body by 18.6.
    const float titledConfirm = y("Confirm"), titledConcise = y("BtnConcise"), titledBody = y("Body");
    view->SetTitle("");
    EXPECT_EQ(title->spacingX, HorseConciseView::kPlainTitleSpacing);
    EXPECT_FALSE(Shown("Tips"));
    EXPECT_FLOAT_EQ(y("Confirm") - titledConfirm, 11.2f);
    EXPECT_FLOAT_EQ(y("BtnConcise") - titledConcise, 11.2f);
    EXPECT_FLOAT_EQ(y("Body") - titledBody, 18.6f);
}

// A panel's skill line names the horse's skill; a horse with a second skill gets a second
// line, a copy of the first set below it, and a horse without loses it again.
TEST_F(HorseConciseViewTest, TheArmedPanelShowsTheSkillAndTheSecondSkillBelowIt) {
    Engine::GameObject* armed = window->FindChild("Body/Armed/Info");
    auto* title = Engine::GameObject::Create("SkillName", armed)->AddComponent<Engine::UILabel>();
    auto* skill = Engine::GameObject::Create("Skill", armed)->AddComponent<Engine::UILabel>();
    // Height and position are set to known values because the second line is placed from them: 20
    // below the first line's -175 for its height, and 8 more as a gap, which gives -203.
    skill->height(20);
    skill->GetGameObject()->SetLocalPosition({0.f, -175.f, 0.f});
    // The horses are pointed straight at these locals, which must outlive every Refresh in the
    // loop.
    PB::HorseInfoConfig named, unnamed;
    named.skillName("Gallop");
    named.skillDes("Moves first.");
    PB::HorseSecondSkillConfig second;
    second.skillName("Swift");
    second.skillDes("A second step.");
    struct Case {
        // The last case carries second skill 7 but a horse without a skill name. Neither line may
        // show, so the second depends on the first and not just on its own row.
        const char* why;
        const PB::HorseInfoConfig* info;
        std::vector<std::uint32_t> words;
        bool skillShown, secondShown;
    } cases[] = {
        {"a second skill", &named, {0x04030201u, 0x05u, 7u}, true, true},
        {"no second skill", &named, {0x04030201u, 0x05u}, true, false},
        {"no skill at all", &unnamed, {0x04030201u, 0x05u, 7u}, false, false},
    };
    std::uint32_t uid = 950;
    for (const Case& c : cases) {
        // A fresh uid per case gives a new horse each time, while the panel is the same one, so
        // lines left by the previous case have to be hidden.
        List(Record(kOrange, ++uid, c.words));
        const auto horse = Held<HorseItem>(uid);
        horse->horseInfoConfig = c.info;
        // Replaced only where word 7 found a row. Setting it for each horse would give a second
        // skill to the case that must have none.
        if (horse->horseSecSkillConfig) horse->horseSecSkillConfig = &second;
        view->SetArmedHorse(horse);
        view->Refresh();
        EXPECT_EQ(skill->GetGameObject()->ActiveSelf(), c.skillShown) << c.why;
        EXPECT_EQ(title->GetGameObject()->ActiveSelf(), c.skillShown) << c.why;
        if (c.skillShown) {
            EXPECT_NE(skill->text().find("Gallop: "), std::string::npos) << c.why;
        }
        // The line may be missing or merely hidden when there is no second skill; both count as
        // not shown.
        Engine::GameObject* line = armed->FindChild("Skill2");
        EXPECT_EQ(line && line->ActiveSelf(), c.secondShown) << c.why;
        // The text and position are checked only where the line is expected, since it may be null
        // otherwise.
        if (!c.secondShown) continue;
        EXPECT_NE(line->GetComponent<Engine::UILabel>()->text().find("Swift: "), std::string::npos);
        EXPECT_FLOAT_EQ(line->LocalPosition().y, -175.f - 20.f - 8.f);
    }
}

} // namespace
} // namespace Vek::Module::Horse::Testing
