// The horse screen's growth windows in play, on a demo rider whose red horse has five
// stars: the awaken button opens the awakening window (the awakened form, made from its
// id alone, shows all five stars of its colour), the five-star orange horse of the
// pack is picked as material, and the server awakens the red horse into its awakened form,
// spending the horse and the horse feed; the new-horse window presents it, and the window
// stays on the awakened form with the six-hole form it awakens into next. The refine
// button opens the refine window, whose cost picker closes by its own close button and
// opens again, the four-star orange horse of the pack is picked as the cost, and the
// server rolls a candidate the window offers to keep; keeping it gives the
// red horse the candidate's attributes. From the home city, the lineage window (whose
// target picker too closes by its own close button) passes an awakened horse's growth to
// a five-star horse of the pack for the horse essence its two holes ask.

#include "DemoHorseItems.h"
#include "proto/C_Horse_Inherit_0x508.h"
#include "proto/C_Horse_Merge_0x506.h"
#include "proto/C_Horse_Refine_0x504.h"
#include "proto/C_Horse_Refinesave_0x505.h"
#include "proto/C_Horse_Wake_0x507.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

// Six attribute keys (HP and attack, three times): five stars; five keys: four.
constexpr std::uint32_t kFiveStarWords[] = {0x02010201u, 0x0201u}, kFourStarWords[] = {0x02010201u, 0x01u};
// The tests use these numbers both to fill the book and to check it afterwards. The awakened form
// differs from the plain red horse by id. kRefineMaterial is also what the gold awakening spends:
// that test stocks thirty of it and expects none left.
constexpr std::uint32_t kAwakenedRedHare = 4003, kHorseFeed = 505, kRefineMaterial = 327;
// These uids are keys of `book.separate`, written with `operator[]`, so a number already in use
// there would silently replace that horse. Keep them apart from the demo book's own uids and from
// the other ranges in these tests.
constexpr std::uint32_t kGrowthPackHorse = 90900, kAwakenedPackHorse = 90901;
// The gold awakening's horses: the six-hole red horses, the gold form, and the two
// plain steeds of kinds 1 and 2 the slots ask.
constexpr std::uint32_t kSixHoles = 4004, kGold = 4005, kBlackSteed = 4006, kWhiteSteed = 4007;
// Each is the first uid of a run: the six-hole horses take 90920 to 90923 and the steeds 90930 to
// 90934. The merge test starts its own run at 90940, so the ranges never overlap.
constexpr std::uint32_t kFirstSixHoles = 90920, kFirstSteed = 90930;

// The demo book with the rider's red horse at five stars and no second skill, another red
// horse of `packWords` in the pack (and with `awakened` an awakened five-star one), and
// the horse feed and refine material the rows take.
void PrepareGrowth(DevPeers& peers, const std::uint32_t (&packWords)[2], bool awakened = false) {
    // The two words are copied into the capture, so the callback holds its own values and does not
    // lean on the caller's array.
    peers.game.Items().PrepareBook("demo", [low = packWords[0], high = packWords[1], awakened](Book& book) {
        // Only the attributes of the ridden horse change; its id and its place with the rider stay
        // as the demo book has them. `at` throws if that horse is missing, whereas `operator[]`
        // would quietly create an empty one.
        book.separate.at(kRiddenHorse).attr = {kFiveStarWords[0], kFiveStarWords[1]};
        // No position is given here, so the horse is not assigned to a rider and the pickers can
        // offer it from the pack. Its star count follows from the words passed in: six keys give
        // five stars, five keys give four.
        book.separate[kGrowthPackHorse] = {.id = ItemBook::kRedHare, .attr = {low, high}};
        // Only the lineage test asks for this horse, which it uses as the source of the growth. In
        // the other tests it would be one more entry in the pickers and could shift the icon
        // numbers their scripts click.
        if (awakened)
            book.separate[kAwakenedPackHorse] = {.id = kAwakenedRedHare,
                                                 .attr = {kFiveStarWords[0], kFiveStarWords[1]}};
        // Five is exactly what one awakening of the red horse takes, as the awakening test expects
        // a stack of 0 afterwards. With a larger number here that check would have to change too.
        book.stacks[kHorseFeed] = 5;
        // Twenty leaves room to spare: the lineage test sees a price of 10 in the log. The refine
        // test relies on this stack as well but does not check what remains of it.
        book.stacks[kRefineMaterial] = 20;
    });
}

// A missing id counts as 0, so a check that a material is used up passes whether the server erases
// the entry or leaves it at zero. The book is const here, which rules out `operator[]`.
std::int64_t Stack(const Book& book, std::uint32_t id) {
    const auto found = book.stacks.find(id);
    return found == book.stacks.end() ? 0 : found->second;
}

// Collects the client's requests of one kind, in the order the game server lists its received
// frames. The caller must pair the opcode with the right message type, for nothing here checks
// that the two belong together.
template <class Request>
std::vector<Request> Requests(DevPeers& peers, int opcode) {
    // A frame that does not decode as Request is skipped without a word, so it shows up only as a
    // count that is too low. That is why the tests assert the size before they read an element.
    std::vector<Request> requests;
    // The list belongs to the peers and not to one client run. When a test runs the client twice
    // against the same peers, requests of both sessions are returned together.
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == opcode)
            if (auto request = Core::PB::DecodeAs<Request>(frame.body))
                requests.push_back(std::move(*request));
    return requests;
}

// The shared opening of the scripts that start on the horse screen. It ends with the demo rider's
// head clicked, so the lines appended to it act on the horse he rides. Its first line must stay
// the `wait-state` line, because the test with two sessions cuts off exactly that line.
const std::string kOpenRider =
    "wait-state 17\n"
    "wait 0.5\n"
    "click Menu71\n"
    "wait 0.5\n"
    "click HorseView/Heads/grid/Head" +
    std::to_string(ItemBook::kDemoRider) + "\n";

// Runs one awakening from the button to the server's book. The script checks what the windows
// show, the recorded request shows what the client asked for, the book shows what the server did
// with it, and the log covers what neither of them tells.
TEST(HorseGrowthRoadTest, TheAwakeningWindowAwakensTheRiddenHorseWithAPackHorse) {
    // Each test makes its own peers, so the horses, stacks and received frames of one test do not
    // reach another.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The book is filled before the client starts, so the horses are already there when the
    // rider's screens are opened. The pack horse gets five stars here, unlike in the refine tests,
    // where the cost horse has four.
    PrepareGrowth(peers, kFiveStarWords);
    const std::string shot = kBuild + "/tests/e2e/horses/horseawake.png";
    const std::string tipShot = kBuild + "/tests/e2e/horses/horseawake-tip.png";
    const std::string pickShot = kBuild + "/tests/e2e/horses/horseawake-picked.png";
    // Pictures from an earlier run are deleted first; otherwise the size checks at the end could
    // pass on old files. Removing a file that does not exist is no error.
    for (const std::string& file : {shot, tipShot, pickShot}) std::filesystem::remove(file);
    // Star and property numbers count from 0, so Star4 is the fifth star. The checks come in pairs
    // around each action: `Left/DisLabel` is shown once the material is picked and gone after the
    // awakening, when the window has moved on to the next form. The wait of 3.5 seconds leaves
    // time for the answer and for the new-horse window to appear.
    const std::string script = WriteScript(
        "horseawake", kOpenRider +
                          "expect-shown HorseView/BtnAwake\n"
                          "expect-gone HorseView/BtnGoldAwake\n"
                          "click HorseView/BtnAwake\n"
                          "wait 0.5\n"
                          "expect-text HorseAwakeView/HorseMaterial/Count 1\n"
                          "expect-shown HorseAwakeView/Left/Body/Horse_RedHare\n"
                          "expect-shown HorseAwakeView/Right/Body/Horse_RedHare\n"
                          "expect-shown HorseAwakeView/Right/Stars/Star4\n"
                          "click HorseAwakeView/BtnSelect\n"
                          "wait 0.5\n"
                          "click HorseSelectView/Grid/Items/IconContain/Icon0\n"
                          "click HorseSelectView/BtnSelect\n"
                          "wait 0.3\n"
                          "expect-gone HorseAwakeView/Default\n"
                          "expect-shown HorseAwakeView/SelectedFrame/SelectedHorse\n"
                          "expect-shown HorseAwakeView/Right/Props/prop_1\n"
                          "expect-shown HorseAwakeView/Left/DisLabel\n"
                          "screenshot " +
                          pickShot +
                          "\n"
                          "click HorseAwakeView/BtnAwake\n"
                          "wait 3.5\n"
                          "expect-shown NewHorse/Btn\n"
                          "screenshot " +
                          shot +
                          "\n"
                          "click NewHorse/Btn\n"
                          "wait 0.5\n"
                          "expect-gone HorseAwakeView/Right/Default\n"
                          "expect-text HorseAwakeView/Right/Holes Holes: 6\n"
                          "expect-shown HorseAwakeView/Right/Props/prop_1\n"
                          "expect-shown HorseAwakeView/Left/Props/prop_0\n"
                          "expect-gone HorseAwakeView/Left/DisLabel\n"
                          "click HorseAwakeView/BtnTips\n"
                          "wait 0.3\n"
                          "expect-text HorseAwakeView/Tips/Label 0/5\n"
                          "expect-text HorseAwakeView/Tips/Dis Horses awakened to level 4 or above\n"
                          "screenshot " +
                          tipShot + "\n");
    // The state given here is the one the script waits for in its first line.
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horseawake");
    // This is an assertion that ends the test, because a script that broke off may never have sent
    // the request read below. The client's output is printed with the failure.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The size is asserted before element 0 is read. Exactly one request also means that neither
    // the picking nor closing the new-horse window sent a second awakening.
    const auto awakenings = Requests<Core::PB::C_Horse_Wake_0x507>(peers, 0x507);
    ASSERT_EQ(awakenings.size(), 1u);
    EXPECT_EQ(awakenings[0].uid, kRiddenHorse);
    // The script picks by place, Icon0, and not by uid. This check ties the place to the horse:
    // the first icon has to be the one PrepareGrowth added, even if the pack holds other red
    // horses.
    EXPECT_EQ(awakenings[0].uids, std::vector<std::uint32_t>{kGrowthPackHorse});
    const Book book = peers.game.Items().Of("demo");
    // The awakening changes the id under the same uid: the ridden horse is still found by
    // kRiddenHorse but is now 4003. Had the server made a new entry instead, `at` would throw or
    // the id would be unchanged.
    EXPECT_EQ(book.separate.at(kRiddenHorse).id, kAwakenedRedHare);
    EXPECT_FALSE(book.separate.contains(kGrowthPackHorse));
    EXPECT_EQ(Stack(book, kHorseFeed), 0);
    EXPECT_NE(run.output.find("NewHorseItemView: horse " + std::to_string(kRiddenHorse)), std::string::npos)
        << run.output;
    // The 4003 in the text is kAwakenedRedHare written out, so the two must be changed together.
    EXPECT_NE(run.output.find("HorseAwakeView: awakened into 4003"), std::string::npos) << run.output;
    // The same numbers as the `0/5` the script reads in the tips, checked here in the client's own
    // log. The horse just awakened does not count, since the total is still 0 after it.
    EXPECT_NE(run.output.find("HorseAwakeView: 0 of 5 horses towards the next form"), std::string::npos)
        << "the pack's and the riders' horses counted against the goal of a six-hole form" << run.output;
    // `file_size` throws for a missing file, so this catches a screenshot that was never written
    // as well as an empty one.
    for (const std::string& file : {shot, tipShot, pickShot})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

// Follows a refine through its two requests: the first spends the cost horse and brings back a
// candidate, the second says whether to keep it. The ridden horse's attributes are compared only
// after the second.
TEST(HorseGrowthRoadTest, TheRefineWindowRollsACandidateAndKeepsIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The cost horse has four stars and the ridden horse five. The difference matters for the
    // request's type below, which would otherwise not tell whose stars were sent.
    PrepareGrowth(peers, kFourStarWords);
    const std::string shot = kBuild + "/tests/e2e/horses/horserefine.png";
    const std::string pickShot = kBuild + "/tests/e2e/horses/horserefine-picked.png";
    const std::string pickerShot = kBuild + "/tests/e2e/horses/horserefine-costpicker.png";
    for (const std::string& file : {shot, pickShot, pickerShot}) std::filesystem::remove(file);
    // The picker is closed and opened once before it is used, so that closing it without a choice
    // is shown to leave the refine window working. After the roll the keep button must be shown
    // and the locker gone, since the next click needs the window to accept input again. The wait
    // of 3.2 seconds covers the roll.
    const std::string script =
        WriteScript("horserefine", kOpenRider +
                                       "expect-shown HorseView/BtnConcise\n"
                                       "click HorseView/BtnConcise\n"
                                       "wait 0.5\n"
                                       "expect-gone HorseConcise/Tips\n"
                                       "click HorseConcise/BtnSelect\n"
                                       "wait 0.5\n"
                                       "click HorsePacketSelectView/BtnClose\n"
                                       "expect-gone HorsePacketSelectView\n"
                                       "wait 0.5\n"
                                       "click HorseConcise/BtnSelect\n"
                                       "wait 0.5\n"
                                       "expect-shown HorsePacketSelectView/AttrPanel/Drag/Props/Line4\n"
                                       "screenshot " +
                                       pickerShot +
                                       "\n"
                                       "click HorsePacketSelectView/Grid/Items/IconContain/Icon0\n"
                                       "click HorsePacketSelectView/BtnRide\n"
                                       "wait 0.3\n"
                                       "expect-gone HorseConcise/CostSlot/Guide\n"
                                       "expect-shown HorseConcise/CostSlot/Horse\n"
                                       "expect-shown HorseConcise/Body/Armed/Info/Stars/Star4\n"
                                       "expect-shown HorseConcise/Body/Armed/Info/Avatar/Horse_RedHare\n"
                                       "expect-shown HorseConcise/Body/Concised/Default\n"
                                       "screenshot " +
                                       pickShot +
                                       "\n"
                                       "click HorseConcise/BtnConcise\n"
                                       "wait 3.2\n"
                                       "expect-shown HorseConcise/Confirm/BtnKeep\n"
                                       "expect-gone HorseConcise/Locker\n"
                                       "expect-gone HorseConcise/Body/Concised/Default\n"
                                       "expect-shown HorseConcise/Body/Concised/Info/Avatar/Horse_RedHare\n"
                                       "expect-shown HorseConcise/Body/Concised/Info/Stars/Star4\n"
                                       "screenshot " +
                                       shot +
                                       "\n"
                                       "click HorseConcise/Confirm/BtnKeep\n"
                                       "wait 1\n"
                                       "expect-shown NewHorse\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horserefine");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // One refine is expected although the picker was opened twice: opening and closing it must
    // send nothing.
    const auto refines = Requests<Core::PB::C_Horse_Refine_0x504>(peers, 0x504);
    ASSERT_EQ(refines.size(), 1u);
    EXPECT_EQ(refines[0].uid, kRiddenHorse);
    // Confirms that Icon0 of the picker was the added pack horse, and that it went into the
    // request as the only cost.
    EXPECT_EQ(refines[0].costUids, std::vector<std::uint32_t>{kGrowthPackHorse});
    EXPECT_EQ(refines[0].type, 5u) << "the armed horse's stars";
    // The answer to the candidate travels in its own request. Type 0 means keep; the next test
    // discards and expects type 1.
    const auto saves = Requests<Core::PB::C_Horse_Refinesave_0x505>(peers, 0x505);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].type, 0u) << "kept";
    // Each key byte is one higher than what PrepareGrowth stored: 0x02010201 becomes 0x03020302
    // and 0x0201 becomes 0x0302. All six keys are present, so the candidate was made from the
    // ridden horse; the cost horse has only five.
    const Book book = peers.game.Items().Of("demo");
    EXPECT_FALSE(book.separate.contains(kGrowthPackHorse));
    // The demo server's candidate: each key one row further.
    EXPECT_EQ(book.separate.at(kRiddenHorse).attr, (std::vector<std::uint32_t>{0x03020302u, 0x0302u}));
    EXPECT_NE(run.output.find("HorseConciseView: the candidate Red Hare shows itself"), std::string::npos)
        << run.output;
    for (const std::string& file : {shot, pickShot, pickerShot})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

// The farm screen, opened and closed: its start asks for the farm report.
const std::string kVisitFarm =
    "wait-state 17\n"
    "wait 1\n"
    "click ImperialCity/Map/StructureContainer/8/Image\n"
    "click ImperialCity/OptionView/Cells/70\n"
    "wait 1\n"
    "click HorseIdentify/BtnClose\n"
    "wait 0.5\n";

// A candidate left unanswered at the end of a session is offered again at the next one: the
// farm report carries it, and the horse screen then reopens the refine window with it, no
// cost horse picked and none to pick, only keep and discard; a discard returns the window
// to refining.
TEST(HorseGrowthRoadTest, ACandidateLeftAtTheEndOfASessionIsOfferedAgain) {
    // These peers stay up for both client runs. The candidate lives on the server's side between
    // the sessions, so new peers for the second run would have nothing to offer.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    PrepareGrowth(peers, kFourStarWords);
    const std::string shot = kBuild + "/tests/e2e/horses/horserefine-pending.png";
    std::filesystem::remove(shot);
    // The first session ends as soon as the keep button is shown. Clicking keep or discard here
    // would answer the candidate and leave nothing pending for the second session.
    const std::string rolled =
        WriteScript("horserefine-roll", kOpenRider +
                                            "expect-shown HorseView/BtnConcise\n"
                                            "click HorseView/BtnConcise\n"
                                            "wait 0.5\n"
                                            "click HorseConcise/BtnSelect\n"
                                            "wait 0.5\n"
                                            "click HorsePacketSelectView/Grid/Items/IconContain/Icon0\n"
                                            "click HorsePacketSelectView/BtnRide\n"
                                            "wait 0.3\n"
                                            "click HorseConcise/BtnConcise\n"
                                            "wait 3.2\n"
                                            "expect-shown HorseConcise/Confirm/BtnKeep\n");
    const ClientRun first = RunClient(
        peers, "--user demo --script " + rolled + " --until-state 17 --log-level info", "horserefine-roll");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The farm visit comes first because its report brings the candidate to the client. kVisitFarm
    // already begins with `wait-state 17`, so that line is cut from kOpenRider: its line break is
    // at index 13 and the rest is taken from 14. No button opens the refine window in this script;
    // it must come up by itself once the rider is clicked.
    const std::string offered =
        WriteScript("horserefine-pending", kVisitFarm + kOpenRider.substr(kOpenRider.find('\n') + 1) +
                                               "wait 0.5\n"
                                               "expect-shown HorseConcise/Confirm/BtnKeep\n"
                                               "expect-gone HorseConcise/BtnClose\n"
                                               "expect-gone HorseConcise/CostSlot/Guide\n"
                                               "expect-gone HorseConcise/CostSlot/Horse\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HorseConcise/Confirm/BtnDiscard\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseConcise/CostSlot/Guide\n"
                                               "expect-shown HorseConcise/BtnConcise\n");
    // A second client start with the same user against the same peers. What the client held in
    // memory is gone, so whatever it offers now came from the server.
    const ClientRun second =
        RunClient(peers, "--user demo --script " + offered + " --until-state 17 --log-level info",
                  "horserefine-pending");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The requests of both sessions are counted together. A total of one therefore also shows that
    // the first session ended without sending an answer of its own.
    const auto saves = Requests<Core::PB::C_Horse_Refinesave_0x505>(peers, 0x505);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].type, 1u) << "discarded";
    EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

// Moves the growth of one pack horse to another; the ridden horse takes no part. The outcome is
// read from the request and the client's log, not from the book.
TEST(HorseGrowthRoadTest, TheLineageWindowPassesTheAwakenedHorsesGrowthForItsMaterial) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The `true` adds the awakened five-star horse, which serves as the source. The plain
    // five-star horse is the target.
    PrepareGrowth(peers, kFiveStarWords, true);
    const std::string shot = kBuild + "/tests/e2e/horses/horselineage.png";
    std::filesystem::remove(shot);
    // Left opens the source picker and Right the target picker, and the material is checked as
    // soon as the source is chosen. The lineage button only raises a question, so the OK click is
    // needed before the animation can start. `prop_5` is the sixth property counting from 0, as
    // many as a five-star horse has keys.
    const std::string script = WriteScript("horselineage",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/701\n"
                                           "wait 1\n"
                                           "expect-gone HorseLineageView/Badge\n"
                                           "click HorseLineageView/Left\n"
                                           "wait 0.5\n"
                                           "click HLSourceView/Grid/Items/IconContain/Icon0\n"
                                           "click HLSourceView/BtnSelect\n"
                                           "wait 0.3\n"
                                           "expect-shown HorseLineageView/Material\n"
                                           "click HorseLineageView/Right\n"
                                           "wait 0.5\n"
                                           "click HLTargetView/BtnClose\n"
                                           "expect-gone HLTargetView\n"
                                           "wait 0.5\n"
                                           "click HorseLineageView/Right\n"
                                           "wait 0.5\n"
                                           "click HLTargetView/Grid/Items/IconContain/Icon1\n"
                                           "click HLTargetView/BtnRide\n"
                                           "wait 0.3\n"
                                           "click HorseLineageView/BtnLineage\n"
                                           "wait 0.5\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "wait 2.5\n"
                                           "expect-shown HorseLineageView/Animation\n"
                                           "expect-shown HorseLineageView/Animation/PropBg\n"
                                           "expect-shown HorseLineageView/Animation/PropBg/PropGrid/prop_5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horselineage");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The two uids prove which horses the icons stood for: Icon0 of the source picker is the
    // awakened horse, and Icon1 of the target picker is the plain one. A change in the pack's
    // contents or sorting shows up here.
    const auto lineages = Requests<Core::PB::C_Horse_Inherit_0x508>(peers, 0x508);
    ASSERT_EQ(lineages.size(), 1u);
    EXPECT_EQ(lineages[0].uidFrom, kAwakenedPackHorse);
    EXPECT_EQ(lineages[0].uidTo, kGrowthPackHorse);
    EXPECT_NE(run.output.find("HorseLineageView: material 10"), std::string::npos)
        << "two holes ask the second entry of constant 1294" << run.output;
    // The log names the target by its old uid, so the horse that receives the growth keeps its
    // entry.
    EXPECT_NE(run.output.find("HorseLineageView: horse " + std::to_string(kGrowthPackHorse) + " became"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The merge window from the stud farm previews the horse its mode makes: the five-star
// mode's red horse, and after the switch the four-star mode's dun mare.
TEST(HorseGrowthRoadTest, TheMergeWindowPreviewsTheHorseOfItsMode) {
    // No horses are prepared, since the preview depends on the chosen mode and not on what the
    // pack holds.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsemerge.png";
    std::filesystem::remove(shot);
    // Each mode is checked from both sides: the marks of the chosen one are shown and those of the
    // other are gone. A mode that lights up without the other going dark would fail.
    const std::string script = WriteScript("horsemerge",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/460\n"
                                           "wait 1\n"
                                           "expect-shown HorseMergeView/HorseBody/Horse_RedHare\n"
                                           "expect-shown HorseMergeView/Mode/Five/Star\n"
                                           "expect-gone HorseMergeView/Mode/Four/Up\n"
                                           "click HorseMergeView/Mode/Four\n"
                                           "wait 0.5\n"
                                           "expect-shown HorseMergeView/HorseBody/Horse_DunMare\n"
                                           "expect-shown HorseMergeView/Mode/Four/Up\n"
                                           "expect-gone HorseMergeView/Mode/Five/Star\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsemerge");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // `find` returns the first occurrence, so the two positions tell which model was shown first.
    // Both are checked against `npos` on their own, because `npos` is the largest value: with the
    // second line missing, the comparison `five < four` would still hold.
    const std::size_t five = run.output.find("horse model Horse_RedHare shown");
    const std::size_t four = run.output.find("horse model Horse_DunMare shown");
    EXPECT_NE(five, std::string::npos) << run.output;
    EXPECT_NE(four, std::string::npos) << run.output;
    EXPECT_LT(five, four);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Four four-star orange horses in the pack make a five-star merge: the player picks all four
// in the selection window, merges them, meets the server's new horse in the new-horse window
// and comes back to an empty choice.
TEST(HorseGrowthRoadTest, TheMergeWindowMergesFourChosenHorsesIntoTheNewHorse) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // Three horses are added and four are picked; the fourth is the four-star one the demo pack
    // already has. Being `constexpr`, both numbers can be read in the lambda below without a
    // capture.
    constexpr std::uint32_t kFirstMergeHorse = 90940, kMoreFourStarHorses = 3;
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        for (std::uint32_t i = 0; i < kMoreFourStarHorses; ++i)
            book.separate[kFirstMergeHorse + i] = {.id = ItemBook::kRedHare,
                                                   .attr = {kFourStarWords[0], kFourStarWords[1]}};
    });
    const std::string pickShot = kBuild + "/tests/e2e/horses/horsemerge-picked.png";
    const std::string shot = kBuild + "/tests/e2e/horses/horsemerge-new.png";
    for (const std::string& file : {pickShot, shot}) std::filesystem::remove(file);
    std::string pick;
    // Builds four click lines, Icon0 to Icon3. With exactly four matching horses the order of the
    // list does not matter, as the checks on the request do not depend on it.
    for (int i = 0; i < 4; ++i)
        pick += "click HorseSelectView/Grid/Items/IconContain/Icon" + std::to_string(i) + "\n";
    // The selection is first confirmed with nothing chosen: the alert must appear and the
    // selection window must still be there after OK. Only then are the four horses clicked and
    // confirmed. After the merge the slot must be back to its default look, so that the spent
    // horses are not offered as chosen any more.
    const std::string script = WriteScript("horsemergedone",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/460\n"
                                           "wait 1\n"
                                           "click HorseMergeView/Slot\n"
                                           "wait 0.5\n"
                                           "click HorseSelectView/BtnSelect\n"
                                           "wait 0.3\n"
                                           "expect-text AlertWithButtonView/Label Choose all the horses "
                                           "first.\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "expect-gone AlertWithButtonView/Buttons/OkButton\n"
                                           "expect-shown HorseSelectView/BtnSelect\n" +
                                               pick +
                                               "expect-text HorseSelectView/SelectLabel 4/4\n"
                                               "click HorseSelectView/BtnSelect\n"
                                               "wait 0.5\n"
                                               "expect-gone HorseSelectView/BtnSelect\n"
                                               "expect-gone HorseMergeView/Slot/Default\n"
                                               "expect-shown HorseMergeView/Slot/HorseImage\n"
                                               "expect-shown HorseMergeView/HorseBody/Horse_RedHare\n"
                                               "screenshot " +
                                               pickShot +
                                               "\n"
                                               "click HorseMergeView/BtnMerge\n"
                                               "wait 2\n"
                                               "expect-shown NewHorse/Btn\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click NewHorse/Btn\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseMergeView/Slot/Default\n"
                                               "expect-gone HorseMergeView/Slot/HorseImage\n"
                                               "expect-gone HorseMergeView/IdentifySuccess\n"
                                               "expect-shown HorseMergeView/FiveStar\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsemergedone");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto merges = Requests<Core::PB::C_Horse_Merge_0x506>(peers, 0x506);
    ASSERT_EQ(merges.size(), 1u) << "the first confirmation with no horse chosen sends nothing";
    // The script never touches the mode switch, so this is the type of the mode the window opens
    // in, the five-star one.
    EXPECT_EQ(merges[0].type, 1u);
    ASSERT_EQ(merges[0].uids.size(), 4u);
    // Only the three added horses are looked up by uid, and in any order. The fourth belongs to
    // the demo pack, so it is covered by the count of four and by the check that every sent uid
    // has left the book.
    for (std::uint32_t i = 0; i < kMoreFourStarHorses; ++i)
        EXPECT_NE(std::find(merges[0].uids.begin(), merges[0].uids.end(), kFirstMergeHorse + i),
                  merges[0].uids.end());
    const Book book = peers.game.Items().Of("demo");
    for (const std::uint32_t uid : merges[0].uids) EXPECT_FALSE(book.separate.contains(uid)) << uid;
    // The merged horse's uid is not known to the test, so its stars are read from the client's
    // log.
    EXPECT_NE(run.output.find("with 5 stars"), std::string::npos) << run.output;
    for (const std::string& file : {pickShot, shot}) EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// Gold awakening at lord level 230: the rider's six-hole red horse and four more like it
// make the five gold candidates; its row asks a horse of kinds 1, 2, 1, 2, 1, which the
// black and white steeds of the pack fill one slot at a time (an empty slot names its kind
// by the sample horse of that kind), and thirty horse essences.
// The server turns the rider's horse into the gold form and takes the five steeds; the
// slots fly to the horse and the new-horse window presents it.
TEST(HorseGrowthRoadTest, TheGoldAwakeningFillsEachKindsSlotAndAwakensTheSixHoleHorse) {
    // The steeds' uids in the slots' order: black, white, black, white, black; the
    // picker lists the newest first.
    const std::vector<std::uint32_t> slotHorses{kFirstSteed + 2, kFirstSteed + 4, kFirstSteed + 1,
                                                kFirstSteed + 3, kFirstSteed};
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The role is found, given the new level and put back under the same user before the client
    // starts, so the rider enters the game at level 230.
    auto lord = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(lord);
    lord->level = 230;
    peers.game.Roles().Put(RoleBook::kDemoUser, *lord);
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        // The demo pack's red horses would be candidates of the kind-1 slots too.
        std::erase_if(book.separate, [](const auto& held) {
            // Position 0 means the horse stands in the pack. The test on it spares the ridden
            // horse, which has to survive because the `at` below throws if it is gone.
            return held.second.id == ItemBook::kRedHare && held.second.position == 0;
        });
        const std::vector<std::uint32_t> five{kFiveStarWords[0], kFiveStarWords[1]};
        // The whole entry is replaced here, not just the attributes as in PrepareGrowth, so the
        // position must be given again. Without it the horse would no longer be the rider's, and
        // his screen would not show it.
        book.separate.at(kRiddenHorse) = {.id = kSixHoles, .attr = five, .position = ItemBook::kDemoRider};
        for (std::uint32_t i = 0; i < 4; ++i)
            book.separate[kFirstSixHoles + i] = {.id = kSixHoles, .attr = five};
        // For i from 0 to 2 the steeds are black, uids 90930 to 90932; for 3 and 4 they are white,
        // 90933 and 90934. That is three of kind 1 and two of kind 2, just enough for the slots.
        for (std::uint32_t i = 0; i < 5; ++i)
            book.separate[kFirstSteed + i] = {.id = i < 3 ? kBlackSteed : kWhiteSteed, .attr = five};
        // Exactly the price of one gold awakening, so the stack must read 0 at the end.
        book.stacks[kRefineMaterial] = 30;
    });
    const std::string shot = kBuild + "/tests/e2e/horses/horsegoldawake.png";
    const std::string presented = kBuild + "/tests/e2e/horses/horsegoldawake-new.png";
    for (const std::string& file : {shot, presented}) std::filesystem::remove(file);
    // Slot by slot: each slot of a kind takes the next of the kind's steeds not taken yet.
    std::string fill;
    // Icon numbers per slot. Newest first, the black list is 90932, 90931, 90930 and the white one
    // 90934, 90933. Picks 0, 0, 1, 1, 2 on slots of kinds 1, 2, 1, 2, 1 give 90932, 90934, 90931,
    // 90933, 90930, which is `slotHorses`. The numbers rise because a steed already placed in a
    // slot keeps its place in the list.
    const int pick[] = {0, 0, 1, 1, 2};
    for (int slot = 0; slot < 5; ++slot) {
        const std::string at = "HorseGoldAwake/Slots/Slot" + std::to_string(slot);
        // Every slot goes through the whole round of opening the picker, choosing and confirming
        // before the next one starts, and is checked at once. A slot that fails to fill is thus
        // reported by its own number.
        fill += "click " + at + "\nwait 0.5\nclick HLSourceView/Grid/Items/IconContain/Icon" +
                std::to_string(pick[slot]) + "\nclick HLSourceView/BtnSelect\nwait 0.3\nexpect-gone " + at +
                "/Default\nexpect-shown " + at + "/Profab/Image\n";
    }
    // For a six-hole horse the buttons are the reverse of the first test: the plain awaken button
    // is gone and the gold one is used. The two breed names are checked before `fill` is run,
    // while the slots are still empty.
    const std::string script = WriteScript(
        "horsegoldawake", kOpenRider +
                              "expect-gone HorseView/BtnAwake\n"
                              "click HorseView/BtnGoldAwake\n"
                              "wait 0.5\n"
                              "expect-shown HorseGoldAwake/BtnAwake\n"
                              "expect-shown HorseGoldAwake/HorseModel/Body/Horse_RedHare\n"
                              "expect-shown HorseGoldAwake/HorseModel/Stars/Star4\n"
                              "expect-text HorseGoldAwake/Slots/Slot0/Name Swift breed\n"
                              "expect-text HorseGoldAwake/Slots/Slot1/Name Sturdy breed\n" +
                              fill + "screenshot " + shot +
                              "\nclick HorseGoldAwake/BtnAwake\nwait 3\nexpect-shown NewHorse/Btn\n"
                              "screenshot " +
                              presented + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsegoldawake");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The gold awakening uses the same request as the plain one, 0x507; only the ridden horse's
    // form and the number of horses differ.
    const auto awakenings = Requests<Core::PB::C_Horse_Wake_0x507>(peers, 0x507);
    ASSERT_EQ(awakenings.size(), 1u);
    EXPECT_EQ(awakenings[0].uid, kRiddenHorse);
    // Vectors compare element by element, so this checks the order as well as the contents: the
    // horses must be sent slot by slot, not sorted by uid or grouped by kind.
    EXPECT_EQ(awakenings[0].uids, slotHorses);
    const Book book = peers.game.Items().Of("demo");
    // As with the plain awakening, the horse keeps its uid and only its id changes, from 4004 to
    // 4005.
    EXPECT_EQ(book.separate.at(kRiddenHorse).id, kGold);
    for (const std::uint32_t uid : slotHorses) EXPECT_FALSE(book.separate.contains(uid)) << uid;
    EXPECT_EQ(Stack(book, kRefineMaterial), 0);
    EXPECT_NE(run.output.find("HorseGoldAwakeView: 5 slots fly to the horse"), std::string::npos)
        << run.output;
    // Each slot is looked for by its own number, so one that stays without a picture is named in
    // the failure instead of being hidden by the others.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_NE(run.output.find("HorseGoldIcon: Slot" + std::to_string(slot) + " shows"), std::string::npos)
            << "the chosen horse's picture pops in" << run.output;
    EXPECT_NE(run.output.find("NewHorseItemView: horse " + std::to_string(kRiddenHorse)), std::string::npos)
        << run.output;
    for (const std::string& file : {shot, presented}) EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

} // namespace
} // namespace Vek::DevServer
