// Assisting heroes in play: the demo formation wears seals and its first hero has kind
// 108 assisting him, so the seal pavilion's assisting-hero option opens the succor window.
// The card, the pair selection and the activation window show their hero's figure.
// Its change button opens the pair selection; the locked kind 103 opens its activation,
// which the server answers with the kind's bit and the tokens taken; the kind unlocks, and
// the confirmation pairs kind 108 with the main hero again. Back in the succor window a
// base reforce rises a level for a point, the tier reforce a level for an H point, each
// rise playing the reforce's and the window's effects once, and a confirmed reset gives
// every point back. The titles kept for many H points stay hidden with the demo lord's
// three; a lord who has earned fifty sees them, and their reforce rises for an H point.

#include "proto/C_Seal_ReforceActive_0x523.h"
#include "proto/C_Seal_ReforceSelect_0x522.h"
#include "proto/C_Seal_ReforceUp_0x524.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/SuccorDesk.h"

namespace Vek::DevServer {
namespace {

// Plays two step scripts in the client, each against development peers started for that test, and
// judges the outcome from two sides. The steps check what the windows show and take the pictures.
// After the run the test checks the exit code and the picture files; the first test also checks
// the client's log, the requests the server received and the demo user's book. The main hero and
// the assisting kind come from SuccorDesk, so the expected requests follow the demo data, while
// 103 and the names, sprites and counts in the steps are literals that must be changed together
// with that data.
constexpr std::uint32_t kSuccorMain = SuccorDesk::kDemoMainUid, kSuccorKind = SuccorDesk::kDemoAssisting,
                        kLockedKind = 103;
// Above the 45 H points from which the titles of type 6 and above show.
constexpr std::uint32_t kManyHPoints = 50;

// One client session carries the whole road because later steps stand on earlier ones: the lock
// must go before the table is seen unlocked, the selection must close before the succor window's
// counts are read, and the reset needs raised levels to give back. A step moved or dropped
// therefore changes the numbers that the steps and the book checks after it expect.
TEST(SuccorRoadTest, TheDemoPairsWindowActivatesALockedKindConfirmsThePairAndItsReforcesRiseAndReset) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    // An ASSERT leaves the test at once, so no client is run against peers that did not start, and
    // the message carries the reason Start wrote into the string.
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/succor-reforce.png";
    const std::string choiceShot = kBuild + "/tests/e2e/items/succor-choice.png";
    const std::string activationShot = kBuild + "/tests/e2e/items/succor-activation.png";
    // Pictures left by an earlier run would satisfy the size checks at the end even if this run
    // took none, so they are removed first. Removing a file that is not there is no error, which
    // makes a first run work too.
    for (const std::string& file : {shot, choiceShot, activationShot}) std::filesystem::remove(file);
    const std::string table = "SuccorSealect/HeroList/Table/Hero";
    // Rows of the table are named by kind: 103 gives SuccorSealect/HeroList/Table/Hero103 and 108
    // gives the same path ending in Hero108. The steps append a child to it, as in Hero103/Lock.
    const std::string locked = table + std::to_string(kLockedKind),
                      kind = table + std::to_string(kSuccorKind);
    // Each step must end in a newline, or it runs into the next one. The waits after a click on an
    // Ok, Sure or Buy button leave time for the server's answer before its effect is checked. The
    // row of 108 is clicked after the activation of 103, so that the confirmation sends 108. The
    // counts read as left over total: points go 12/12, 11/12 after the base rise and 12/12 after
    // the reset; H points go 3/3, 2/3 and 3/3. The sprite number is not always the kind: 108 shows
    // hero_106, 103 shows hero_103.
    const std::string script = WriteScript("succor",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/224\n"
                                           "wait 1\n"
                                           "expect-shown SuccorView\n"
                                           "expect-shown SuccorView/Tween\n"
                                           "expect-text SuccorView/Card/Name [10afea]Hana[-]\n"
                                           "expect-sprite SuccorView/Card/Avatar hero_106_stand_0\n"
                                           "click SuccorView/BtnChange\n"
                                           "wait 1\n"
                                           "expect-shown " +
                                               locked +
                                               "/Lock\n"
                                               "expect-text " +
                                               locked +
                                               "/Name [806949]Tor[-]\n"
                                               "click " +
                                               locked +
                                               "\n"
                                               "wait 1\n"
                                               "expect-text SuccorOp/Cost 2\n"
                                               "expect-text SuccorOp/Name [806949]Tor[-]\n"
                                               "screenshot " +
                                               activationShot +
                                               "\n"
                                               "expect-sprite SuccorOp/Avatar hero_103_stand_0\n"
                                               "click SuccorOp/BtnOk\n"
                                               "wait 1.5\n"
                                               "expect-gone SuccorOp\n"
                                               "expect-gone " +
                                               locked +
                                               "/Lock\n"
                                               "click " +
                                               kind +
                                               "\n"
                                               "expect-shown " +
                                               kind +
                                               "/Selected\n"
                                               "expect-sprite SuccorSealect/Avatar hero_106_stand_0\n"
                                               "screenshot " +
                                               choiceShot +
                                               "\n"
                                               "click SuccorSealect/BtnSure\n"
                                               "wait 1.5\n"
                                               "expect-gone SuccorSealect\n"
                                               "expect-shown SuccorView\n"
                                               "expect-text SuccorView/Points 12/12\n"
                                               "expect-text SuccorView/HGroup/Label 3/3\n"
                                               "expect-gone SuccorView/Titles/Title6\n"
                                               "click SuccorView/BaseIcons/Icon0\n"
                                               "wait 1\n"
                                               "expect-shown ReforceOpt/BtnBuy\n"
                                               "click ReforceOpt/BtnBuy\n"
                                               "wait 1.5\n"
                                               "expect-text ReforceOpt/Cost 2\n"
                                               "expect-gone ReforceOpt/Particle\n"
                                               "click ReforceOpt/BtnClose\n"
                                               "wait 0.5\n"
                                               "expect-text SuccorView/BaseIcons/Icon0/Level 1/3\n"
                                               "expect-text SuccorView/Points 11/12\n"
                                               "click SuccorView/Titles/Title4/Icons/IconH0\n"
                                               "wait 1\n"
                                               "click ReforceOpt/BtnBuy\n"
                                               "wait 1.5\n"
                                               "click ReforceOpt/BtnClose\n"
                                               "wait 0.5\n"
                                               "expect-text SuccorView/HGroup/Label 2/3\n"
                                               "expect-text SuccorView/Titles/Title4/Icons/IconH0/Level 1/3\n"
                                               "expect-gone SuccorView/Effect\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click SuccorView/BtnReset\n"
                                               "wait 0.5\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "wait 1.5\n"
                                               "expect-text SuccorView/Points 12/12\n"
                                               "expect-text SuccorView/BaseIcons/Icon0/Level 0/3\n"
                                               "expect-text SuccorView/HGroup/Label 3/3\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "succor");
    // This stops the test on a failed run and prints the client's output. Going on would only bury
    // the cause, since the checks below depend on requests and pictures that the run may not have
    // reached.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> activations, ups;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    // Requests are gathered per opcode in the order they arrived; frames with other opcodes are
    // passed over. A body that does not decode adds nothing, so it shows up below as a missing
    // entry.
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x523)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_ReforceActive_0x523>(frame.body))
                activations.push_back(request->reforceId);
        if (frame.opcode == 0x522)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_ReforceSelect_0x522>(frame.body))
                pairs.emplace_back(request->uid, request->reforceId);
        if (frame.opcode == 0x524)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_ReforceUp_0x524>(frame.body))
                ups.push_back(request->powerId);
    }
    EXPECT_EQ(run.output.find("SealViews: no clip"), std::string::npos) << "the effects played";
    // The three lists are compared whole, so a request sent twice fails just as a missing one
    // does.
    EXPECT_EQ(activations, std::vector<std::uint32_t>{kLockedKind});
    EXPECT_EQ(pairs, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kSuccorMain, kSuccorKind}}));
    // Order counts here: power 1 is the base icon's rise and 41 the rise under Title4, as the
    // steps click them. The one click on each buy button must give exactly one request.
    EXPECT_EQ(ups, (std::vector<std::uint32_t>{1, 41}));
    // The book is read after the client has ended, so it holds the result of the activation, both
    // rises and the reset together.
    const Book book = peers.game.Items().Of("demo");
    // The lookup throws when the key is absent, so the check also needs the spent stack to stay in
    // the book with a count of 0 and not be erased.
    EXPECT_EQ(book.stacks.at(SuccorDesk::kActivationItem), 0) << "the two tokens paid the activation";
    // The demo lord starts with 1288 gold and the reset's price is the only difference allowed:
    // the activation is paid in tokens and the rises in points, so gold taken by either would show
    // here.
    EXPECT_EQ(book.currencies.at(ItemBook::kGold), 1288 - SuccorDesk::kResetGold);
    EXPECT_NE(run.output.find("SuccorPropPanel: assisting hero 108"), std::string::npos) << run.output;
    // Asking the size of a missing file throws, so a picture that was never written fails the test
    // as surely as an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(choiceShot), 0u);
    EXPECT_GT(std::filesystem::file_size(activationShot), 0u);
}

// Has its own peers, so the points spent and the gold paid in the other test do not reach it, and
// the two can run in either order.
TEST(SuccorRoadTest, ALordWithManyHPointsSeesTheTitlesKeptForThemAndRaisesTheirReforce) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The points are set on the running server before the client starts, so the window already
    // shows 50/50 when it first opens. That text is written out in the steps and must follow
    // kManyHPoints.
    peers.game.Succor().SetEarnedHPoints(RoleBook::kDemoUser, kManyHPoints);
    const std::string shot = kBuild + "/tests/e2e/items/succor-many-h.png";
    std::filesystem::remove(shot);
    const std::string icon = "SuccorView/Titles/Title6/Table/Icon61";
    // Title4 is checked beside Title6 to show that the extra titles join the usual ones and do not
    // replace them. One rise takes the icon from 0/2 to 1/2 and the H points from 50/50 to 49/50:
    // the left number is what remains, the right what was earned. The layout check comes last,
    // with the added title on show.
    const std::string script = WriteScript("succor-many-h",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/224\n"
                                           "wait 1\n"
                                           "expect-text SuccorView/HGroup/Label 50/50\n"
                                           "expect-shown SuccorView/Titles/Title4\n"
                                           "expect-text SuccorView/Titles/Title6/Name Wisdom\n"
                                           "expect-text " +
                                               icon +
                                               "/Level 0/2\n"
                                               "tap " +
                                               icon +
                                               "\n"
                                               "wait 1\n"
                                               "expect-text ReforceOpt/Name Zenith\n"
                                               "click ReforceOpt/BtnBuy\n"
                                               "wait 1.5\n"
                                               "click ReforceOpt/BtnClose\n"
                                               "wait 0.5\n"
                                               "expect-text " +
                                               icon +
                                               "/Level 1/2\n"
                                               "expect-text SuccorView/HGroup/Label 49/50\n"
                                               "expect-layout SuccorView\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "succor-many-h");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
