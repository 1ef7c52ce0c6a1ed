// The horse window in play, run as a player would: the built client against the loopback
// peers. The home city's board button opens the horse window on the demo rider, who rides
// the red horse with two souls; the horse pack lists the dun mare after the two red horses,
// and riding it sends the equip request for the rider. The server relocates the mare onto
// the rider and the red horse into the pack; the pack window closes, the window shows
// the mare's model and stars, and the health and attack the rider gained float over the
// horse, the battle points last. The dismantle button opens the break window on its horse page.

#include "DemoHorseItems.h"
#include "proto/C_Horse_Soulwake_0x503.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/C_Item_JewelDevour_0x35.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

// The demo book's uids, in the order the first login fills it.
constexpr std::uint32_t kStormSoul = 4103, kGuanYuShard = 1101;
// A wind soul of the pack with more experience than the fitted one.
constexpr std::uint32_t kBetterWindSoul = 90950;

struct EquipRequest {
    std::uint32_t type = 0, target = 0;
    std::optional<std::uint32_t> position;
};

std::vector<EquipRequest> EquipRequests(DevPeers& peers) {
    std::vector<EquipRequest> requests;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x32)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Equip_0x32>(frame.body))
                requests.push_back(
                    {request->type, request->target,
                     request->positionSpecified() ? std::optional(request->position()) : std::nullopt});
    return requests;
}

TEST(HorseScreenRoadTest, TheHorseWindowRidesThePackHorseAndFloatsTheGains) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsescreen.png";
    std::filesystem::remove(shot);
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string script =
        WriteScript("horsescreen",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click Menu71\n"
                    "wait 0.5\n"
                    "click HorseView/Heads/grid/Head" +
                        rider +
                        "\n"
                        "expect-shown HorseView/Souls/Slot2/Sprite\n"
                        "expect-text HorseView/Souls/Slot2/Level +2\n"
                        "click HorseView/BtnPacket\n"
                        "wait 0.5\n"
                        "expect-shown HorsePacket/BtnRide\n"
                        "click HorsePacket/Grid/Items/IconContain/Icon2\n"
                        "click HorsePacket/BtnRide\n"
                        "wait 0.5\n"
                        "expect-gone HorsePacket\n"
                        "expect-shown HorseView/BasicInfo/Stars/Container/StarCell/Light\n"
                        "wait 0.3\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click HorseView/BtnDivide\n"
                        "wait 0.5\n"
                        "expect-text BreakView/Left/Hint 请选择要分解的战马\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsescreen");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> equips;
    for (const auto& request : EquipRequests(peers)) {
        EXPECT_EQ(request.type, 1u);
        equips.emplace_back(request.target, request.position.value_or(0));
    }
    EXPECT_EQ(equips,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kPackHorse, ItemBook::kDemoRider}}));
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.at(kPackHorse).position, ItemBook::kDemoRider);
    EXPECT_EQ(book.separate.at(kRiddenHorse).position, 0u);

    const auto has = [&run](const std::string& text) { return run.output.find(text) != std::string::npos; };
    EXPECT_TRUE(has("HorseView: hero " + rider + " rides horse " + std::to_string(kRiddenHorse)))
        << run.output;
    EXPECT_TRUE(has("HorsePacket: 3 horses in the pack")) << run.output;
    EXPECT_TRUE(has("horse model Horse_DunMare shown")) << run.output;
    EXPECT_TRUE(
        has("HorseView: hero " + rider + " rides horse " + std::to_string(kPackHorse) + " with 3 stars"))
        << run.output;
    // The ride redraws the ring with its change: the circle and the mare's four slots pop in;
    // the first showing draws it at once.
    const std::size_t shown =
        run.output.find("HorseView: hero " + rider + " rides horse " + std::to_string(kRiddenHorse));
    const std::size_t pops = run.output.find("HorseSouls: pops");
    EXPECT_LT(shown, pops) << run.output;
    EXPECT_EQ(run.output.find("HorseSouls: pops 5 objects in"), pops) << run.output;
    // The mare's health and attack against the red horse's with its souls, as the hero's
    // totals show them, then the battle points they add.
    const std::size_t health = run.output.find("HorseView: hero " + rider + " gains HP+220 after 0.2");
    const std::size_t attack = run.output.find("HorseView: hero " + rider + " gains Attack+55 after 0.7");
    const std::size_t points =
        run.output.find("HorseView: hero " + rider + " gains Battle points+99 after 1.2");
    EXPECT_NE(health, std::string::npos) << run.output;
    EXPECT_NE(attack, std::string::npos) << run.output;
    EXPECT_NE(points, std::string::npos) << run.output;
    EXPECT_LT(health, attack);
    EXPECT_LT(attack, points);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Unriding: the head list marks the rider chosen; the unride button sends the horse to
// the pack, the window shows the empty place, and the rider loses the skill effects the
// horse gave him.
TEST(HorseScreenRoadTest, UnridingTakesTheHorsesSkillFromTheRider) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string script = WriteScript("horseunride",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               rider +
                                               "\n"
                                               "expect-shown HorseView/Heads/grid/Head" +
                                               rider +
                                               "/head/select\n"
                                               "click HorseView/BtnDisarm\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseView/HorseNotExist\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horseunride");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Items().Of("demo").separate.at(kRiddenHorse).position, 0u);
    const std::string dropped = "HorseManager: hero " + rider + " drops the horse skill \"";
    const std::size_t at = run.output.find(dropped);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_NE(run.output.substr(at + dropped.size(), 1), "\"") << "the rider had the horse's skills";
}

// The soul round trip: the fire soul in the red horse's slot 5 opens its detail, in a
// plain slot without the hole lines; removing it sends the soul request without a position
// and the server moves it to the pack, so slot 5 (past the five open ones) locks. The soul
// pack button browses the pack, which lists the soul shards first (they merge) and then
// the fire soul, which may be fed but not fitted. The open empty slot 0 opens the soul
// pack for fitting with the fire soul; fitting it sends the soul to slot 0 of the horse.
TEST(HorseScreenRoadTest, TheRingRemovesASoulAndFitsItIntoAnOpenSlot) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsesouls.png";
    std::filesystem::remove(shot);
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string script = WriteScript("horsesouls",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               rider +
                                               "\n"
                                               "click HorseView/Souls/Slot5\n"
                                               "wait 0.5\n"
                                               "expect-gone HorseSoulDetail/Hole\n"
                                               "click HorseSoulDetail/BtnDisarm\n"
                                               "wait 0.5\n"
                                               "expect-gone HorseSoulDetail\n"
                                               "expect-shown HorseView/Souls/Slot5/Lock\n"
                                               "click HorseView/BtnSoulPacket\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseSoulPacket/Btns/MergeBtn\n"
                                               "click HorseSoulPacket/Grid/Items/IconContain/Icon1\n"
                                               "expect-shown HorseSoulPacket/Btns/EnhanceBtn\n"
                                               "expect-gone HorseSoulPacket/Btns/MergeBtn\n"
                                               "expect-gone HorseSoulPacket/Btns/MountBtn\n"
                                               "click HorseSoulPacket/BtnClose\n"
                                               "wait 0.3\n"
                                               "click HorseView/Souls/Slot0\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseSoulPacket/Btns/MountBtn\n"
                                               "click HorseSoulPacket/Btns/MountBtn\n"
                                               "wait 0.5\n"
                                               "expect-gone HorseSoulPacket\n"
                                               "expect-shown HorseView/Souls/Slot0/Sprite\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsesouls");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto requests = EquipRequests(peers);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.type, 2u);
        EXPECT_EQ(request.target, kFireSoul);
    }
    EXPECT_FALSE(requests[0].position) << "a soul taken off names no position";
    EXPECT_EQ(requests[1].position, kRiddenHorse * 16u);
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.at(kFireSoul).position, kRiddenHorse << 4);
    EXPECT_NE(run.output.find("HorseSoulDetailView: soul " + std::to_string(kFireSoul) + " at level 1\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("HorseSoulPacket: 1 items listed for fitting"), std::string::npos)
        << run.output;
    // The fitted fire soul (blue) and the wind soul (violet) play their frames from the
    // atlases of their colours.
    for (const char* picture : {"slot 0 plays 4 frames of Icon/Item/4102 from HorseSoul3",
                                "slot 2 plays 4 frames of Icon/Item/4101 from HorseSoul4"})
        EXPECT_NE(run.output.find(std::string("HorseSoulAI: ") + picture), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The awakening round trip: the wind soul at level 2 in slot 2, with the shards its
// awakening takes held, carries the slot's red point and offers its awakening; the
// window previews the storm soul it becomes (its picture and experience bar) at the level
// its experience gives and, with the shard's picture, the two
// shards the row takes of the 19 held. Awakening sends the request for the soul; the
// server turns it into the storm soul in place, the window closes and the ring plays the
// effect on slot 2.
TEST(HorseScreenRoadTest, TheDetailWindowAwakensTheWindSoulIntoTheStormSoul) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsesoulawake.png";
    const std::string effectShot = kBuild + "/tests/e2e/horses/horsesoulawake-effect.png";
    const std::string detailShot = kBuild + "/tests/e2e/horses/horsesoul-detail.png";
    for (const std::string& file : {shot, effectShot, detailShot}) std::filesystem::remove(file);
    const std::string script = WriteScript("horsesoulawake",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               std::to_string(ItemBook::kDemoRider) +
                                               "\n"
                                               "expect-shown HorseView/Souls/Slot2/RedPoint\n"
                                               "expect-gone HorseView/Souls/Slot5/RedPoint\n"
                                               "click HorseView/Souls/Slot2\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulDetail/Soul/Experience 12/200\n"
                                               "expect-shown HorseSoulDetail/Soul/Progress/Fill\n"
                                               "screenshot " +
                                               detailShot +
                                               "\n"
                                               "click HorseSoulDetail/BtnOpenHorseSoul\n"
                                               "wait 0.5\n"
                                               "expect-shown HorseSoulAwake/BtnAwake\n"
                                               "expect-gone HorseSoulAwake/Material1\n"
                                               "expect-sprite HorseSoulAwake/Material0/Icon Icon_Shard_1101\n"
                                               "expect-sprite HorseSoulAwake/Picture Icon/Item/4103\n"
                                               "expect-shown HorseSoulAwake/Progress/Fill\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HorseSoulAwake/BtnAwake\n"
                                               "wait 0.5\n"
                                               "expect-gone HorseSoulAwake\n"
                                               "expect-shown HorseView/Souls/AwakeEffect/Particle1\n"
                                               "expect-shown HorseView/Souls/AwakeEffect/Particle3\n"
                                               "screenshot " +
                                               effectShot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsesoulawake");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> awoken;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x503)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Horse_Soulwake_0x503>(frame.body))
                awoken.push_back(request->uid);
    EXPECT_EQ(awoken, std::vector<std::uint32_t>{kWindSoul});
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.at(kWindSoul).id, kStormSoul);
    EXPECT_EQ(book.stacks.at(kGuanYuShard), 17);
    const auto has = [&run](const std::string& text) { return run.output.find(text) != std::string::npos; };
    // Experience 16 against the storm soul's thresholds 0, 150, 450: level 1.
    EXPECT_TRUE(has("HorseSoulAwake: soul " + std::to_string(kWindSoul) + " awakens into 4103 at level 1"))
        << run.output;
    EXPECT_TRUE(has("HorseSouls: awakening effect on slot 2")) << run.output;
    for (const std::string& file : {shot, effectShot, detailShot})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

// The feeding round trip: the fire soul is taken off into the pack; the wind soul's
// detail opens the feeding window with the present experience bar alone; the fire soul
// chosen by hand raises the preview bar and flies to the wind soul's picture, and the
// automatic choice keeps it (50
// experience, no level gained); feeding sends the soul request with the fire soul as the
// material, the server adds its experience to the wind soul and removes it, and the
// window floats the gain.
TEST(HorseScreenRoadTest, TheFeedingWindowFeedsThePackSoulToTheWindSoul) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/horses/horsesoulfeed.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("horsesoulfeed",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               std::to_string(ItemBook::kDemoRider) +
                                               "\n"
                                               "click HorseView/Souls/Slot5\n"
                                               "wait 0.5\n"
                                               "click HorseSoulDetail/BtnDisarm\n"
                                               "wait 0.5\n"
                                               "click HorseView/Souls/Slot2\n"
                                               "wait 0.5\n"
                                               "click HorseSoulDetail/BtnEnhance\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulEnhance/LevelShow +2\n"
                                               "expect-shown HorseSoulEnhance/ProgressBar/Bar1\n"
                                               "expect-gone HorseSoulEnhance/ProgressBar/Bar0\n"
                                               "click HorseSoulEnhance/Grid/Items/IconContain/Icon0\n"
                                               "expect-shown HorseSoulEnhance/ProgressBar/Bar0\n"
                                               "expect-shown HorseSoulEnhance/FlyPanel/Fly0\n"
                                               "expect-text HorseSoulEnhance/ExpAdd +50\n"
                                               "wait 0.7\n"
                                               "expect-gone HorseSoulEnhance/FlyPanel/Fly0\n"
                                               "expect-shown HorseSoulEnhance/FlyEnd\n"
                                               "click HorseSoulEnhance/BtnAuto\n"
                                               "expect-text HorseSoulEnhance/ExistExp 62/200\n"
                                               "expect-text HorseSoulEnhance/ExpAdd +50\n"
                                               "click HorseSoulEnhance/BtnConfirm\n"
                                               "wait 0.5\n"
                                               "expect-text HorseSoulEnhance/ExistExp 62/200\n"
                                               "expect-text HorseSoulEnhance/NumNow +80\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsesoulfeed");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::vector<std::uint32_t>> fed;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x35)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_JewelDevour_0x35>(frame.body)) {
                EXPECT_EQ(request->type, 1u);
                EXPECT_EQ(request->target, kWindSoul);
                fed.push_back(request->material);
            }
    EXPECT_EQ(fed, std::vector<std::vector<std::uint32_t>>{{kFireSoul}});
    const Book book = peers.game.Items().Of("demo");
    EXPECT_FALSE(book.separate.contains(kFireSoul));
    EXPECT_EQ(book.separate.at(kWindSoul).attr.at(0), 0x02000000u | 162u) << "level 2 with 112 + 50";
    EXPECT_NE(run.output.find("HorseSoulEnhancePanel: 1 items chosen for +50, level 2"), std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("HorseSoulEnhancePanel: soul " + std::to_string(kWindSoul) + " gained 50 experience"),
        std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The soul pack's picture follows the chosen item's kind: the bright soul shard, listed
// first, is one of the two shards drawn as a plain image; the horse soul shard after it
// shows the sprite of its icon instead.
TEST(HorseScreenRoadTest, ThePackDrawsTheBrightShardAsAnImageAndTheOthersAsSprites) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) { book.stacks[325] = 4; });
    const std::string shot = kBuild + "/tests/e2e/horses/horsesoulpack-image.png";
    std::filesystem::remove(shot);
    const std::string icons = "HorseSoulPacket/Grid/Items/IconContain/Icon";
    const std::string script = WriteScript("horsesoulpackimage",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/BtnSoulPacket\n"
                                           "wait 0.5\n"
                                           "expect-sprite HorseSoulPacket/Image Icon_Shard_325\n"
                                           "expect-gone HorseSoulPacket/Picture\n"
                                           "expect-shown HorseSoulPacket/Btns/MergeBtn\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               icons +
                                               "1\n"
                                               "wait 0.5\n"
                                               "expect-sprite HorseSoulPacket/Picture Icon/Shard/298\n"
                                               "expect-gone HorseSoulPacket/Image\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsesoulpackimage");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The rider's head in the head row lights its red point while the pack holds a better soul
// of a kind the horse wears: a second wind soul with more experience than the fitted one.
// Taking the fitted wind soul off leaves no wind soul on the horse to better, and the
// red point goes.
TEST(HorseScreenRoadTest, TheRidersHeadLightsWhileThePackHoldsABetterSoul) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        // Level 2 with 150 experience, against the fitted wind soul's 112.
        book.separate[kBetterWindSoul] = {.id = ItemBook::kWindSoul, .attr = {0x02000000u | 150u}};
    });
    const std::string shot = kBuild + "/tests/e2e/horses/horsehead.png";
    std::filesystem::remove(shot);
    const std::string head = "HorseView/Heads/grid/Head" + std::to_string(ItemBook::kDemoRider);
    const std::string script = WriteScript("horsehead",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click " +
                                               head +
                                               "\n"
                                               "expect-shown " +
                                               head +
                                               "/head/pointRed\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HorseView/Souls/Slot2\n"
                                               "wait 0.5\n"
                                               "click HorseSoulDetail/BtnDisarm\n"
                                               "wait 0.5\n"
                                               "expect-gone " +
                                               head + "/head/pointRed\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horsehead");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.at(kWindSoul).position, 0u) << "the fitted wind soul went to the pack";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A pack with more horses than the window shows: a finger on a horse pulls the grid up,
// its icons move on to the horses further down the list, and a tap on the icon of the
// second row then rides a horse that lay below the window, not the one it showed before.
TEST(HorseScreenRoadTest, AFingerScrollsAFullHorsePackAndItsLowerHorsesRide) {
    const auto rideSecondRow = [](const std::string& drag, const std::string& shot) {
        DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
        std::string error;
        EXPECT_TRUE(peers.Start(error)) << error;
        peers.game.Items().PrepareBook("demo", [](Book& book) {
            for (std::uint32_t k = 0; k < 24; ++k)
                book.separate[95001 + k] = {.id = ItemBook::kDunMare, .attr = {0x04030403}};
        });
        const std::string icons = "HorsePacket/Grid/Items/IconContain/Icon";
        const std::string script = WriteScript("horsepack-scroll",
                                               "wait-state 17\n"
                                               "wait 0.5\n"
                                               "click Menu71\n"
                                               "wait 0.5\n"
                                               "click HorseView/Heads/grid/Head" +
                                                   std::to_string(ItemBook::kDemoRider) +
                                                   "\n"
                                                   "click HorseView/BtnPacket\n"
                                                   "expect-shown HorsePacket/BtnRide\n"
                                                   "wait 0.5\n" +
                                                   drag +
                                                   "wait 0.5\n"
                                                   "screenshot " +
                                                   shot +
                                                   "\n"
                                                   "tap " +
                                                   icons +
                                                   "4\n"
                                                   "click HorsePacket/BtnRide\n"
                                                   "expect-gone HorsePacket\n");
        const ClientRun run =
            RunClient(peers, "--user demo --script " + script + " --until-state 17", "horsepack-scroll");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::vector<EquipRequest> equips = EquipRequests(peers);
        EXPECT_EQ(equips.size(), 1u) << run.output;
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        return equips.empty() ? 0u : equips[0].target;
    };
    const std::uint32_t resting = rideSecondRow("", kBuild + "/tests/e2e/horses/horsepack-full.png");
    const std::uint32_t scrolled = rideSecondRow("drag HorsePacket/Grid/Items/IconContain/Icon5 0 -240\n",
                                                 kBuild + "/tests/e2e/horses/horsepack-scrolled.png");
    EXPECT_NE(resting, 0u);
    EXPECT_NE(scrolled, resting) << "after the drag the icon shows a horse of a lower row";
}

} // namespace
} // namespace Vek::DevServer
