// The accessory pages of the equipment window in play: the demo rider's pendant (level 1,
// two sockets open) shows on the attribute page; on the enhancement page one step is
// asked for, the server raises the pendant to level 2, the page floats the HP the step
// added and, the next level being of the next grade, shows the grade step's block. The
// ring's tempering page shows its one refined slot; its tempering window rolls the
// next slot with the last held cost item and the replace keeps the roll. A hero whose
// accessories are closed unlocks them: the unlock animation plays, then his slots show.

#include "proto/C_Accessory_Activate_0x138.h"
#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/C_Accessory_RefineConfirm_0x13B.h"
#include "proto/C_Accessory_Refine_0x13A.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/AccessoryDesk.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

// Each test starts its own peers and runs one scripted client session, so no test sees the
// accessories another one changed. The script checks what the windows show at each step;
// afterwards the test decodes the requests the game peer received and searches the client's log
// for the values behind the display. The constants are the accessory indexes used in the requests.
// The window numbers the same slots from 6, so the ring, index 0, is Slot6 and the pendant, index
// 1, is Slot7.
constexpr std::uint32_t kPendant = 1, kRing = 0;

// Walks three tabs of the equipment window in one session: sockets and enhancement for the
// pendant, then tempering for the ring. Only the enhancement changes anything on the server, so
// the ring's page is merely looked at here and is worked on in the next test.
TEST(AccessoryPagesRoadTest, ThePendantShowsItsSocketsAndAStepRaisesItsLevel) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/accessorypages.png";
    std::filesystem::remove(shot);
    // Sockets and refine slots count from 0. Two open sockets therefore mean that Socket1 shows
    // and Socket2 does not, and one refined slot means a dot on Prop0 but none on Prop1. The level
    // and cost are read before the enhance click, because afterwards the page shows the block of
    // the grade step, Widget2. The wait after the click leaves time for the server's answer to
    // reach the page.
    const std::string script = WriteScript("accessorypages",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "click Equipment/Slots/Accessories/Slot7\n"
                                           "expect-shown Equipment/Pages/Page3/Sockets/Socket1\n"
                                           "expect-gone Equipment/Pages/Page3/Sockets/Socket2\n"
                                           "click Equipment/Tabs/Tab1\n"
                                           "expect-shown Equipment/Pages/Page4/Widget1\n"
                                           "expect-text Equipment/Pages/Page4/Widget1/PreLevel 1\n"
                                           "expect-text Equipment/Pages/Page4/Widget1/Items/Item0/Count ×2\n"
                                           "click Equipment/Pages/Page4/BtnEnhance\n"
                                           "wait 0.5\n"
                                           "expect-shown Equipment/Pages/Page4/Widget2\n"
                                           "expect-shown Equipment/Pages/Page4/Widget2/PreEnhProp/Cell0\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click Equipment/Slots/Accessories/Slot6\n"
                                               "click Equipment/Tabs/Tab2\n"
                                               "expect-shown Equipment/Pages/Page5/PropObj/Prop0/Dot\n"
                                               "expect-gone Equipment/Pages/Page5/PropObj/Prop1/Dot\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "accessorypages");
    // The script's own expectations are not visible one by one here, so a failed session has to
    // end the test before its requests and log are compared.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Collects hero and index of each enhancement request as a pair. Comparing the whole list also
    // proves that the single click sent a single request, and that it named the pendant and not
    // the ring selected later.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x139) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Accessory_Enhance_0x139>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->count, 1u);
            asked.emplace_back(request->heroUid, request->index);
        }
    // The extra parentheses around the expected vector are needed: the preprocessor does not treat
    // braces as grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{ItemBook::kDemoRider, kPendant}}));
    EXPECT_NE(run.output.find("AccessoryProp: accessory 16902 at level 1 opens 2 sockets with 0 jewels"),
              std::string::npos)
        << run.output;
    // The floated text is found in the log and not by the script, so this check depends on the
    // exact wording at log level info, including the gain of 20 and the delay of 0.3.
    EXPECT_NE(run.output.find("AccessoryEnh: floats HP+20 after 0.3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("AccessoryTemper: accessory 16901 shows 1 refine slots"), std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Covers the two-step tempering: a roll stays pending on the right side of the window until the
// replace button confirms it. Each step has its own request, 0x13A for the roll and 0x13B for the
// confirmation, and both are checked after the run.
TEST(AccessoryPagesRoadTest, TheRingsTemperingWindowRollsAndReplacesASlot) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/accessorytemper.png";
    std::filesystem::remove(shot);
    const std::string window = "AccessoryTempered/";
    // The left side shows the kept slots and the right side the pending roll. Before the roll, the
    // left has a dot on Prop0 only, the right shows its empty label and there is no replace
    // button. After it, Prop1 on the right is marked as new and the temper button is gone, so the
    // roll has to be settled first. The replace moves the dot to Prop1 on the left, and the page
    // behind must show the same once the window is closed.
    const std::string script = WriteScript("accessorytemper",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click Equipment/Heads/Head7001\n"
                                           "click Equipment/Slots/Accessories/Slot6\n"
                                           "click Equipment/Tabs/Tab2\n"
                                           "click Equipment/Pages/Page5/BtnTemper\n"
                                           "wait 0.5\n"
                                           "expect-shown " +
                                               window +
                                               "LPropObj/Prop0/Dot\n"
                                               "expect-gone " +
                                               window +
                                               "LPropObj/Prop1/Dot\n"
                                               "expect-shown " +
                                               window +
                                               "RNonLabel\n"
                                               "expect-gone " +
                                               window +
                                               "BtnReplace\n"
                                               "click " +
                                               window +
                                               "BtnTemper\n"
                                               "wait 0.5\n"
                                               "expect-gone " +
                                               window +
                                               "RNonLabel\n"
                                               "expect-shown " +
                                               window +
                                               "RPropObj/Prop1/NewFix\n"
                                               "expect-shown " +
                                               window +
                                               "RPropObj/EffectObj\n"
                                               "expect-gone " +
                                               window +
                                               "BtnTemper\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               window +
                                               "BtnReplace\n"
                                               "wait 0.5\n"
                                               "expect-shown " +
                                               window +
                                               "LPropObj/Prop1/Dot\n"
                                               "expect-gone " +
                                               window +
                                               "BtnReplace\n"
                                               "click " +
                                               window +
                                               "BtnClose\n"
                                               "wait 0.5\n"
                                               "expect-gone AccessoryTempered\n"
                                               "expect-shown Equipment/Pages/Page5/PropObj/Prop1/Dot\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "accessorytemper");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The type sent with a roll is the position of the chosen cost item counted from 0, so the
    // last of the two items is 1. The confirmations are kept in a list of their own, as they carry
    // a yes or no and come in another message.
    std::vector<std::uint32_t> tempers;
    std::vector<bool> confirms;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x13A) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Accessory_Refine_0x13A>(frame.body);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->heroUid, ItemBook::kDemoRider);
            EXPECT_EQ(request->index, kRing);
            tempers.push_back(request->type);
        }
        if (frame.opcode == 0x13B) {
            const auto request = Core::PB::DecodeAs<Core::PB::C_Accessory_RefineConfirm_0x13B>(frame.body);
            ASSERT_TRUE(request);
            confirms.push_back(request->accept);
        }
    }
    // The demo pack holds both cost items of the ring: the last one is chosen.
    EXPECT_EQ(tempers, std::vector<std::uint32_t>{1});
    // Braces matter in these one-element lists: they give the value of the single element, while
    // parentheses would give a size and leave the element zero or false. Each list also proves
    // that its request was sent exactly once.
    EXPECT_EQ(confirms, std::vector<bool>{true});
    // One slot is refined, so the roll goes to the next one, which is slot 1 when counting from 0.
    EXPECT_NE(run.output.find("AccessoryTemperedView: accessory 16901 shows 1 refine slots, pending slot 1"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The only session here that starts from a hero without accessories. His uid comes from the desk's
// own constant, both for the portrait to click and for the expected request, so the test follows
// if another demo hero is chosen.
TEST(AccessoryPagesRoadTest, AClosedHeroUnlocksHisAccessoriesThroughTheAnimation) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string head = "Equipment/Heads/Head" + std::to_string(AccessoryDesk::kClosedDemoHero);
    // The animation is looked for directly after the click, without a wait that could let it pass,
    // and must be gone 1.5 seconds later. Only then are the accessory slots expected in place of
    // the open button, which shows that the window changed over without being reopened.
    const std::string script = WriteScript("accessoryunlock",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu36\n"
                                           "wait 0.5\n"
                                           "click " +
                                               head +
                                               "\n"
                                               "expect-gone Equipment/Slots/Accessories\n"
                                               "click Equipment/Slots/AccessoriesWaitOpen/BtnOpen\n"
                                               "expect-shown Equipment/AccessoryAnimation\n"
                                               "wait 1.5\n"
                                               "expect-gone Equipment/AccessoryAnimation\n"
                                               "expect-gone Equipment/Slots/AccessoriesWaitOpen\n"
                                               "expect-shown Equipment/Slots/Accessories/Slot6\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "accessoryunlock");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Exactly one activation is expected for the one click on the open button. An undecodable body
    // is skipped, which would leave the list empty and fail the comparison.
    std::vector<std::uint32_t> activated;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x138)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Accessory_Activate_0x138>(frame.body))
                activated.push_back(request->heroUid);
    EXPECT_EQ(activated, std::vector<std::uint32_t>{AccessoryDesk::kClosedDemoHero});
    // The script only sees that the animation is gone; this log line shows that it ran to its end.
    EXPECT_NE(run.output.find("EquipmentView: the unlock animation ended"), std::string::npos) << run.output;
}

} // namespace
} // namespace Vek::DevServer
