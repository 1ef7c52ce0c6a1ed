// The gift level window: the texts and buttons follow the gift's state and the points
// the hero has spent, the attribute rows show the current and the next level with "+",
// a gift that excludes one the hero has asks before it is bought, and the window closes
// half a second after its gift completes.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "heroes/redheroview/RedHeroGiftUpdataView.h"
#include "heroes/window/PropItem.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/C_RedHero_GiftAssign_0x242.h"
#include "proto/PropConfig.h"
#include "proto/RequestTable.h"
#include "proto/S_RedHero_GiftAsign_0x242.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"
#include "tests/net/NetTestKit.h"
#include "tests/player/props/PropTestTable.h"

#include <any>
#include <functional>

namespace Vek::Module::Hero::Testing {
namespace {

// A real packet manager runs against a recording sender and fake flow and login, so a purchase is
// checked by the frame it sends. Questions to the player are caught in asked and pendingConfirm
// instead of being shown.
class GiftLevelWindowTest : public RedHeroViewFixture {
protected:
    GiftLevelWindowTest() {
        // Each line is a key, a semicolon and the text. The space at the end of "Level " matters,
        // since the level numbers follow it directly, as in "Level 0/1".
        Utils::Localized::Instance().ReadToDic(
            Utils::Localized::path, 0,
            std::string(
                "36;Complete\n48;Level \n741;Parent first\nredHeroGiftUpdataView1;Spent {0} of {1}\n"));
        // Must come before Register below, because an attribute handle takes its row when it is
        // made.
        Props::Testing::InstallNamedRows({{Props::PropId::Hp, "Hp"}});
        // Every gift row adds Hp 50 per table level.
        for (const auto& row : tables.redHeroGiftConfigs()->Values())
            const_cast<PB::RedHeroGiftConfig&>(row).props = {
                Props::PropStatic::Register(Props::PropId::Hp, 50.f * static_cast<float>(row.level()), 0)};
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        manager.packetManager = &packets;
        // Keeps the confirm callback without calling it, so a test can look at the state between
        // the question and the player's answer.
        RedHeroViewPorts::Current().message = [this](int id, std::function<void()> confirm) {
            asked.push_back(id);
            pendingConfirm = std::move(confirm);
        };
    }
    // The manager belongs to the base class and outlives packets, a member of this class, so its
    // pointer has to be dropped before packets is destroyed.
    ~GiftLevelWindowTest() override { manager.packetManager = nullptr; }

    // Builds a new window on each call and opens it for the gift at the given position. The root
    // stays inactive until every node and component the window looks up is in place; then it is
    // activated and given its parameters.
    RedHeroGiftUpdataView* Open(int position) {
        using Engine::GameObject;
        GameObject* root = GameObject::Create("RedHeroGiftUpPanel");
        root->SetActive(false);
        for (const char* label : {"sname", "levelText", "warnText", "describeText"})
            Node(root, label)->AddComponent<Engine::UILabel>();
        for (const char* row : {"uigrid/prop0", "uigrid/prop1"}) {
            GameObject* node = Node(root, row);
            Node(node, PropItem::kNamePath)->AddComponent<Engine::UILabel>();
            Node(node, PropItem::kValuePath)->AddComponent<Engine::UILabel>();
            node->AddComponent<PropItem>();
        }
        for (const char* part : {"grid/buttonObj1", "grid/buttonObj2", "brode1", "brode2", "particle"})
            Node(root, part);
        auto* window = root->AddComponent<RedHeroGiftUpdataView>();
        root->SetActive(true);
        // The order is hero, then gift. The gift goes in as a plain pointer to the live object, so
        // later level changes on it reach the open window.
        window->SetParameters(
            std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero, &Gift(position)}));
        return window;
    }
    RedHeroGiftVO& Gift(int position) { return *manager.getGiftLine(*hero)->gift(position); }
    // Gives write access to the row the gift points at when called. The edit announces nothing, so
    // an open window has to be refreshed by hand.
    static PB::RedHeroGiftConfig& Row(const RedHeroGiftVO& gift) {
        return const_cast<PB::RedHeroGiftConfig&>(*gift.config);
    }
    std::string Label(RedHeroGiftUpdataView* window, std::string_view path) const {
        return LabelText(window->GetGameObject(), path);
    }
    bool Shown(RedHeroGiftUpdataView* window, std::string_view path) const {
        return ChildShown(window->GetGameObject(), path);
    }
    // Picks the purchase requests out of everything sent and keeps their order. The frames are not
    // cleared between calls, so the list covers the whole test so far.
    std::vector<int> SentPositions() const {
        std::vector<int> positions;
        for (const auto& frame : sender.frames)
            if (frame.opcode == PB::C_RedHero_GiftAssign_0x242::kDescriptor.opcode)
                positions.push_back(
                    static_cast<int>(PB::DecodeAs<PB::C_RedHero_GiftAssign_0x242>(frame.body)->pos));
        return positions;
    }
    // The send completes and the server's answer lets the next request go.
    void Answer() {
        for (const auto& frame : sender.frames) packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        // The reply's fields keep their defaults. It serves to finish the request, and the tests
        // set gift levels themselves.
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<PB::S_RedHero_GiftAsign_0x242>(), nullptr});
    }

    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, flow, login and sender it is given pointers to, so it is
    // destroyed before them.
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::vector<int> asked;
    std::function<void()> pendingConfirm;
};

TEST_F(GiftLevelWindowTest, TooFewSpentPointsHideTheButtonsWithTheSpentAndNeededPoints) {
    // Spent points are the total less those left: 10 - 7 = 3, short of the limit of 5.
    Model().giftTotalPoint = 10;
    Model().giftPoint = 7;
    Row(Gift(1)).totalLimit(5);
    RedHeroGiftUpdataView* window = Open(1);
    EXPECT_EQ(Label(window, "sname"), Gift(1).config->name());
    EXPECT_EQ(Label(window, "levelText"), "Level 0/1");
    EXPECT_TRUE(Shown(window, "warnText"));
    EXPECT_EQ(Label(window, "warnText"), "Spent 3 of 5");
    EXPECT_FALSE(Shown(window, "grid/buttonObj1"));
    EXPECT_FALSE(Shown(window, "grid/buttonObj2"));

    // Exactly 3 spent of 3 needed is enough. The row edit raises no event, so initView has to
    // repaint the window.
    Row(Gift(1)).totalLimit(3);
    window->initView();
    EXPECT_FALSE(Shown(window, "warnText"));
    EXPECT_TRUE(Shown(window, "grid/buttonObj1"));
    EXPECT_FALSE(Shown(window, "grid/buttonObj2")) << "a one-level gift leaves buy-more as it was";

    Engine::GameObject* blocked = Open(2)->GetGameObject();
    EXPECT_EQ(LabelText(blocked, "warnText"), "Parent first") << "gift 1, the parent of 2, is not complete";
    EXPECT_FALSE(ChildShown(blocked, "grid/buttonObj1"));
}

TEST_F(GiftLevelWindowTest, AValueShowsOnePlusWhetherOrNotItsFormatCarriesOne) {
    const struct {
        const char* format;
        float value;
    } cases[] = {{"{0}", 70.f}, {"+{0}", 80.f}};
    // The two values differ from each other and from the constructor's 50, so each round makes a
    // new handle that picks up the format just installed. A repeated value could bring back a
    // handle with the old format.
    for (const auto& c : cases) {
        Props::PropConfig::Slots slots{};
        slots[Props::PropId::Hp] = Props::Testing::Row(Props::PropId::Hp, "Hp", c.format, false);
        Props::PropConfig::Initialize(slots);
        // An attribute takes the table as it stands when its handle is first made.
        for (const auto& row : tables.redHeroGiftConfigs()->Values())
            const_cast<PB::RedHeroGiftConfig&>(row).props = {
                Props::PropStatic::Register(Props::PropId::Hp, c.value, 0)};
        EXPECT_EQ(Label(Open(1), "uigrid/prop1/propValue"), "+" + std::to_string(static_cast<int>(c.value)))
            << c.format;
    }
}

TEST_F(GiftLevelWindowTest, AOneLevelGiftShowsItsNextRowThenItsOwnAndClosesHalfASecondAfterCompleting) {
    // With the virtual clock, time moves only through Advance, so the closing delay can be stepped
    // exactly.
    const auto clock = Engine::Time::UseVirtualClock();
    RedHeroGiftUpdataView* window = Open(1);
    // At level 0 there is no current value, so prop0 is hidden and prop1 shows what level 1 would
    // give. At the last level it is the other way round.
    EXPECT_FALSE(Shown(window, "uigrid/prop0"));
    EXPECT_TRUE(Shown(window, "uigrid/prop1"));
    EXPECT_EQ(Label(window, "uigrid/prop1/propName"), "Hp");
    EXPECT_EQ(Label(window, "uigrid/prop1/propValue"), "+50");

    Gift(1).level(1);
    EXPECT_TRUE(Shown(window, "uigrid/prop0"));
    EXPECT_FALSE(Shown(window, "uigrid/prop1"));
    EXPECT_EQ(Label(window, "uigrid/prop0/propValue"), "+50");
    EXPECT_EQ(Label(window, "warnText"), "Complete");
    EXPECT_TRUE(window->hidePending());
    bool hidden = false;
    window->OnHide.Add([&hidden] { hidden = true; });
    // Four steps of 0.1 s reach 0.4 s, still short of the delay, and the 0.2 s below goes to 0.6
    // s. Staying off 0.5 itself keeps rounding out of the result. The window notices the time when
    // a frame runs.
    for (int frame = 0; frame < 4; ++frame) {
        clock->Advance(0.1);
        scene.RunFrame();
    }
    EXPECT_FALSE(hidden);
    clock->Advance(0.2);
    scene.RunFrame();
    EXPECT_TRUE(hidden) << "0.5 s after the gift completed";
}

TEST_F(GiftLevelWindowTest, AGiftExcludingALearnedOneAsksFirstAndOtherwiseIsBoughtAtOnce) {
    Row(Gift(3)).rejects = {1};
    RedHeroGiftUpdataView* window = Open(3);
    window->onClickUpMore();
    EXPECT_TRUE(asked.empty()) << "gift 1 is not learned";
    EXPECT_EQ(SentPositions(), std::vector<int>{3});
    // Without this the first request would still be pending and hold back the second purchase.
    Answer();

    // The window is already open, so the exclusion has to be looked up at the click and not
    // remembered from opening.
    Gift(1).level(1);
    window->onClickUp();
    EXPECT_EQ(asked, std::vector<int>{RedHeroGiftUpdataView::kRejectMessage});
    EXPECT_EQ(SentPositions().size(), 1u) << "nothing goes before the player confirms";
    // Stops the test here if no callback came, since calling an empty std::function throws.
    ASSERT_TRUE(pendingConfirm);
    pendingConfirm();
    EXPECT_EQ(SentPositions(), (std::vector<int>{3, 3}));
}

} // namespace
} // namespace Vek::Module::Hero::Testing
