// The shipped sign-up and announcement windows: the sign-up button by the war state,
// the battle time on its lines, the announcement's editing for officers only, and the
// guild war's rule page behind both windows' rule buttons.

#include "GWViewTestKit.h"
#include "engine/ui/UIEvents.h"
#include "guild/war/view/GWEntryPanelView.h"
#include "guild/war/view/GWNoticeView.h"
#include "guild/war/view/GWRewardPanel.h"
#include "items/core/ItemFactory.h"
#include "proto/C_GuildWar_SignUp_0x862.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"

#include <utility>

namespace Vek::Module::GuildWar::Testing {
namespace {

// Drives the sign-up, announcement and result windows built from their templates and compares what
// they show with the war state, the player's job and the scores. The sign-up window follows a
// state signal while it stands, whereas the other two read the model when Show or setData is
// called, so their tests fill the model first. Clicks on the rule buttons end in a recording
// callback, and sign-ups are counted among the sent requests.
class GWSignUpNoticeTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        // Replaces the opening of the rule page by a note of its number, so a test can check which
        // page was asked for and how often.
        views.openRule = [this](int page) { rulePages.push_back(page); };
    }
    static void Touch(Engine::GameObject* root, const char* path) {
        Engine::GameObject* target = root->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        // Calls the click handler straight away, without a pointer or hit test, so it proves the
        // wiring and not that the button can be reached.
        Engine::UIEventListener::Get(target)->onClick(target);
    }
    std::vector<int> rulePages;
};

TEST_F(GWSignUpNoticeTest, TheSignUpButtonFollowsTheWarState) {
    // One window goes through all the states in turn, so each case also has to undo the last one:
    // after SignedUp has hidden the button, Deploying must bring it back and remove the mark.
    Engine::GameObject* root = Build("GuildWarEntry");
    ASSERT_NE(root, nullptr);
    auto* entry = root->GetComponent<GWEntryPanelView>();
    EXPECT_EQ(LabelText(root, "BattleTime"), "a\nb");
    struct Case {
        int state;
        bool button, mark;
        int text;
    } const cases[] = {
        {NoWar, true, false, GWEntryPanelView::kClosedText},
        {SignUpOpen, true, false, GWEntryPanelView::kSignUpText},
        {SignedUp, false, true, GWEntryPanelView::kSignedUpText},
        {Deploying, true, false, GWEntryPanelView::kSignedUpText},
    };
    for (const Case& c : cases) {
        // The state comes in through the signal alone; the window must react without being shown
        // again.
        GWSignal::stateSignal.Dispatch(c.state);
        EXPECT_EQ(Shown(root, "btn"), c.button) << c.state;
        EXPECT_EQ(Shown(root, "applyed"), c.mark) << c.state;
        EXPECT_EQ(LabelText(root, "btn/btnLabel"), Text(c.text)) << c.state;
        const auto* effect = root->GetComponentAt<Widgets::ColorEffect>("btn");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->etype,
                  c.state == SignUpOpen ? Widgets::ColorEffectType::Normal : Widgets::ColorEffectType::Gray)
            << "greyed unless the sign-up is open, state " << c.state;
        // Requests pile up over the cases, so each case compares the count before and after its
        // own click.
        const std::size_t before = Requests<PB::C_GuildWar_SignUp_0x862>(0x862).size();
        // The handler is called even where the button is hidden or grey, so the refusal has to
        // come from the handler itself and not from the button's look.
        entry->onClickApply();
        // Lets the packet queue run before counting, so that a request counts for the case that
        // made it.
        packets.Update();
        Written();
        EXPECT_EQ(Requests<PB::C_GuildWar_SignUp_0x862>(0x862).size() - before,
                  c.state == SignUpOpen ? 1u : 0u)
            << "only an open sign-up is sent, state " << c.state;
    }
    Touch(root, "ruleBtn");
    EXPECT_EQ(rulePages, std::vector<int>{GWEntryPanelView::kRulePage});
}

TEST_F(GWSignUpNoticeTest, OnlyOfficersEditTheAnnouncementAndAnyoneReadsTheRules) {
    // The text is in the model before any window is built, as Show copies it to the label.
    service.Model().noticeText = "Hold the bridge";
    struct Case {
        std::uint32_t job;
        bool editing;
    } const cases[] = {{1, false}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        service.Model().myJob = c.job;
        // Each job gets a fresh window, so nothing switched on for one job can be left over for
        // the next.
        Engine::GameObject* root = Build("GuildWarNotice");
        ASSERT_NE(root, nullptr);
        root->GetComponent<GWNoticeView>()->Show();
        EXPECT_EQ(Shown(root, "announceBtn"), c.editing) << c.job;
        EXPECT_EQ(Shown(root, "input"), c.editing) << c.job;
        EXPECT_EQ(Shown(root, "showWidget"), !c.editing) << c.job;
        // The label is read only for the plain member, since officers see the input field in its
        // place.
        if (!c.editing) {
            EXPECT_EQ(LabelText(root, "showWidget/showLabel"), "Hold the bridge");
        }
        Touch(root, "ruleBtn");
        // The window goes at once rather than at the end of a frame, so two notice windows never
        // stand side by side.
        Engine::Object::DestroyImmediate(root);
    }
    // Three equal entries, one for each job: reading the rules does not depend on being an
    // officer.
    EXPECT_EQ(rulePages, std::vector<int>(3, GWNoticeView::kRulePage));
}

TEST_F(GWSignUpNoticeTest, TheResultShowsTheScoreTiersAndTheResultsRewardsAsItemIcons) {
    Inventory::ItemFactory factory;
    Inventory::ItemFactory* const before = std::exchange(Inventory::ItemFactory::instance, &factory);
    GWModel& model = service.Model();
    model.side = 0;
    model.myGuild = "Own";
    model.enemyGuild = "Foe";
    // The own side-0 guild took 57 points of the blue camps: it won, in the tier of 50.
    model.blueScore = 57;
    // Each score counts what was taken from that colour's camps, so the red score is the enemy's
    // gain. Side 0 is red and wins with 57 against 30.
    model.redScore = 30;
    Engine::GameObject* root = Build("GuildWarReward");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<GWRewardPanel>();
    ASSERT_NE(panel, nullptr);
    // Result, names and rewards are worked out here from the model, so sides and scores must be
    // set by now.
    panel->setData();
    EXPECT_TRUE(Shown(root, "win"));
    EXPECT_EQ(LabelText(root, "redName"), "Own");
    // The 57 points pay one tier, the one of 50, which gives two of item 601; lower tiers are not
    // added to it.
    ASSERT_EQ(panel->scoreItems.size(), 1u);
    EXPECT_EQ(panel->scoreItems[0].id, 601);
    EXPECT_EQ(panel->scoreItems[0].num, 2);
    ASSERT_EQ(panel->winItems.size(), 1u);
    EXPECT_EQ(panel->winItems[0].id, 602);
    ASSERT_EQ(panel->rewards.size(), 2u);
    // The score tier's item first, then the result's, each on its icon.
    for (std::size_t i = 0; i < panel->rewards.size(); ++i) {
        const std::string slot = "items/Item" + std::to_string(i);
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Shown(root, slot));
        auto* icon = root->GetComponentAt<CommonUI::ItemIcon>(slot);
        ASSERT_NE(icon, nullptr);
        // The icon is compared with the panel's own list at the same index, which ties the order
        // of the icons to that of the rewards.
        EXPECT_EQ(icon->MItem(), panel->rewards[i]);
    }
    // Two rewards fill the first two places, and the third stays hidden rather than showing an
    // empty icon.
    EXPECT_FALSE(Shown(root, "items/Item2"));
    Inventory::ItemFactory::instance = before;
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
