// The newbie guide on the road: a new lord is led from role creation into the first
// dialogue instead of the home city; its end is stored by the server, and the rows
// that follow, a scripted battle fought by the computer, lead into the home city, where
// the faction choice zooms the city out and shows the HUD, the palace is highlighted
// and then the HUD's formation button. A lord who has not yet followed the automatic
// guide over the farmland is pointed at it, and only a touch where the pointer points
// gets through its mask.

#include "ClientRunKit.h"
#include "ShotColours.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vek::DevServer {
namespace {

// Each test writes a script of client steps, runs the client with it against the fixture's peers
// and then judges the run by its exit code. What links the client's guide to the server is the
// role's guideSteps, a bit mask with one bit for a finished row. The first test reads the mask
// after a whole run from role creation, the second clears one bit before the run and expects it
// back, and the third starts from a finished guide and checks the screen alone. Roles have to be
// changed before RunClient and looked up again after it.
class GuideRoadTest : public DemoRoadTest {};

// The path is two dialogue lines, the scripted battle, the faction choice, the palace highlight
// and the formation button. Each row must end before the next one shows, so a row that hangs stops
// the script at the following expectation.
TEST_F(GuideRoadTest, ANewLordIsLedThroughTheFirstDialogueToThePalaceHighlight) {
    const std::string shot = kBuild + "/tests/e2e/road/guide.png";
    const std::string dialogueShot = kBuild + "/tests/e2e/road/guide-dialogue.png";
    // Pictures from an earlier run are deleted first, otherwise the size checks at the end could
    // pass on stale files.
    std::filesystem::remove(shot);
    const std::string battleShot = kBuild + "/tests/e2e/road/guide-battle.png";
    const std::string hudShot = kBuild + "/tests/e2e/road/guide-hud.png";
    std::filesystem::remove(hudShot);
    const std::string factionShot = kBuild + "/tests/e2e/road/guide-faction.png";
    std::filesystem::remove(factionShot);
    std::filesystem::remove(dialogueShot);
    std::filesystem::remove(battleShot);
    // The trailing slash lets the script append a node's name directly, as in
    // ScenarioDialogueView/DialogueL.
    const std::string dialogue = "ScenarioDialogueView/";
    // Each step ends in a newline of its own, also where a variable is spliced in; without it two
    // steps would run together into one line. The menu button is expected gone before the faction
    // is confirmed and shown after it, which ties the HUD's appearance to the choice. The short
    // waits before the pictures give slides and fades time to settle, and the long one gives the
    // battle time to play out.
    const std::string script =
        WriteScript("guide",
                    "wait-state 17\n"
                    "expect-text " +
                        dialogue +
                        "DialogueL My lord, the rebels march on our city. We must be ready.\n"
                        "expect-text " +
                        dialogue +
                        "NameL Advisor\n"
                        "screenshot " +
                        dialogueShot +
                        "\n"
                        "click " +
                        dialogue +
                        "Dialogue\n"
                        "expect-text " +
                        dialogue +
                        "DialogueL Follow me, and I will show you how to lead your army.\n"
                        "click " +
                        dialogue +
                        "Dialogue\n"
                        "# the guide battle row follows: fought by the computer on both sides, its\n"
                        "# result closed back to the home city, where the palace is pointed at\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-text BattleUI/Wave 1/1\n"
                        "wait 2\n"
                        "screenshot " +
                        battleShot +
                        "\n"
                        "wait 15\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "# the faction row: a line, then the faction window over the zoomed-in city\n"
                        "expect-text " +
                        dialogue +
                        "DialogueL Three kingdoms fight for the land. Choose the one you will serve.\n"
                        "click " +
                        dialogue +
                        "Dialogue\n"
                        "expect-shown SelectFaction/widget/confirmBtn\n"
                        "expect-gone Menu55\n"
                        "wait 0.5\n"
                        "click SelectFaction/widget/choice1\n"
                        "# the picked country stands at full size under its mark\n"
                        "wait 0.2\n"
                        "screenshot " +
                        factionShot +
                        "\n"
                        "click SelectFaction/widget/confirmBtn\n"
                        "# the country animation zooms the city out, shows the HUD and reports the row\n"
                        "expect-shown ImperialCity/Guide/Quide_301_0\n"
                        "expect-shown Menu55\n"
                        "# the faction window leaves after its run\n"
                        "expect-gone SelectFaction\n"
                        "wait 0.5\n"
                        "expect-text ImperialCity/Map/StructureContainer/0/Title/Name Palace\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "# a touch on the palace ends the highlight and with it the guide row\n"
                        "click ImperialCity/Map/StructureContainer/0/Image\n"
                        "expect-gone ImperialCity/Guide/Quide_301_0\n"
                        "# the next row points at the HUD's formation button\n"
                        "expect-shown MainUI/Guide/Quide_1107_55\n"
                        "# its helper slides and fades in with the caption\n"
                        "wait 0.5\n"
                        "screenshot " +
                        hudShot +
                        "\n"
                        "click Menu55\n"
                        "expect-gone MainUI/Guide/Quide_1107_55\n"
                        "expect-shown FormationView\n"
                        "wait 0.5\n");
    // The role name is passed because this user starts at role creation; the runs for the demo
    // user below need none.
    const ClientRun run = RunClient(
        peers, "--user newbie --role-name Guided --script " + script + " --until-state 17", "guide");
    // Asserted before all else, since a script that broke off would make the checks on the role
    // and the pictures meaningless.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto role = peers.game.Roles().Find("newbie");
    // The lookup gives an optional, so it must hold a role before the fields are read.
    ASSERT_TRUE(role) << run.output;
    // The dialogue's end, the guide battle's report, the faction choice, the palace and
    // the formation button: bits 0 to 4.
    EXPECT_EQ(role->guideSteps, 0x1Fu) << run.output;
    // The script clicked choice1, and the stored faction carries the same number.
    EXPECT_EQ(role->faction, 1u) << run.output;
    // The message would be mere text in the client's output, so it is searched for separately from
    // the exit code.
    EXPECT_EQ(run.output.find("not find battleData"), std::string::npos) << run.output;
    // The battle leaves its trace in guideSteps instead, as bit 1 of the mask checked above.
    EXPECT_FALSE(peers.game.Battles().LastEnd("newbie")) << "a guide battle reports no result";
    // file_size throws when the file does not exist, so a picture that was never taken fails the
    // test as well as an empty one.
    EXPECT_TRUE(std::filesystem::file_size(battleShot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(dialogueShot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(hudShot) > 0) << run.output;
    // Only the picked country's mark is drawn: the start's choice gave its mark up.
    const auto faction = Engine::ReadPng(factionShot);
    // The picture has to decode before its pixels can be counted.
    ASSERT_TRUE(faction) << run.output;
    // The count must pass 1000 pixels, so a few stray ones of the same yellow do not count as the
    // mark.
    EXPECT_GT(CountColour(*faction, 0xffe11a), 1000) << "the picked country's yellow mark";
}

TEST_F(GuideRoadTest, AnAutomaticGuidesPointerLetsThroughOnlyATouchWhereItPoints) {
    // The 64-bit literal is needed because bit 47 lies beyond a 32-bit integer, where such a shift
    // would be undefined.
    constexpr std::uint64_t kFarmlandGuideBit = 1ull << 47;
    // This is a copy of the stored role, so the edit below reaches the server's book through Put
    // and not before.
    std::optional<Role> demo = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(demo);
    // Clears the farmland guide's bit alone; the other bits keep their stored values, so no other
    // guide is reopened by this.
    demo->guideSteps &= ~kFarmlandGuideBit;
    // Must come before the client runs, because the role it logs in with decides whether the
    // pointer appears.
    peers.game.Roles().Put(RoleBook::kDemoUser, *demo);
    const std::string shot = kBuild + "/tests/e2e/road/guide-auto.png";
    std::filesystem::remove(shot);
    // The pointer rides on the farmland it points at.
    const std::string pointer = "ImperialCity/Map/StructureContainer/8/AutoGuide_1001_8";
    // The first tap must change nothing: the wait of 1.2 gives a wrongly passed touch time to open
    // the palace's options, so finding them absent afterwards means something. The second tap, on
    // the farmland, must both get through and remove the pointer.
    const std::string script =
        WriteScript("guide-auto",
                    "wait-state 17\n"
                    "expect-shown " +
                        pointer +
                        "\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "# a touch on the palace lands on the pointer's mask and goes nowhere\n"
                        "tap ImperialCity/Map/StructureContainer/0/Image\n"
                        "wait 1.2\n"
                        "expect-shown " +
                        pointer +
                        "\n"
                        "expect-gone ImperialCity/OptionView\n"
                        "# a touch on the farmland it points at goes through and ends the guide\n"
                        "tap ImperialCity/Map/StructureContainer/8/Image\n"
                        "expect-gone " +
                        pointer +
                        "\n"
                        "wait 0.5\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guide-auto");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Looked up afresh, as the copy taken before the run still has the bit cleared.
    const auto role = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(role);
    // The test cleared this bit itself, so finding it set shows that the run stored it.
    EXPECT_TRUE(role->guideSteps & kFarmlandGuideBit) << "the finished automatic guide is stored";
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(GuideRoadTest, ALordWhoFinishedTheGuideGoesStraightToTheHomeCity) {
    // The palace's title is awaited first, so the dialogue is looked for once the city is up and
    // not while the screen is still empty.
    const std::string script =
        WriteScript("guide-done",
                    "wait-state 17\n"
                    "expect-text ImperialCity/Map/StructureContainer/0/Title/Name Palace\n"
                    "expect-gone ScenarioDialogueView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guide-done");
    // The script holds all the expectations here, so the exit code is the whole verdict.
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
