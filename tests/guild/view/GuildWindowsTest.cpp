// The guild windows as their shipped templates build them: the management window's
// buttons for an access row, the member rows' buttons by job, and a long member list
// that makes only the rows of its five-row window and stands after every change as a
// walk down all its slots would stack it.

#include "GuildViewTestKit.h"

#include "data/config/ConfigManager.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildApplyView.h"
#include "guild/view/GuildListView.h"
#include "guild/view/GuildManageView.h"
#include "guild/view/GuildMemberView.h"
#include "guild/view/GuildRecentPanel.h"
#include "guild/view/GuildViewNew.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/GuildWindows.h"
#include "player/account/UserData.h"
#include "proto/GuildBrief.h"
#include "proto/S_Guild_Apply_0x482.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;
using Testing::kOwn;
using Testing::Shown;
using Testing::Source;

// Makes a player record with a name built from its id, "m501" for 501. The row lookups below find
// a member by that name, so changing the format breaks them.
PB::CommonPlayerInfo Member(std::uint32_t id, std::uint32_t job) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("m" + std::to_string(id));
    // The packed word holds 10 in the bits from 10 up and the job in those from 20 up; 10 needs
    // four bits, so the two do not overlap. Job 2 gives 2097152 + 10240 = 2107392. The braces
    // widen each number before its shift, so the shifting is done in 64 bits.
    info.info = (std::uint64_t{10} << 10) | (std::uint64_t{job} << 20);
    return info;
}

// Gives each test its own scene, signed-in player, model and services, and publishes the services
// through the static GuildViewServices::current. Tests put their data or callbacks into the model
// or services, build a window from its shipped template and read the result back from the window's
// objects.
class GuildWindowsTest : public ::testing::Test {
protected:
    // Runs before any window is built: the template components are registered first, and the
    // services already point at this test's model when a window wakes.
    void SetUp() override {
        RegisterGuildTemplateComponents();
        scene.MakeActive();
        user->Account.playerId = kOwn;
        model.userData = user;
        services.model = &model;
        GuildViewServices::current = &services;
    }
    // The static pointer refers to a member of this fixture and would dangle once the fixture is
    // destroyed, so it is cleared while the services still exist.
    void TearDown() override { GuildViewServices::current = nullptr; }

    // Builds a shipped window and returns an active copy. What the window reads on waking, such as
    // the model's guild or configuration, must be in place before this call. A failed build is
    // recorded and returns null, so callers assert on the result before using it.
    GameObject* Build(const std::string& window) {
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        // A window is a live copy of its template, as the window manager makes it.
        GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        return copy;
    }
    // The own player leads a guild of `count` members, jobs below the own.
    void Guild(std::uint32_t ownJob, std::size_t count) {
        // Feeds the model through its own message handler. The own player comes first and takes
        // slot 0 of the member list. The others get the jobs 1, 2, 0, 1 and so on whatever ownJob
        // is: a count of 4 adds 501 with job 1, 502 with job 2 and 503 with job 0, so an own job
        // of 2 meets one equal.
        PB::S_Guild_Info_0x481 record;
        record.ver = 1;
        record.players.push_back(Member(kOwn, ownJob));
        for (std::uint32_t i = 1; i < count; ++i) record.players.push_back(Member(kOwn + i, i % 3));
        model.OnGuildInfo(record);
    }
    // Collects the indices below count whose button has its own active flag set. A missing button
    // counts as not shown, and a switched-off parent makes no difference, so buttons in a folded
    // part of a row can be checked too.
    std::vector<int> ShownButtons(GameObject* root, const std::string& prefix, int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i)
            if (Shown(root, prefix + std::to_string(i))) shown.push_back(i);
        return shown;
    }

    // Members are destroyed in reverse order: the services go before the model they point to, and
    // the scene goes last.
    Engine::Scene scene;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GuildModel model;
    GuildViewServices services;
};

// Turns a raw record into the player object SetView takes, so a job passes through the same packed
// word as in the member list.
std::shared_ptr<CommonUI::CommonPlayer> Parsed(std::uint32_t id, std::uint32_t job) {
    return CommonUI::CommonPlayer::ParsePlayerInfo(Member(id, job), nullptr, false);
}

// The access table is keyed by the own job and the target's job, and each row lists actions in
// display order. The test picks two rows through SetView, then a pair that has no row.
TEST_F(GuildWindowsTest, TheManagementWindowOffersTheRowsActionsInItsLayout) {
    // The window reads the access table of the configuration when it wakes.
    auto row = [](int self, int target, std::vector<std::int32_t> actions) {
        GuildAccessConfig access;
        access.selfp(self);
        access.targetp(target);
        access.access = std::move(actions);
        return access;
    };
    // The configuration manager is a component and needs an object to live on; this one is
    // destroyed at the end of the test.
    GameObject* holder = GameObject::Create("ManageConfig");
    auto* config = holder->AddComponent<Core::ConfigManager>();
    const auto bundle =
        Core::Testing::BundleBuilder()
            .Table("guild_access", Core::Testing::Rows(row(2, 0, {3, 1, 0, 5}), row(3, 1, {1, 2, 4, 5})))
            .Asset();
    // Replaces asset loading with a callback made within the call, with the bundle built above
    // whatever name is asked for. It has to be set before Initialize, which loads through it.
    config->assetLoader = [bundle](const std::string& name, bool, auto callback) { callback(name, bundle); };
    config->Initialize();
    model.cm = config;
    GameObject* window = Build("GuildManage");
    ASSERT_NE(window, nullptr);
    auto* manage = window->GetComponent<GuildManageView>();
    ASSERT_NE(manage, nullptr);
    manage->SetView(Parsed(kOwn, 2), Parsed(7, 0));
    // Action n switches on button n - 1, and a 0 ends the row. From {3, 1, 0, 5} come Button2 and
    // Button0; the 5 after the 0 adds nothing, while the 5 in the other row does show Button4.
    EXPECT_EQ(ShownButtons(window, "buttons/Button", 5), (std::vector<int>{0, 2}));
    // Places follow the order of the actions in the row, not the button numbers: action 3 is
    // listed first, so Button2 takes the left place.
    EXPECT_EQ(window->FindChild("buttons/Button2")->LocalPosition().x, -95) << "the row's first action first";
    EXPECT_EQ(window->FindChild("uiw")->GetComponent<Engine::UIWidget>()->height(), 226);
    manage->SetView(Parsed(kOwn, 3), Parsed(7, 1));
    EXPECT_EQ(ShownButtons(window, "buttons/Button", 5), (std::vector<int>{0, 1, 3, 4}));
    // Action 5 is the fourth of its row. With two buttons to a line it falls on the second line,
    // which also makes the window 62 taller than with two buttons: 288 against 226.
    EXPECT_EQ(window->FindChild("buttons/Button4")->LocalPosition().y, -68);
    EXPECT_EQ(window->FindChild("uiw")->GetComponent<Engine::UIWidget>()->height(), 288);
    // A pair without a row keeps the window as it was.
    manage->SetView(Parsed(kOwn, 0), Parsed(7, 0));
    EXPECT_EQ(ShownButtons(window, "buttons/Button", 5), (std::vector<int>{0, 1, 3, 4}));
    // The model outlives the configuration, so its pointer is dropped before the holder is
    // destroyed. The window goes before the configuration it read from.
    model.cm = nullptr;
    Engine::Object::DestroyImmediate(window);
    Engine::Object::DestroyImmediate(holder);
}

// The camp handed over with setData goes to campRefresh at once, which returns the function to run
// on hiding. Each window is hidden once without a camp and once with one.
TEST_F(GuildWindowsTest, AWindowOpenedFromACampAsksTheCampToRefreshItsMarkerWhenItHides) {
    int refreshed = 0;
    std::vector<std::string> handed;
    // The any_cast asks for exactly std::string and throws on another type, which is why the
    // payload below is built as a std::string and not left as a character literal.
    services.campRefresh = [&](const std::any& camp) -> std::function<void()> {
        handed.push_back(std::any_cast<std::string>(camp));
        return [&refreshed] { ++refreshed; };
    };
    // Pairs a template with a way to reach its window component. The lambdas name UI::Window* as
    // their return type because a lambda converts only to a function pointer with the same return
    // type.
    struct Case {
        const char* window;
        UI::Window* (*view)(GameObject*);
    } const cases[] = {
        {"GuildMain", [](GameObject* root) -> UI::Window* { return root->GetComponent<GuildViewNew>(); }},
        {"GuildMember",
         [](GameObject* root) -> UI::Window* { return root->GetComponent<GuildMemberView>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // The callbacks hold these two by reference, so they are reset for each window; otherwise
        // the second case would start from the first one's counts.
        refreshed = 0;
        handed.clear();
        GameObject* root = Build(c.window);
        ASSERT_NE(root, nullptr);
        UI::Window* window = c.view(root);
        ASSERT_NE(window, nullptr);
        window->OnDeferHide();
        EXPECT_EQ(refreshed, 0) << "opened without a camp";
        // The operation takes a list of arguments, here a single one. The camp is handed on during
        // this call, before the window hides, while the refresh itself waits for the hide.
        EXPECT_TRUE(window->CallOperation("setData", std::make_shared<std::vector<std::any>>(
                                                         std::vector<std::any>{std::string("Members")})));
        EXPECT_EQ(handed, (std::vector<std::string>{"Members"}));
        window->OnDeferHide();
        EXPECT_EQ(refreshed, 1);
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(GuildWindowsTest, MemberRowsOfferTheActionsTheOwnJobAllows) {
    // Hero qualities 1 to 5 in colours of their own, so a job shows which it took.
    std::vector<Engine::Color> qualities;
    // Each colour differs only in red, 0.1 for quality 1 up to 0.5 for quality 5, so a label with
    // the wrong quality cannot compare equal. Quality q stands at index q - 1.
    for (int quality = 1; quality <= 5; ++quality) qualities.push_back({0.1f * quality, 0, 0, 1});
    Utils::ColorUtil::InitializeColorData(Utils::ColorData{{}, qualities, {}});
    Guild(2, 4);
    // Members 501 (job 1), 502 (job 2), 503 (job 0) under a vice leader.
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    const std::string rows = "pages/Page0/panel/itemContainer/";
    // Finds a row by the name it shows rather than by its position. Children without a
    // GuildMemberItem are passed over before their labels are read. With no matching row it
    // returns {-1}, which cannot be mistaken for a row without buttons.
    auto buttonsOf = [&](std::uint32_t id) {
        for (GameObject* row : window->FindChild(rows)->Children()) {
            auto* item = row->GetComponent<GuildMemberItem>();
            if (item && row->FindChild("body/nameLabel")->GetComponent<Engine::UILabel>()->text() ==
                            "m" + std::to_string(id))
                return ShownButtons(row, "extend/Button", 5);
        }
        return std::vector<int>{-1};
    };
    EXPECT_EQ(buttonsOf(kOwn), (std::vector<int>{3})) << "the own row: leave only";
    EXPECT_EQ(buttonsOf(501), (std::vector<int>{0, 1, 2})) << "a lower job: view, chat, manage";
    EXPECT_EQ(buttonsOf(502), (std::vector<int>{0, 1})) << "an equal job: view and chat";
    // A job's name takes the hero-quality colour of job + 2; a plain member shows none.
    auto jobOf = [&](std::uint32_t id) -> Engine::GameObject* {
        for (GameObject* row : window->FindChild(rows)->Children())
            if (row->GetComponent<GuildMemberItem>() &&
                row->FindChild("body/nameLabel")->GetComponent<Engine::UILabel>()->text() ==
                    "m" + std::to_string(id))
                return row->FindChild("body/jobLabel");
        return nullptr;
    };
    for (const auto& [id, job] : {std::pair{501u, 1}, {502u, 2}, {kOwn, 2}}) {
        SCOPED_TRACE(id);
        Engine::GameObject* label = jobOf(id);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->ActiveSelf());
        // Quality job + 2 is at index job + 1: job 1 takes qualities[2], red 0.3, and job 2 takes
        // qualities[3], red 0.4.
        EXPECT_EQ(label->GetComponent<Engine::UILabel>()->color,
                  qualities[static_cast<std::size_t>(job + 1)]);
    }
    EXPECT_FALSE(jobOf(503)->ActiveSelf());
    // The colour table is global to the process, so it is emptied again and later tests do not see
    // these colours.
    Utils::ColorUtil::InitializeColorData(std::nullopt);
    // Every row shows its member's portrait.
    for (GameObject* row : window->FindChild(rows)->Children()) {
        if (!row->ActiveSelf() || !row->GetComponent<GuildMemberItem>()) continue;
        auto* portrait = row->GetComponentAt<Engine::UISprite>("body/playerIcon");
        ASSERT_NE(portrait, nullptr);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix and leaves the rest of the sprite name open.
        EXPECT_EQ(portrait->spriteName.rfind("T_PlayerIcon_", 0), 0u) << row->Name();
    }
}

TEST_F(GuildWindowsTest, ApplicationRowsShowTheApplicantsPortraitNameAndBattlePoints) {
    GameObject* window = Build("GuildApply");
    ASSERT_NE(window, nullptr);
    auto* view = window->GetComponent<GuildApplyView>();
    ASSERT_NE(view, nullptr);
    std::vector<PB::CommonPlayerInfo> applicants;
    applicants.push_back(Member(601, 0));
    applicants.back().battlePoint = 4321;
    view->UpdateApplies(&applicants);
    // Taking the front of an empty list is undefined, so the test stops here if no row was made.
    ASSERT_FALSE(window->FindChild("container")->Children().empty());
    GameObject* row = window->FindChild("container")->Children().front();
    auto* portrait = row->GetComponentAt<Engine::UISprite>("playerIcon");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->spriteName.rfind("T_PlayerIcon_", 0), 0u);
    EXPECT_EQ(row->GetComponentAt<Engine::UILabel>("nameLabel")->text(), "m601");
    // The colon fixes where the number begins, while the caption before it is left open.
    EXPECT_NE(row->GetComponentAt<Engine::UILabel>("bpLabel")->text().find(":4321"), std::string::npos);
}

TEST_F(GuildWindowsTest, AnApplicantsNameAndBattlePointsStandClearOfThePortraitAndItsLevel) {
    std::vector<PB::CommonPlayerInfo> applicants;
    applicants.push_back(Member(601, 0));
    // A seven-digit number gives the label a long text, so it would reach the portrait if it grew
    // to the left.
    applicants.back().battlePoint = 1234567;
    // The application window and the member window's application page share the row.
    for (const char* window : {"GuildApply", "GuildMember"}) {
        GameObject* root = Build(window);
        ASSERT_NE(root, nullptr);
        GameObject* page = root;
        // Only the member window has this component. There the application page is page 2, which
        // is switched to before it is filled; the other window takes the applicants directly.
        if (auto* member = root->GetComponent<GuildMemberView>()) {
            member->OnToggle(2);
            page = root->FindChild("pages/Page2");
            page->GetComponent<GuildApplyPanel>()->UpdateApplies(&applicants);
        } else {
            root->GetComponent<GuildApplyView>()->UpdateApplies(&applicants);
        }
        GameObject* row = page->FindChild("container")->Children().front();
        // Corner 2 gives the right edge and corner 0 below the left edge. World positions are
        // compared because the portrait and the labels need not share the same pivot or size.
        const float portraitRight = Engine::WorldCornersOf(*row->FindChild("playerIcon"))[2].x;
        for (const char* label : {"nameLabel", "bpLabel"})
            EXPECT_GT(Engine::WorldCornersOf(*row->FindChild(label))[0].x, portraitRight)
                << window << " " << label;
    }
}

// Job 3 adds Button4 to the Button3 that a vice leader's own row shows alone. The two then stand
// at -100 and 100, evenly about the middle.
TEST_F(GuildWindowsTest, TheLeadersOwnRowOffersLeaveAndMailSideBySide) {
    Guild(3, 2);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    GameObject* own = window->FindChild("pages/Page0/panel/itemContainer/Member0");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ShownButtons(own, "extend/Button", 5), (std::vector<int>{3, 4}));
    EXPECT_EQ(own->FindChild("extend/Button3")->LocalPosition().x, -100);
    EXPECT_EQ(own->FindChild("extend/Button4")->LocalPosition().x, 100);
}

TEST_F(GuildWindowsTest, FortyMembersMakeOnlyTheFiveRowWindow) {
    Guild(3, 40);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    auto* panel = window->FindChild("pages/Page0")->GetComponent<GuildMemberPanel>();
    ASSERT_NE(panel, nullptr);
    int made = 0;
    // Rows() has a slot for each member, and a slot without a made row holds null. Forty slots
    // with five rows therefore show that the list is sized without making the rest.
    for (GuildMemberItem* row : panel->Rows()) made += row ? 1 : 0;
    EXPECT_EQ(made, 5);
    EXPECT_EQ(panel->Rows().size(), 40u);
}

// True only during the animation; a row at rest, folded or unfolded, is not moving. Such a row
// stays visible outside the five-row window.
bool IsMovingRow(const GuildMemberItem& row) {
    return row.status == GuildMemberItem::Status::Expanding || row.status == GuildMemberItem::Status::Folding;
}

// What one walk down every slot of the member list makes of it, from the rows made before
// the pass: a made row counts its height, a slot without one deltaHeight; the five rows
// from the first reaching into view are made, shown with their members and stacked; a
// row still unfolding or folding stays shown where it is stacked; every other made row
// is hidden and no other row is made.
void ExpectAsAWalkDownEverySlot(GameObject* window, const std::vector<PB::CommonPlayerInfo>& members,
                                const std::vector<bool>& madeBefore, float scroll) {
    auto* panel = window->GetComponentAt<GuildMemberPanel>("pages/Page0");
    const std::vector<GuildMemberItem*>& rows = panel->Rows();
    // The slots may outnumber the members: after a refill with fewer, the spare slots stay and are
    // checked to be hidden.
    ASSERT_GE(rows.size(), members.size());
    // The record can be shorter than the list, empty before the first pass or from before the list
    // grew. Slots past its end count as not made.
    auto made = [&](std::size_t i) { return i < madeBefore.size() && madeBefore[i]; };
    // Here d is the depth of the current slot's top below the start of the list, and first stays
    // -1 until a slot reaches into view.
    float d = 0;
    int first = -1;
    bool searching = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        GuildMemberItem* row = rows[i];
        if (i >= members.size()) {
            EXPECT_EQ(row != nullptr, made(i)) << "no row is made beyond the list";
            if (row) {
                EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
            }
            continue;
        }
        // The made flag comes from before the pass, so a row made by this very pass still counts
        // 108 here.
        const float h = made(i) ? row->Height() : 108.f;
        const float bottom = d + h;
        // The first slot whose bottom lies strictly below the scroll ends the search. With folded
        // rows and a scroll of 380 the bottoms are 108, 216, 324 and 432, so slot 3 is first and
        // the window covers slots 3 to 7. Scrolled past the end, no slot qualifies and first stays
        // -1.
        if (searching && bottom > scroll) {
            searching = false;
            // The view is 456 high. A slot that starts at or beyond its lower edge is not in view,
            // and then there is no window at all.
            if (d < scroll + 456) first = static_cast<int>(i);
        }
        const bool inWindow = first >= 0 && static_cast<int>(i) >= first && static_cast<int>(i) < first + 5;
        // The made check comes first, so the row is dereferenced only where one existed before the
        // pass.
        const bool moving = made(i) && IsMovingRow(*row);
        if (inWindow || moving) {
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
            // The first row stands at -58 and lower rows go further negative by the heights above
            // them: slot 3 under three folded rows is at -58 - 324 = -382.
            EXPECT_EQ(row->GetGameObject()->LocalPosition(), (Engine::Vector3{233, -58 - d, 0}));
            EXPECT_EQ(
                row->GetGameObject()->FindChild("body/nameLabel")->GetComponent<Engine::UILabel>()->text(),
                members[i].name());
        } else {
            EXPECT_EQ(row != nullptr, made(i));
            if (row) {
                EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
            }
        }
        // Hidden and unmade slots take up their height too, so the rows below them and the
        // container's total do not depend on what is shown.
        d = bottom;
    }
    // The container's height is a whole number, so a fraction left by a row in motion is cut off.
    EXPECT_EQ(window->GetComponentAt<Engine::UIWidget>("pages/Page0/panel/itemContainer")->height(),
              static_cast<int>(d));
}

// Runs a chain of changes on one window and compares the list with the plain walk after each of
// them. The made rows are noted before a change, because the walk's heights depend on them.
TEST_F(GuildWindowsTest, TheMemberListStandsAsAWalkDownEverySlotAfterEachChange) {
    Guild(3, 40);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponentAt<GuildMemberPanel>("pages/Page0");
    auto* list = window->GetComponentAt<Engine::UIScrollView>("pages/Page0/panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(list, nullptr);
    // A reference to the model's own list, not a copy, so the changes below alter what the panel
    // reads even before UpdateView is called.
    std::vector<PB::CommonPlayerInfo>& members = model.selfGuild->players;
    const float origin = list->GetGameObject()->LocalPosition().y;
    auto scrolled = [&] { return list->GetGameObject()->LocalPosition().y - origin; };
    // As a drag moves the list, then the pass its clip move starts.
    auto scrollTo = [&](float scroll) {
        // MoveRelative takes a distance, so the scroll already reached is subtracted and scrollTo
        // works with absolute positions: from 50 to 380 it moves by 330.
        list->MoveRelative({0, scroll - scrolled(), 0});
        panel->Validate();
    };
    auto listHeight = [&] {
        return static_cast<float>(
            window->GetComponentAt<Engine::UIWidget>("pages/Page0/panel/itemContainer")->height());
    };
    // Gives the first active slot, or 0 when none is active. It is evaluated when a change runs,
    // so it follows the scroll of the changes before it.
    auto firstShown = [&] {
        for (std::size_t i = 0; i < panel->Rows().size(); ++i)
            if (panel->Rows()[i] && panel->Rows()[i]->GetGameObject()->ActiveSelf()) return i;
        return std::size_t{0};
    };
    // A row unfolds or folds over its animation, frame by frame, and the list follows it:
    // its layout notices the rest in the frame after, and ends in the frame after that.
    auto clock = Engine::Time::UseVirtualClock();
    auto click = [&](std::size_t slot) {
        GuildMemberItem* row = panel->Rows()[slot];
        row->OnClickFold();
        // The limit of 20 frames, one second of virtual time, ends the loop if the row never comes
        // to rest.
        for (int frame = 0; frame < 20 && IsMovingRow(*row); ++frame) {
            clock->Advance(0.05);
            scene.RunFrame();
        }
        scene.RunFrame();
        scene.RunFrame();
    };
    // Members the list has not shown yet: every row kept shows its new member.
    auto refill = [&](std::uint32_t count) {
        // The own player stays in slot 0 and the others are replaced, so the list ends with count
        // members in all.
        members.resize(1);
        for (std::uint32_t i = 1; i < count; ++i) members.push_back(Member(kOwn + 1000 + i, i % 3));
        panel->UpdateView(&members);
    };
    // An unfolding the row's animation carries out over frames: the part below the body
    // slides down by `y`, and the list is laid out again each frame.
    std::size_t animated = 0;
    auto slide = [&](float y) {
        GameObject* extend = panel->Rows()[animated]->GetGameObject()->FindChild("extend");
        extend->SetActive(true);
        extend->SetLocalPosition({0, y, 0});
    };
    // Each change starts from the state the one before it left, including scroll and unfolded
    // rows. Moving or removing an entry alters what the later ones exercise.
    const struct {
        const char* change;
        std::function<void()> act;
    } changes[] = {
        {"scrolled by half a row", [&] { scrollTo(50); }},
        {"scrolled down three rows, making the rows coming into view", [&] { scrollTo(380); }},
        {"the window's second row unfolds", [&] { click(firstShown() + 1); }},
        {"the window's first row unfolds", [&] { click(firstShown()); }},
        {"scrolled to the end", [&] { scrollTo(listHeight() - 456); }},
        {"a row at the end unfolds", [&] { click(firstShown() + 2); }},
        {"scrolled past the end", [&] { scrollTo(listHeight() + 10); }},
        {"scrolled back to the top", [&] { scrollTo(0); }},
        {"a row unfolds at the top", [&] { click(0); }},
        {"it folds again", [&] { click(0); }},
        {"a member leaves",
         [&] {
             members.erase(members.begin() + 1);
             panel->UpdateView(&members);
         }},
        {"scrolled onto the rows that unfolded", [&] { scrollTo(300); }},
        {"a row starts unfolding",
         [&] {
             animated = firstShown() + 1;
             // The state is set by hand instead of by a click, so the row stays in motion over
             // several changes for as long as the test wants.
             panel->Rows()[animated]->status = GuildMemberItem::Status::Expanding;
             slide(-30);
             panel->Rows()[animated]->OnFoldExpand();
         }},
        {"scrolled away while it unfolds", [&] { scrollTo(1200); }},
        {"it unfolds further the next frame",
         [&] {
             // OnFoldExpand is not called this time: the row is out of the window, and the list
             // has to pick up its new height within the frame.
             slide(-89);
             scene.RunFrame();
         }},
        {"it has unfolded",
         [&] {
             // At rest and far above the window, the row no longer has a reason to stay shown, and
             // the walk expects it hidden.
             panel->Rows()[animated]->status = GuildMemberItem::Status::Expand;
             scene.RunFrame();
         }},
        {"the list is refilled with fewer members", [&] { refill(6); }},
        {"scrolled back to the top of the short list", [&] { scrollTo(0); }},
        {"the list is refilled with more members than before", [&] { refill(60); }},
        {"scrolled to the end of the long list", [&] { scrollTo(listHeight() - 456); }},
        {"and back", [&] { scrollTo(0); }},
        // The list is the model's own: it may change under the rows before they are
        // refreshed, and a pass in between counts what it holds then.
        {"members at the end leave, and the list scrolls before it is refreshed",
         [&] {
             // Ten members remain while the panel still has its sixty slots; UpdateView is left
             // out, so only the scroll starts a pass.
             members.erase(members.begin() + 10, members.end());
             scrollTo(100);
         }},
        {"they come back, and the list scrolls to its end before it is refreshed",
         [&] {
             // The ids and jobs are the ones refill gave these positions, so the same members
             // return. The height read next is still the one the pass over ten members set.
             for (std::uint32_t i = 10; i < 60; ++i) members.push_back(Member(kOwn + 1000 + i, i % 3));
             scrollTo(listHeight() - 456);
         }},
    };
    ExpectAsAWalkDownEverySlot(window, members, {}, 0);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Taken before the change runs, since its passes may make rows and the walk would then
        // count their heights differently.
        std::vector<bool> made;
        for (GuildMemberItem* row : panel->Rows()) made.push_back(row != nullptr);
        c.act();
        ExpectAsAWalkDownEverySlot(window, members, made, scrolled());
    }
}

TEST_F(GuildWindowsTest, AMemberRowUnfoldsOverItsAnimationAndTheRowsBelowFollowFrameByFrame) {
    auto clock = Engine::Time::UseVirtualClock();
    Guild(3, 8);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponentAt<GuildMemberPanel>("pages/Page0");
    ASSERT_NE(panel, nullptr);
    GuildMemberItem* row = panel->Rows()[1];
    ASSERT_NE(row, nullptr);
    GameObject* extend = row->GetGameObject()->FindChild("extend");
    const auto frame = [&] {
        clock->Advance(0.05);
        scene.RunFrame();
    };
    const auto below = [&] { return panel->Rows()[2]->GetGameObject()->LocalPosition().y; };
    // Both are read at rest, as the base against which the growth of the row and the shift of the
    // row below are measured.
    const float folded = row->Height(), restBelow = below();
    EXPECT_EQ(folded, 108.f);
    row->OnClickFold();
    EXPECT_EQ(row->status, GuildMemberItem::Status::Expanding);
    EXPECT_TRUE(extend->ActiveSelf());
    row->OnClickFold();
    EXPECT_EQ(row->status, GuildMemberItem::Status::Expanding) << "a click while it unfolds is ignored";
    std::vector<float> heights;
    // At most ten frames, half a second of virtual time, so an unfolding that never ends fails the
    // assertion below instead of hanging.
    for (int i = 0; i < 10 && row->status != GuildMemberItem::Status::Expand; ++i) {
        frame();
        heights.push_back(row->Height());
        // The list is laid out after the row moved, in the same frame.
        EXPECT_EQ(below(), restBelow - (row->Height() - folded)) << "frame " << i;
    }
    ASSERT_EQ(row->status, GuildMemberItem::Status::Expand);
    ASSERT_GE(heights.size(), 3u) << "the unfolding takes the animation's time, not one frame";
    // Equal neighbours pass this check; it rules out only a row that shrinks on the way. The first
    // frame must already have grown.
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    EXPECT_GT(heights.front(), folded);
    EXPECT_EQ(row->Height(), 182.f);
    EXPECT_EQ(extend->LocalScale().y, 1.f);

    row->OnClickFold();
    EXPECT_EQ(row->status, GuildMemberItem::Status::Folding);
    for (int i = 0; i < 10 && row->status != GuildMemberItem::Status::Fold; ++i) frame();
    EXPECT_EQ(row->status, GuildMemberItem::Status::Fold);
    EXPECT_EQ(row->Height(), folded);
    EXPECT_FALSE(extend->ActiveSelf());
    EXPECT_EQ(below(), restBelow);
}

TEST_F(GuildWindowsTest, AMemberRowCaughtUnfoldingWhenThePageHidesRestsUnfoldedWhenItShowsAgain) {
    auto clock = Engine::Time::UseVirtualClock();
    Guild(3, 8);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponentAt<GuildMemberPanel>("pages/Page0");
    GuildMemberItem* row = panel->Rows()[0];
    row->OnClickFold();
    // One frame of 0.05 leaves the row in mid-animation, as the test above needs at least three
    // for the whole unfolding.
    clock->Advance(0.05);
    scene.RunFrame();
    GameObject* page = window->FindChild("pages/Page0");
    // No frame runs after the page is shown again, so the row's state and the layout must both be
    // settled by the switching itself.
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(row->status, GuildMemberItem::Status::Expand);
    EXPECT_EQ(row->Height(), 182.f);
    // The row below is laid out under the full unfolded height: -58 - 182 = -240.
    EXPECT_EQ(panel->Rows()[1]->GetGameObject()->LocalPosition().y, -58.f - 182.f);
}

TEST_F(GuildWindowsTest, DragsOnTheBackgroundScrollTheListOfThePageShown) {
    Guild(3, 8);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    auto* view = window->GetComponent<GuildMemberView>();
    auto* drag = window->GetComponentAt<Engine::UIDragScrollView>("Bg");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(drag, nullptr);
    const struct {
        int page;
        const char* scroll;
    } cases[] = {{1, "pages/Page1/itemList"}, {0, "pages/Page0/panel"}, {2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        view->OnToggle(c.page);
        EXPECT_EQ(drag->scrollView.Get(),
                  c.scroll ? window->GetComponentAt<Engine::UIScrollView>(c.scroll) : nullptr);
    }
}

TEST_F(GuildWindowsTest, TheFoundButtonOpensTheRealNamePanelFirstWhenItIsDue) {
    std::vector<int> asked;
    // Records each question put to the gate and answers true. The expected list holds a single 1,
    // so OnCreate must ask exactly once and with that action.
    services.realNameGate = [&](int action) {
        asked.push_back(action);
        return true;
    };
    GameObject* root = Build("GuildList");
    ASSERT_NE(root, nullptr);
    auto* list = root->GetComponent<GuildListView>();
    ASSERT_NE(list, nullptr);
    list->OnCreate();
    EXPECT_EQ(asked, (std::vector<int>{1}));
}

TEST_F(GuildWindowsTest, TheGuildListMakesOnlyTheRowsInViewAndMarksAnApplicationInPlace) {
    GameObject* root = Build("GuildList");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<GuildListView>();
    ASSERT_NE(view, nullptr);
    model.guildList.clear();
    for (std::uint32_t id = 1; id <= 30; ++id) {
        auto brief = std::make_shared<PB::GuildBrief>();
        brief->id = id;
        brief->name = "guild " + std::to_string(id);
        model.guildList.push_back(std::move(brief));
    }
    // The list was filled behind the view's back, so the signal tells the view of it, and the
    // frame after it lets the list lay itself out.
    model.listSignal->Dispatch(0);
    scene.RunFrame();
    const std::string grid = "panel/itemList/grid/";
    EXPECT_NE(root->FindChild(grid + "Row29"), nullptr) << "a slot for every guild";
    EXPECT_LE(view->Rows().size(), 6u) << "rows only for the slots in view";
    // A slot holds its row as a child named "row", so a slot out of view exists without one.
    EXPECT_EQ(root->FindChild(grid + "Row20/row"), nullptr);
    auto* first = root->GetComponentAt<Engine::UILabel>(grid + "Row0/row/name");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "guild 1");
    // Scrolled down a little, an application that went through marks its row where it is.
    auto* scroll = root->GetComponentAt<Engine::UIScrollView>("panel");
    ASSERT_NE(scroll, nullptr);
    scroll->MoveRelative({0, 50, 0});
    // Read after the move, as the position the list must still have once the application is
    // marked.
    const float scrolled = root->FindChild("panel")->LocalPosition().y;
    PB::S_Guild_Apply_0x482 applied;
    applied.result = 0;
    // Guild 2 stands in slot 1, since ids start at 1 and slots at 0. Row1 must swap its request
    // button for the requesting mark, while Row0 keeps its button.
    applied.guildId = 2;
    model.OnGuildApply(applied);
    EXPECT_TRUE(Shown(root, grid + "Row1/row/requesting"));
    EXPECT_FALSE(Shown(root, grid + "Row1/row/request"));
    EXPECT_TRUE(Shown(root, grid + "Row0/row/request"));
    EXPECT_EQ(root->FindChild("panel")->LocalPosition().y, scrolled) << "the list stays where it was";
}

TEST_F(GuildWindowsTest, TheGuildListShowsTheGuildsHeldWhenItOpensWithoutAnError) {
    // The guilds of an earlier search are held when the window is made: it wakes before it
    // is shown, and its list sets itself up once it is.
    model.guildList.clear();
    for (std::uint32_t id = 1; id <= 3; ++id) {
        auto brief = std::make_shared<PB::GuildBrief>();
        brief->id = id;
        brief->name = "guild " + std::to_string(id);
        model.guildList.push_back(std::move(brief));
    }
    std::vector<std::string> errors;
    // Listening starts before the window is built, so errors logged while it wakes are caught as
    // well as those of its first frame.
    const int listener = Engine::EngineLog::AddListener(
        [&](Engine::LogType type, std::string_view message, std::string_view, bool) {
            if (type == Engine::LogType::Error) errors.emplace_back(message);
        });
    std::string error;
    GameObject* built = UI::BuildWindowTemplateFromJson(Source("GuildList"), &error);
    ASSERT_NE(built, nullptr) << error;
    GameObject* root = Engine::Object::Instantiate(*built, nullptr);
    root->SetActive(true);
    scene.RunFrame();
    // The listener writes into a local vector by reference, so it is removed before that vector
    // goes out of scope.
    Engine::EngineLog::RemoveListener(listener);
    EXPECT_EQ(errors, std::vector<std::string>{});
    auto* first = root->GetComponentAt<Engine::UILabel>("panel/itemList/grid/Row0/row/name");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "guild 1");
}

TEST_F(GuildWindowsTest, HappeningsAreARecyclingListThatMakesOnlyTheLinesInView) {
    Guild(3, 1);
    GameObject* window = Build("GuildMember");
    ASSERT_NE(window, nullptr);
    GameObject* page = window->FindChild("pages/Page1");
    // Switches the page's object on directly rather than through the view's toggle, then fills the
    // list by hand.
    page->SetActive(true);
    auto* list = page->GetComponentAt<GuildRecentList>("itemList");
    ASSERT_NE(list, nullptr);
    std::vector<std::any> lines;
    for (int i = 0; i < 30; ++i) lines.emplace_back("happening " + std::to_string(i));
    list->source(lines);
    scene.RunFrame();
    // The list keeps a cell for each of the 30 lines; the checks below tell the cells apart from
    // the line objects, which are made only near the view.
    ASSERT_EQ(list->cells.size(), 30u);
    auto* first = page->GetComponentAt<Engine::UILabel>("itemList/grid/Line0/line/contentLabel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "happening 0");
    EXPECT_NE(page->FindChild("itemList/grid/Line5/line"), nullptr);
    EXPECT_EQ(page->FindChild("itemList/grid/Line29/line"), nullptr)
        << "a line far below the view is not made";
}

} // namespace
} // namespace Vek::Module::Guild
