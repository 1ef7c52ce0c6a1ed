// The main guild window and the donation window as their shipped templates build them:
// the chests' order and a take marking its cell, the check box sent only when changed,
// a kept window following the model again when shown, and the donation's progress.

#include "GuildViewTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/model/GuildLevelTable.h"
#include "guild/model/GuildModel.h"
#include "guild/model/RaidGroupData.h"
#include "guild/view/GuildDefenceView.h"
#include "guild/view/GuildDonateView.h"
#include "guild/view/GuildRaidView.h"
#include "guild/view/GuildViewNew.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/GuildWindows.h"
#include "guild/war/model/GWSignal.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Player_ConfigChange_0x21.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Guild_InfoChange_0x484.h"
#include "proto/S_Guild_RaidNotify_0x4C2.h"
#include "proto/S_Guild_Raid_0x4C0.h"
#include "proto/S_Guild_TreasureList_0x49C.h"
#include "proto/S_Guild_TreasureTake_0x49D.h"
#include "tests/net/NetTestKit.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/CheckBox.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/effects/TweenerEx.h"
#include "widgets/icons/UIAvatar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;
using Testing::kOwn;
using Testing::Shown;

// A closed action of a window: greyed by its colour effect and deaf to touches.
bool Greyed(GameObject* root, const std::string& button) {
    // Both components must sit on the same child. If either is absent the result is false, so a
    // true expectation also proves the template carries them, while a false one does not.
    const auto* effect = root->GetComponentAt<Widgets::ColorEffect>(button);
    const auto* collider = root->GetComponentAt<Engine::UICollider>(button);
    return effect && collider && effect->etype == Widgets::ColorEffectType::Gray && !collider->Enabled();
}
using Testing::Source;

std::string Text(GameObject* root, const std::string& path) {
    GameObject* child = root->FindChild(path);
    auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : "<none>";
}

// A signed-in lord who leads a level 2 guild, with a packet manager whose outgoing frames land in
// a recording sender. Tests feed the model either directly through its On... handlers or through
// Deliver, which takes the packet path.
class GuildMainWindowTest : public ::testing::Test {
protected:
    // The wiring goes from the inside out: packets, then the model that points at them, then the
    // services that point at the model. The guild record comes last, since the model must be
    // initialized to take it.
    void SetUp() override {
        RegisterGuildTemplateComponents();
        scene.MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        // Model and services share one account object, so a test that writes user->Account changes
        // what both read. A plain write announces nothing, which is why some tests call a view's
        // refresh method afterwards.
        model.userData = user;
        model.pm = &packets;
        model.Initialize();
        services.model = &model;
        services.userData = user.get();
        // This is a global pointer to a member of the fixture, so it has to be set before a window
        // is built and cleared in TearDown before the member dies.
        GuildViewServices::current = &services;
        PB::S_Guild_Info_0x481 record;
        // Version 1 is the starting point; the changes that tests send later carry 2 and 3.
        record.ver = 1;
        record.name("Oak");
        record.level(2);
        record.exp(30);
        PB::CommonPlayerInfo own;
        own.userId = kOwn;
        own.name("me");
        // The guild rank sits from bit 20 up, and 3 is the leader. The lower bits stay 0, which
        // the outpost test relies on: a man without a country office.
        own.info = std::uint64_t{3} << 20;
        record.players.push_back(std::move(own));
        model.OnGuildInfo(record);
    }
    // The global pointer goes first, so nothing can reach the services through it while the model
    // is being cleaned up.
    void TearDown() override {
        GuildViewServices::current = nullptr;
        model.Cleanup();
    }

    // Builds the named template from its JSON, copies it, activates the copy and returns its View.
    // A failed build records the error and gives null, as does a root without that component, so
    // callers assert the result before use. Repeated calls give separate windows; the outpost test
    // keeps three at once.
    template <class View>
    View* Build(const std::string& window) {
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        return copy->GetComponent<View>();
    }
    // Counts from the start of the test. Nothing clears the recorded frames, so a later
    // expectation includes the earlier sends.
    std::size_t Sent(int opcode) const {
        return static_cast<std::size_t>(
            std::count_if(sender.frames.begin(), sender.frames.end(),
                          [opcode](const auto& f) { return f.opcode == opcode; }));
    }
    // A reply as the server sends it, so the request waiting for it is done.
    template <class M>
    void Deliver(M message) {
        // Just the newest frame is confirmed as sent, whatever its opcode. A test that has several
        // requests open must deliver their replies with this in mind. With no frame recorded, the
        // message arrives unasked.
        if (!sender.frames.empty()) {
            const auto& last = sender.frames.back();
            packets.OnSendOK(last.id, last.opcode, last.generation);
        }
        // The message is handed over as if it came from the main socket, and one Update follows,
        // so a test can check the outcome right after Deliver returns.
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<M>(std::move(message)), nullptr});
        packets.Update();
    }
    // Names and chest words are parallel lists, so the names are sized from the words after these
    // were moved in. Callers raise the version with a new list.
    void Chests(std::uint32_t ver, std::vector<std::uint64_t> words) {
        PB::S_Guild_TreasureList_0x49C list;
        list.ver = ver;
        list.data = std::move(words);
        list.name = std::vector<std::string>(list.data.size(), "Ann");
        Deliver(std::move(list));
    }

    // The order of these members matters, because they are destroyed from the last to the first:
    // packets points at the sockets and fakes above it, the model at packets, and the services at
    // the model. Moving one above what it points at would leave a dangling pointer during
    // teardown.
    Engine::Scene scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GuildModel model;
    GuildViewServices services;
};

// Packs a chest word: the uid from bit 5 up and the opened flag in bit 4. Chest(0x50, false) is
// 0xA00 and Chest(0x90, true) is 0x1210. The low four bits stay 0.
constexpr std::uint64_t Chest(std::uint64_t uid, bool opened) { return (uid << 5) | (opened ? 0x10 : 0); }

// Covers the sort, a take that updates its cell in place, and the reuse of cells by a shorter
// list.
TEST_F(GuildMainWindowTest, ChestsListClosedThenNewerAndATakeMarksItsCellOpened) {
    auto* view = Build<GuildViewNew>("GuildMain");
    ASSERT_NE(view, nullptr);
    view->Show();
    Chests(1, {Chest(0x50, false), Chest(0x90, true), Chest(0x70, false)});
    std::vector<std::uint64_t> order;
    // Cells may outnumber the chests, so hidden ones are skipped before their data is read.
    for (TreasureCell* cell : view->Cells())
        if (cell->GetGameObject()->ActiveSelf()) order.push_back(cell->vo()->uid);
    // Closed chests lead, the higher uid first: 0x70, then 0x50. The opened 0x90 comes last
    // although its uid is the highest.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{0x70, 0x50, 0x90}));
    // Cell names count from 1 while the list counts from 0.
    EXPECT_EQ(view->Cells()[0]->GetGameObject()->Name(), "TreasureCell1");
    GameObject* first = view->Cells()[0]->GetGameObject();
    EXPECT_TRUE(Shown(first, "effectObj"));

    view->Cells()[0]->OnClick();
    EXPECT_EQ(Sent(0x49D), 1u);
    PB::S_Guild_TreasureTake_0x49D take;
    // The reply names the chest by uid, which must be that of the cell just clicked.
    take.uid = 0x70;
    Deliver(std::move(take));
    EXPECT_FALSE(Shown(first, "effectObj")) << "the opened chest loses its glow";
    // The list is not sorted again after a take. If it were, 0x50 would move to the front and this
    // status would be 0.
    EXPECT_EQ(view->Cells()[0]->vo()->status(), 1);

    // A shorter list hides the cells left over.
    Chests(2, {Chest(0x90, true)});
    EXPECT_TRUE(view->Cells()[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->Cells()[1]->GetGameObject()->ActiveSelf());
}

TEST_F(GuildMainWindowTest, TheMailNoticeAndRenameButtonsStandClearOfTheAnnouncement) {
    auto* view = Build<GuildViewNew>("GuildMain");
    ASSERT_NE(view, nullptr);
    // Corner 0 holds the lowest x and y and corner 2 the highest, which is all the overlap check
    // needs. Edges that just touch count as apart.
    const auto board = Engine::WorldCornersOf(*view->GetGameObject()->FindChild("announceBg"));
    for (const char* button : {"btnMail", "btnAnnounce", "renameObj"}) {
        const auto at = Engine::WorldCornersOf(*view->GetGameObject()->FindChild(button));
        // Apart when one lies wholly beside, above or below the other.
        const bool apart =
            at[2].x <= board[0].x || at[0].x >= board[2].x || at[2].y <= board[0].y || at[0].y >= board[2].y;
        EXPECT_TRUE(apart) << button;
    }
}

// The box's state goes out when the window hides, not on the click. The test hides once without a
// net change and once with one.
TEST_F(GuildMainWindowTest, TheCheckBoxIsSentOnlyWhenChangedAndAKeptWindowFollowsTheModelAgain) {
    auto* view = Build<GuildViewNew>("GuildMain");
    ASSERT_NE(view, nullptr);
    view->Show();
    Chests(1, {});
    // The box shows the opposite of the stored flag: flag clear means checked. That is why
    // clearing the box further down sends on = true.
    EXPECT_TRUE(view->checked()) << "bit 11 clear";
    auto* box = view->GetGameObject()->GetComponentAt<Widgets::CheckBox>("checkBox");
    ASSERT_NE(box, nullptr) << "the window's check box is the shared check box";
    EXPECT_TRUE(box->checkItem && box->checkItem->ActiveSelf()) << "its mark shows the state";
    EXPECT_EQ(Text(view->GetGameObject(), "labelName"), "Oak  Lv 2");
    EXPECT_TRUE(Shown(view->GetGameObject(), "btnMail")) << "the leader mails";
    auto* portrait = view->GetGameObject()->GetComponentAt<Engine::UISprite>("playerIcon");
    ASSERT_NE(portrait, nullptr) << "the own portrait";
    // rfind with position 0 tests for a prefix, so the expectation does not depend on which
    // portrait the player has.
    EXPECT_EQ(portrait->spriteName.rfind("T_PlayerIcon_", 0), 0u);
    view->GetGameObject()->FindChild("checkBox")->SendMessage("OnClick");
    view->GetGameObject()->FindChild("checkBox")->SendMessage("OnClick");
    // Two clicks bring the box back to checked, so there is no difference to send when the window
    // hides.
    view->OnDeferHide();
    EXPECT_EQ(Sent(0x21), 0u) << "toggled twice: unchanged";

    // Hidden, the window no longer follows the guild; shown again it does.
    PB::S_Guild_InfoChange_0x484 change;
    change.ver = 2;
    change.name("Elm");
    // The model takes version 2 while the window is hidden, and the label must keep the old name.
    model.OnGuildInfoChange(change);
    EXPECT_EQ(Text(view->GetGameObject(), "labelName"), "Oak  Lv 2");
    view->Show();
    change.ver = 3;
    change.name("Ash");
    model.OnGuildInfoChange(change);
    // The change carried no level, so the 2 in the label is the one from the first record.
    EXPECT_EQ(Text(view->GetGameObject(), "labelName"), "Ash  Lv 2");

    Chests(2, {});
    view->GetGameObject()->FindChild("checkBox")->SendMessage("OnClick");
    view->OnDeferHide();
    // An assertion and not an expectation, because the next lines read the last recorded frame and
    // need it to be this one.
    ASSERT_EQ(Sent(0x21), 1u);
    PB::C_Player_ConfigChange_0x21 sent;
    ASSERT_TRUE(PB::Decode(sent, sender.frames.back().body));
    EXPECT_EQ(sent.index, 0u);
    EXPECT_TRUE(sent.on) << "cleared box: the setting is switched on";
}

// Without a guild there is nothing to store a setting or an announcement for, so hiding must skip
// both.
TEST_F(GuildMainWindowTest, ClosingAfterTheOwnLeaveSavesAndSendsNothing) {
    std::vector<std::string> saved;
    services.saveAnnounce = [&](const std::string& text) { saved.push_back(text); };
    auto* view = Build<GuildViewNew>("GuildMain");
    ASSERT_NE(view, nullptr);
    view->Show();
    // This leaves an unsent change behind. Without it the window would send nothing anyway and the
    // test would prove little.
    view->GetGameObject()->FindChild("checkBox")->SendMessage("OnClick");
    model.selfGuild.reset();
    view->OnDeferHide();
    EXPECT_EQ(Sent(0x21), 0u);
    EXPECT_TRUE(saved.empty());
}

// The position in the list is the level, so Levels({0, 100, 200}) says that level 2 has experience
// 200.
GuildConfig Levels(std::vector<int> experience) {
    GuildConfig table;
    for (std::size_t i = 0; i < experience.size(); ++i)
        table.levels.push_back({static_cast<int>(i), experience[i], 10});
    return table;
}

// The value is level + 1 plus the filled share of the next level's experience. Level 1 with 50
// looks at level 2's 200: 2 + 50/200 = 2.25, with 200 - 50 = 150 remaining.
TEST(DonateProgressTest, TheWayToTheNextLevelOrAFullBar) {
    const GuildConfig table = Levels({0, 100, 200, 400});
    struct Case {
        int level;
        std::int64_t experience;
        const GuildConfig* table;
        bool full;
        float value;
        std::int64_t remaining;
    };
    // Here the next level's experience is 0, which must give a full bar and not a division by
    // zero. The last level, an empty table and a null table end the same way, at exactly level +
    // 1.
    const GuildConfig zero = Levels({0, 100, 0});
    const GuildConfig empty;
    const Case cases[] = {{1, 50, &table, false, 2.25f, 150}, {2, 100, &table, false, 3.25f, 300},
                          {3, 0, &table, true, 4.f, 0},       {1, 10, &zero, true, 2.f, 0},
                          {0, 10, &empty, true, 1.f, 0},      {0, 10, nullptr, true, 1.f, 0}};
    for (const Case& c : cases) {
        const DonateProgress progress = DonateProgress::Of(c.level, c.experience, c.table);
        EXPECT_EQ(progress.fullLevel, c.full) << c.level;
        EXPECT_FLOAT_EQ(progress.value, c.value) << c.level;
        EXPECT_EQ(progress.remaining, c.remaining) << c.level;
    }
}

TEST_F(GuildMainWindowTest, ABookedDonationTweensTheBarWithThePlayerOfItsKind) {
    auto* view = Build<GuildDonateView>("GuildDonate");
    ASSERT_NE(view, nullptr);
    const float before = view->progressValue();
    // Stands in for the server having booked the donation. The view must already find the new
    // level when Donate compares it with the value it last showed.
    model.selfGuild->level(model.selfGuild->level() + 1);
    view->Donate(2);
    const auto* senior = view->GetGameObject()->GetComponentAt<TweenEx::ProgressTweenerEx>("senior");
    const auto* common = view->GetGameObject()->GetComponentAt<TweenEx::ProgressTweenerEx>("common");
    ASSERT_TRUE(senior && common);
    // A freshly constructed tweener supplies the default, so an equal value means this one was not
    // given a target.
    EXPECT_FLOAT_EQ(common->toValue, TweenEx::ProgressTweenerEx{}.toValue) << "the common player stays still";
    EXPECT_FLOAT_EQ(senior->fromValue, before);
    EXPECT_FLOAT_EQ(senior->toValue, before + 1);
    EXPECT_FLOAT_EQ(view->progressValue(), before + 1);
    // The bar's effect of the kind follows the same value over the bar's filled part, and
    // at the table's top (no table here) it covers the whole bar.
    const auto* effect = view->GetGameObject()->GetComponentAt<TweenEx::PETweenerEx>("senior");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->fromValue, senior->fromValue);
    EXPECT_FLOAT_EQ(effect->toValue, senior->toValue);
    EXPECT_FLOAT_EQ(effect->limit, senior->limit);
    GameObject* glow = view->GetGameObject()->FindChild("senior/effect");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->ActiveInHierarchy());
    // The virtual clock replaces waiting: 60 steps of 1/60 make one second of tween time, the same
    // on a slow machine.
    const auto clock = Engine::Time::UseVirtualClock();
    for (int frame = 0; frame < 60; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 1.f);
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<TweenEx::PETweenerEx>("common")->toValue,
              TweenEx::PETweenerEx{}.toValue);
}

// Positions are centres, so an edge is x minus or plus half the width. With a price 30 wide, a gap
// of 4 and a currency 20 wide, the price spans -27 to 3 and the currency 7 to 27.
TEST_F(GuildMainWindowTest, EachDonationShowsItsPriceBesideItsCurrencyCentredUnderTheEntry) {
    auto* view = Build<GuildDonateView>("GuildDonate");
    ASSERT_NE(view, nullptr);
    for (const char* entry : {"donate_items/Item0/", "donate_items/Item1/"}) {
        SCOPED_TRACE(entry);
        auto* cost =
            view->GetGameObject()->GetComponentAt<Engine::UIWidget>(std::string(entry) + "label_cost");
        auto* currency =
            view->GetGameObject()->GetComponentAt<Engine::UIWidget>(std::string(entry) + "rect_currency");
        ASSERT_TRUE(cost && currency);
        // Both centred on their places: the price first, the currency 4 units after it.
        const float costLeft = cost->GetGameObject()->LocalPosition().x - cost->width() / 2.f;
        const float costRight = costLeft + cost->width();
        const float currencyLeft = currency->GetGameObject()->LocalPosition().x - currency->width() / 2.f;
        const float currencyRight = currencyLeft + currency->width();
        EXPECT_NEAR(currencyLeft - costRight, GuildDonateItem::kCostGap, 1.f);
        // The outer edges add up to 0 when the pair is centred on the entry. One unit is allowed
        // for rounding.
        EXPECT_NEAR(costLeft + currencyRight, 0.f, 1.f);
    }
}

TEST_F(GuildMainWindowTest, ADonationIsCheckedFirstAndTheDoneMarksFollowTheDailyFlag) {
    std::vector<int> messages;
    services.showSysmsg = [&](int id) { messages.push_back(id); };
    auto* view = Build<GuildDonateView>("GuildDonate");
    ASSERT_NE(view, nullptr);
    user->Account.silver = 0;
    view->OnCommonConstruct();
    user->Account.silver = 1'000'000;
    user->Account.gold = 1'000'000;
    view->OnSeniorConstruct();
    // Two donations were asked for and no reply was delivered in between, yet one frame is out.
    EXPECT_EQ(Sent(0x4A0), 1u);
    user->Account.guildStatus = 1u << GuildDonateView::kDailyBit;
    view->OnCommonConstruct();
    // The daily flag was written straight into the account, so the view is told to read it again.
    // One bit closes both entries.
    view->UserInfoChange();
    EXPECT_TRUE(Shown(view->GetGameObject(), "donate_items/Item0/complete"));
    EXPECT_TRUE(Shown(view->GetGameObject(), "donate_items/Item1/complete"));
    EXPECT_FALSE(Shown(view->GetGameObject(), "donate_items/Item1/donateButton"));
    // No constants in this test: the prices are 0, so silver 0 is enough.
    EXPECT_EQ(messages, (std::vector<int>{GuildDonateView::kDonatedMessage}));
}

// Follows one window through four states: no own team, joined, used up for today, and no teams.
TEST_F(GuildMainWindowTest, RaidRowsOfferJoinAttackOrNothingAndTheDailyBitClosesThemAll) {
    std::vector<int> messages;
    services.showSysmsg = [&](int id) { messages.push_back(id); };
    auto* view = Build<GuildRaidView>("GuildRaid");
    ASSERT_NE(view, nullptr);
    GameObject* root = view->GetGameObject();
    // Packs a raid word: player in bits 0-31, gold in bit 32, slot in bits 33-34 and team from bit
    // 35. word(13, 5, 1, true) is 0x2B0000000D.
    auto word = [](std::uint32_t user, std::uint64_t team, std::uint64_t slot, bool gold) {
        return std::uint64_t{user} | (gold ? 1ull << 32 : 0) | (slot << 33) | (team << 35);
    };
    // Two teams with a free slot; the lord in none: both joinable, the openings shown.
    PB::S_Guild_Raid_0x4C0 raid;
    // Team 5 fills slots 0 and 1, which leaves Slot2 of its row empty for the checks below.
    raid.players = {word(11, 3, 0, false), word(12, 5, 0, true), word(13, 5, 1, true)};
    model.OnGuildRaid(raid);
    ASSERT_EQ(view->groups().size(), 2u);
    EXPECT_TRUE(Shown(root, "itemContain/Group0/btnJoin"));
    EXPECT_TRUE(Shown(root, "itemContain/Group1/btnJoin"));
    EXPECT_TRUE(Shown(root, "btnWine"));
    EXPECT_FALSE(Shown(root, "itemContain/Group0/Slot2/nameLabel")) << "an empty slot shows its idle icon";
    EXPECT_TRUE(Shown(root, "itemContain/Group0/Slot2/idleIcon"));
    // The gold team first: its banner and currency, the members' heads, and the price row
    // centred with a gap of 2 between the currency and the price.
    ASSERT_TRUE(view->groups()[0]->rdata()->isGold);
    const auto sprite = [root](const std::string& path) {
        auto* found = root->GetComponentAt<Engine::UISprite>(path);
        return found ? found->spriteName : "(none)";
    };
    EXPECT_EQ(sprite("itemContain/Group0/bannerSprite"), "T_GuildRaid_Icon0");
    EXPECT_EQ(sprite("itemContain/Group0/costGroup/costSprite"), "T_CommonUI_MoneyIcon0");
    EXPECT_EQ(sprite("itemContain/Group1/bannerSprite"), "T_GuildRaid_Icon1");
    EXPECT_EQ(sprite("itemContain/Group1/costGroup/costSprite"), "T_CommonUI_MoneyIcon1");
    EXPECT_EQ(sprite("itemContain/Group0/Slot1/icon").rfind("T_PlayerIcon_", 0), 0u);
    auto* costSprite = root->GetComponentAt<Engine::UISprite>("itemContain/Group0/costGroup/costSprite");
    auto* costLabel = root->GetComponentAt<Engine::UILabel>("itemContain/Group0/costGroup/costLabel");
    ASSERT_TRUE(costSprite && costLabel);
    const float spriteRight = costSprite->GetGameObject()->LocalPosition().x + costSprite->width() / 2.0f;
    const float left = costSprite->GetGameObject()->LocalPosition().x - costSprite->width() / 2.0f;
    const float labelLeft = costLabel->GetGameObject()->LocalPosition().x - costLabel->width() / 2.0f;
    const float right = costLabel->GetGameObject()->LocalPosition().x + costLabel->width() / 2.0f;
    // The row is centred when its left edge mirrors its right one. Unlike in the donation window,
    // the currency stands before the price.
    EXPECT_NEAR(left, -right, 1.0f);
    EXPECT_NEAR(labelLeft - spriteRight, GuildRaidGroup::kCostGap, 1.0f);

    // The lord joins team 3: its row attacks, the other offers nothing, no openings.
    PB::S_Guild_RaidNotify_0x4C2 notice;
    notice.playerId = kOwn;
    // The same layout as the upper half of a raid word: gold in bit 0, slot from bit 1, team from
    // bit 3. This is 26: team 3, slot 1, not gold. Slot 0 is taken by player 11.
    notice.teamId = (1u << 1) | (3u << 3);
    model.OnGuildRaidNotify(notice);
    EXPECT_EQ(view->selfTeam(), 3);
    // The own team outranks gold, so the two rows have swapped since the first list.
    EXPECT_EQ(view->groups()[0]->rdata()->id, 3) << "the own team first";
    EXPECT_TRUE(Shown(root, "itemContain/Group0/btnAttack"));
    EXPECT_FALSE(Shown(root, "itemContain/Group1/btnJoin"));
    EXPECT_FALSE(Shown(root, "itemContain/Group1/btnAttack"));
    EXPECT_FALSE(Shown(root, "btnWine"));

    // The raid used today: every row idle, the joined mark, and the buttons refuse.
    user->Account.guildStatus = 1;
    view->UpdateTimes();
    EXPECT_FALSE(Shown(root, "itemContain/Group0/btnAttack"));
    EXPECT_TRUE(Shown(root, "joined"));
    const std::size_t before = sender.frames.size();
    // The handlers are called directly, past the hidden buttons, so the refusal has to come from
    // the handlers themselves. Both calls leave a message and no new frame of whatever opcode.
    view->groups()[0]->OnClickAttack();
    view->OnClickWine();
    EXPECT_EQ(sender.frames.size(), before);
    EXPECT_EQ(messages, (std::vector<int>{GuildRaidView::kUsedMessage, GuildRaidView::kUsedMessage}));

    // No teams: the rows are hidden and kept.
    model.OnGuildRaid(PB::S_Guild_Raid_0x4C0{});
    EXPECT_EQ(view->groups().size(), 2u);
    EXPECT_FALSE(view->groups()[0]->GetGameObject()->ActiveSelf());
}

// Three windows cover the cases: nobody defends, the lord defends, another member defends.
TEST_F(GuildMainWindowTest, OutpostsShowEmptyOwnOrAnotherDefenderPraiseOnceAndCountChallenges) {
    PB::CommonPlayerInfo other;
    other.userId = 77;
    other.name("Ardent");
    // A vice leader, a woman, the country's king.
    other.info = std::uint64_t{2} << 20 | std::uint64_t{1} << 2 | std::uint64_t{32} << 3;
    // The defender must be in the guild's player list, because the window gets just an id and
    // shows the name, sex and office found there.
    model.selfGuild->players.push_back(std::move(other));

    auto* empty = Build<GuildDefenceView>("GuildDefence");
    ASSERT_NE(empty, nullptr);
    // Player id 0 means an empty outpost.
    empty->setData(2, 0, 0, 0, 0);
    EXPECT_TRUE(Shown(empty->GetGameObject(), "defaultObj"));
    EXPECT_FALSE(Shown(empty->GetGameObject(), "flowerBtn"));
    EXPECT_FALSE(Shown(empty->GetGameObject(), "challengeBtn"));
    EXPECT_EQ(empty->shownFigure(), nullptr);
    EXPECT_FALSE(Shown(empty->GetGameObject(), "playerObj/players/man"));
    EXPECT_FALSE(Shown(empty->GetGameObject(), "playerObj/players/woman"));

    auto* own = Build<GuildDefenceView>("GuildDefence");
    ASSERT_NE(own, nullptr);
    own->setData(1, kOwn, 2, 0, 1);
    // Nobody challenges their own outpost, but praising it is allowed.
    EXPECT_FALSE(own->challengeable());
    EXPECT_TRUE(Greyed(own->GetGameObject(), "challengeBtn"));
    EXPECT_FALSE(Greyed(own->GetGameObject(), "flowerBtn"));
    EXPECT_TRUE(own->flowerable());

    auto* view = Build<GuildDefenceView>("GuildDefence");
    ASSERT_NE(view, nullptr);
    std::function<void(bool)> quit;
    int battles = 0;
    // The battle is replaced by a stub that keeps the exit callback, so the test itself decides
    // when the fight ends and who won.
    services.startPvpBattle = [&](const PB::S_Battle_Request_0x210&, std::function<void(bool)> onExit) {
        ++battles;
        quit = std::move(onExit);
        return true;
    };
    view->Show();
    view->setData(0, 77, 3, 1, 5);
    // A second call with an empty outpost would clear the defender if it were taken.
    view->setData(0, 0, 0, 0, 0);
    EXPECT_EQ(Text(view->GetGameObject(), "playerObj/nameLabel"), "Ardent") << "only the first data is taken";
    // The standing figure of the defender's sex, carrying the king's weapon.
    EXPECT_TRUE(Shown(view->GetGameObject(), "playerObj/players/woman"));
    EXPECT_FALSE(Shown(view->GetGameObject(), "playerObj/players/man"));
    ASSERT_NE(view->shownFigure(), nullptr);
    EXPECT_EQ(view->shownFigure()->CachedAssetId(), "UIAvatar_zhugongnvstandfront");
    EXPECT_TRUE(Shown(view->GetGameObject(), "playerObj/players/woman/figure/kingWeapon"));
    EXPECT_FALSE(Shown(view->GetGameObject(), "playerObj/players/woman/figure/weapon"));
    EXPECT_TRUE(Shown(own->GetGameObject(), "playerObj/players/man/figure/weapon"))
        << "a lord below the king";
    EXPECT_TRUE(view->challengeable());
    // The signal carries 0, the number this window got as its first argument. The praise count
    // goes from 5 to 6 and the button closes.
    GuildWar::GWSignal::praiseSignal.Dispatch(0);
    EXPECT_EQ(Text(view->GetGameObject(), "flowerLabel"), "6");
    EXPECT_FALSE(view->flowerable());
    EXPECT_TRUE(Greyed(view->GetGameObject(), "flowerBtn"));

    PB::S_Battle_Request_0x210 request;
    // The first request is accepted but of another type, the second of the right type but refused.
    // As each breaks one condition, both checks are proved apart.
    request.result = 1;
    request.battleSys = 20;
    view->OnBattleRequest(request);
    request.battleSys = GuildDefenceView::kOutpostType;
    request.result = 0;
    view->OnBattleRequest(request);
    EXPECT_EQ(battles, 0) << "other types and refused requests are not the outpost's";
    request.result = 1;
    view->OnBattleRequest(request);
    ASSERT_EQ(battles, 1);
    EXPECT_FALSE(Shown(view->GetGameObject(), "playerObj"));
    // A win raises the defender's losses from the 1 given in setData to 2 and brings back the
    // figure hidden during the fight.
    quit(true);
    EXPECT_EQ(Text(view->GetGameObject(), "loseCountLabel"), "2") << "a won challenge is the defender's loss";
    EXPECT_TRUE(Shown(view->GetGameObject(), "playerObj"));
}

} // namespace
} // namespace Vek::Module::Guild
