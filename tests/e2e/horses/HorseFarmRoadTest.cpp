// The horse farm in play: from the home city the stud farm's option opens the farm
// window, which asks the server for the farm and shows its wild horses against the
// capacity. Identifying takes the senior wild horse first; the server turns it into a new
// horse item, sends the item change and then the identify reply, and the new-horse
// window presents the horse with its name and stars.

#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Horse_Summon_0x501.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/HorseFarm.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

// The same identification is checked from four sides: what the window shows while the script runs,
// the request frame the server received, the farm and bag the server is left with, and the
// client's log. The window and the server are thus compared with each other through the uid of the
// new horse.
TEST(HorseFarmRoadTest, TheFarmIdentifiesTheSeniorWildHorseAndPresentsTheNewHorse) {
    // The peers must outlive the client run, because the checks after it read the received frames,
    // the farm and the bag straight from peers.game once the client has ended.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    // A failed start ends the test here, with the reason in the message; without servers the
    // client run below could tell nothing.
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm.png";
    // A picture left by an earlier run would satisfy the size check at the end, so it goes first.
    // Removing a path that does not exist is no error, which covers the first run.
    std::filesystem::remove(shot);
    // The counter is read before and after the identification: 4/200, then 3/200. Star0 shown with
    // Star1 gone means exactly one star, which the log check further down confirms. The literals
    // join into one string with one command per line, so a line that loses its \n would run into
    // the next command.
    const std::string script = WriteScript("horsefarm",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "expect-text HorseIdentify/Number 4/200\n"
                                           "expect-shown HorseIdentify/AdvancedHorse\n"
                                           "click HorseIdentify/BtnIdentify\n"
                                           "wait 2\n"
                                           "expect-shown NewHorse/Stars/Star0\n"
                                           "expect-gone NewHorse/Stars/Star1\n"
                                           "expect-shown NewHorse/PropBg/PropGrid/prop_0\n"
                                           "expect-shown NewHorse/Btn\n"
                                           "expect-text HorseIdentify/Number 3/200\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsefarm");
    // The checks below read what the run left behind, so a failed run stops here and prints the
    // client's output instead of a series of follow-on failures.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The type of each decoded 0x502 request is kept in order of arrival. A body that does not
    // decode adds nothing, so if the sole request were unreadable the list would stay empty and
    // the comparison would fail.
    std::vector<std::uint32_t> identified;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x502)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Horse_Identify_0x502>(frame.body))
                identified.push_back(request->type);
    // Comparing whole lists also checks the number of requests: a second identify request would
    // fail even with the right type. The braces make a list holding the single value 2; round
    // brackets would make two zeros.
    EXPECT_EQ(identified, std::vector<std::uint32_t>{2u}) << "the senior wild horse goes first";
    // The farm's 4 at the start was one senior and three common horses; taking the senior one
    // leaves 0 and 3, which is the 3/200 the window showed.
    const Farm farm = peers.game.Horses().Of("demo");
    EXPECT_EQ(farm.senior, 0u);
    EXPECT_EQ(farm.common, 3u);
    const Book book = peers.game.Items().Of("demo");
    // The demo rider already has a horse with the same item id, so the id alone does not single
    // out the new one. New items take their uid from a rising counter, so the highest uid among
    // the red horses is the latest. Zero stands for none found.
    std::uint32_t gained = 0;
    for (const auto& [uid, item] : book.separate)
        if (item.id == ItemBook::kRedHare && uid > gained) gained = uid;
    // With no horse found, the search below would look for "horse 0" and fail for a misleading
    // reason, so the test stops here.
    ASSERT_NE(gained, 0u);
    EXPECT_NE(run.output.find("NewHorseItemView: horse " + std::to_string(gained)), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("with 1 stars"), std::string::npos) << run.output;
    // file_size throws when the file is missing, which GoogleTest reports as a failure, so this
    // line covers both a screenshot that was never written and an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The farm's shard button opens the shard merge panel: the shards held with the needed
// count just right of them, and the assemblies left by the recipe's group (five, all
// used by the demo's protection counter); too few shards are refused before any request.
TEST(HorseFarmRoadTest, TheShardPanelCountsTheShardsAgainstTheRecipe) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm-shards.png";
    std::filesystem::remove(shot);
    // The held and needed counts are two separate labels, hence the slash at the end of "0/" and
    // the bare 30 beside it. The merge button is clicked last, with 0 shards against 30, and the
    // half second after it leaves time for a wrongly sent request to reach the server before the
    // run ends.
    const std::string script = WriteScript("horsefarmshards",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "click HorseIdentify/BtnMerge\n"
                                           "wait 1\n"
                                           "expect-text HorseMerge/HaveCount 0/\n"
                                           "expect-text HorseMerge/NeedCount 30\n"
                                           "expect-text HorseMerge/MergeHorse 0\n"
                                           "expect-gone HorseMerge/MergeHorseSp1\n"
                                           "expect-shown HorseMerge/MergeHorseSp2\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click HorseMerge/BtnMerge\n"
                                               "wait 0.5\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsefarmshards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Other opcodes are expected here, since the client logs in and opens the farm; just 0x39 must
    // be absent. The loop would also pass with no frames at all, so it relies on the exit code
    // check before it to show that the script really ran.
    for (const ClientFrame& frame : peers.game.Received())
        EXPECT_NE(frame.opcode, 0x39u) << "no assembly is asked for without the shards";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The client goes to the background and comes back: the farm's countdown is set again
// from the real time that passed, and the window still shows it.
TEST(HorseFarmRoadTest, TheCountdownIsSetAgainWhenTheClientComesBack) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm-resume.png";
    std::filesystem::remove(shot);
    // The second spent between app-pause 1 and app-pause 0 is the real time the countdown has to
    // catch up with. The label is checked for being shown, not for its text, as the time left
    // depends on when the test runs.
    const std::string script = WriteScript("horsefarm-resume",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "act app-pause 1\n"
                                           "wait 1\n"
                                           "act app-pause 0\n"
                                           "wait 0.5\n"
                                           "expect-shown HorseIdentify/Time\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsefarm-resume");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each search finds the first matching line, which is enough because the script pauses and
    // resumes once.
    const std::size_t paused = run.output.find("s after the pause");
    const std::size_t resumed = run.output.find("s after the resume");
    EXPECT_NE(paused, std::string::npos) << run.output;
    // npos is the largest std::size_t, so without this check a missing resume line would still
    // pass the order comparison below.
    EXPECT_NE(resumed, std::string::npos) << run.output;
    EXPECT_LT(paused, resumed);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Identifying all wild horses asks for a batch; the server turns the four into horses,
// senior first, the dun mare among them dropping a horse shard, and the item list window
// shows the four horses and the shard.
TEST(HorseFarmRoadTest, IdentifyingAllListsTheNewHorsesInTheItemWindow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm-identifyall.png";
    std::filesystem::remove(shot);
    // ItemGetView shown and NewHorse gone tell the batch from a single identification, which
    // presents its horse in the NewHorse window. The counter goes from four horses straight to
    // 0/200.
    const std::string script = WriteScript("horsefarm-identifyall",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "click HorseIdentify/BtnIdentifyAll\n"
                                           "wait 1.5\n"
                                           "expect-shown ItemGetView/Confirm\n"
                                           "expect-gone NewHorse\n"
                                           "expect-text HorseIdentify/Number 0/200\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "horsefarm-identifyall");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> identified;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x502)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Horse_Identify_0x502>(frame.body))
                identified.push_back(request->type);
    // One request of type 3 stands for the whole batch; four single requests would give a list of
    // four entries and fail.
    EXPECT_EQ(identified, std::vector<std::uint32_t>{3u});
    // Five is the four horses plus the one shard.
    EXPECT_NE(run.output.find("HorseIdentifyView: 5 items gained"), std::string::npos) << run.output;
    // The demo bag starts without shards, as the shard panel's "0/" shows, so the one counted here
    // came from this batch. at() throws if the shard has no entry, which also fails the test.
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(ItemBook::kHorseShard), 1);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A summon on an emptied farm brings the senior wild horse back with its glow: its picture
// plays its tweens from their beginning and the gain text rises over it.
TEST(HorseFarmRoadTest, ASummonOnAnEmptiedFarmBringsTheSeniorHorseBackWithItsGlow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm-summon.png";
    std::filesystem::remove(shot);
    // The farm is emptied first, and both horse pictures must be gone before the summon, otherwise
    // a picture shown afterwards would prove nothing. The glow is looked for 0.2 seconds after the
    // click, while it still plays; the longer wait after the screenshot leaves time for the gain
    // to be logged.
    const std::string script = WriteScript("horsefarm-summon",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "click HorseIdentify/BtnIdentifyAll\n"
                                           "wait 1.5\n"
                                           "click ItemGetView/Confirm\n"
                                           "wait 0.5\n"
                                           "expect-gone HorseIdentify/AdvancedHorse\n"
                                           "expect-gone HorseIdentify/NormalHorse\n"
                                           "click HorseIdentify/BtnAdvanced\n"
                                           "wait 0.2\n"
                                           "expect-shown HorseIdentify/AdvancedHorse\n"
                                           "expect-shown HorseIdentify/HorseGlow\n"
                                           "screenshot " +
                                               shot + "\nwait 1.5\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsefarm-summon");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The demo farm also starts with one senior horse, so this count means something only because
    // the script saw the farm empty in between.
    EXPECT_EQ(peers.game.Horses().Of("demo").senior, 1u);
    const std::size_t back = run.output.find("HorseIdentifyView: AdvancedHorse comes back with its glow");
    // The batch identification earlier in this run logs "HorseIdentifyView: 5 items gained"; with
    // "gained" directly after the colon, this search passes over that line and finds the summon's
    // own.
    const std::size_t gained = run.output.find("HorseIdentifyView: gained");
    EXPECT_NE(back, std::string::npos) << run.output;
    EXPECT_NE(gained, std::string::npos) << run.output;
    EXPECT_LT(back, gained);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The batch summon: its window's drag bar spans the five silver summons left today, and the
// count dragged to is asked for in one summon, above the silver kind's low four bits.
TEST(HorseFarmRoadTest, TheBatchSummonAsksForTheCountDraggedTo) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsefarm-batch.png";
    std::filesystem::remove(shot);
    // The label must read 0 before the drag and 3 after it, so the count sent is known to come
    // from the drag and not from a preset value. The 170 is tied to the bar's length and its five
    // steps: if either changes, the distance has to change with it.
    const std::string script = WriteScript("horsefarm-batch",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/70\n"
                                           "wait 1\n"
                                           "click HorseIdentify/BtnBatchSummon\n"
                                           "expect-shown SummonBuyView/CountField/Slide/Grip\n"
                                           "expect-text SummonBuyView/CountField/countLabel 0\n"
                                           "drag SummonBuyView/CountField/Slide/Grip 170 0\n"
                                           "expect-text SummonBuyView/CountField/countLabel 3\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click SummonBuyView/Sure\n"
                                               "expect-gone SummonBuyView\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsefarm-batch");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> summoned;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x501)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Horse_Summon_0x501>(frame.body))
                summoned.push_back(request->type);
    // The count sits above the low four bits and the kind within them: 3 * 16 + 3 = 51, while a
    // count of 2 would give 2 * 16 + 3 = 35. A single entry shows that the three summons went out
    // as one request.
    EXPECT_EQ(summoned, std::vector<std::uint32_t>{3u * 16u + 3u});
    // The server unpacked the count again: one request raised the silver summons used from 0 to 3.
    EXPECT_EQ(peers.game.Horses().Of("demo").silverSummons, 3u);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
