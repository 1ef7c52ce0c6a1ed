// The item icons in play, as a player sees them: the bag's icons draw their items from the
// shared content parts (picture, quality frame, count), the reward window shows what a
// chest gave as icons with names, and the hero equipment window shows the worn items.

#include "tests/e2e/road/ClientRunKit.h"
#include "tests/e2e/road/ShotColours.h"

namespace Vek::DevServer {
namespace {

TEST(ItemIconsRoadTest, TheBagTheRewardsAndTheEquipmentShowTheirItems) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string bag = FreshShot(kBuild + "/tests/e2e/items/icons-bag.png");
    const std::string rewards = FreshShot(kBuild + "/tests/e2e/items/icons-rewards.png");
    const std::string equipment = FreshShot(kBuild + "/tests/e2e/items/icons-equipment.png");
    // The goods tab lists the experience book, the wine, the bread (five held), the supply
    // choice box and the wooden chest, whose opening gives two loaves and silver.
    const std::string cell = "ItemPack/Grid/Items/IconContain/Icon";
    const std::string script = WriteScript("item-icons",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "tap Menu34\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               bag +
                                               "\n"
                                               "tap ItemPack/Tabs/Tab4\n"
                                               "expect-text " +
                                               cell +
                                               "2/Style0/Count 5\n"
                                               "tap " +
                                               cell +
                                               "5\n"
                                               "tap ItemPack/Info/Chest/BtnUse\n"
                                               "expect-shown ItemGetView\n"
                                               "wait 1.5\n"
                                               "expect-text ItemGetView/IncomeList/name Bread\n"
                                               "screenshot " +
                                               rewards +
                                               "\n"
                                               "tap ItemGetView/Confirm\n"
                                               "expect-text " +
                                               cell +
                                               "2/Style0/Count 7\n"
                                               "tap ItemPack/BtnClose\n"
                                               "wait 0.5\n"
                                               "tap Menu36\n"
                                               "wait 0.5\n"
                                               "tap Equipment/Heads/Head7001\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               equipment + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "item-icons");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& shot : {bag, rewards, equipment})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;

    // The reward window draws the gains over its background: the bread's red loaf with its
    // white name under it, beside the silver's blue coin. The window's flash effect ends
    // shrunk to nothing before the icons appear and must hide none of them.
    std::string reason;
    const std::shared_ptr<Engine::Texture2D> picture = Engine::ReadPng(rewards, &reason);
    ASSERT_TRUE(picture) << reason;
    EXPECT_GT(CountColour(*picture, 0xd94740, {550, 307, 630, 387}), 500) << "no bread icon";
    EXPECT_GT(CountColour(*picture, 0xffffff, {555, 395, 625, 420}), 40) << "no bread name";
    EXPECT_GT(CountColour(*picture, 0x4082d9, {650, 307, 730, 387}), 500) << "no silver icon";
}

// A horse soul taken off the demo rider's horse shows in the soul pack with its level and
// the picture of its colour's sheet.
TEST(ItemIconsRoadTest, TheSoulPackShowsASoulWithItsLevel) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = FreshShot(kBuild + "/tests/e2e/items/icons-souls.png");
    const std::string script = WriteScript("item-icons-souls",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "tap Menu71\n"
                                           "wait 0.5\n"
                                           "tap HorseView/Heads/grid/Head7001\n"
                                           "tap HorseView/Souls/Slot5\n"
                                           "wait 0.5\n"
                                           "tap HorseSoulDetail/BtnDisarm\n"
                                           "expect-gone HorseSoulDetail\n"
                                           "tap HorseView/BtnSoulPacket\n"
                                           "expect-text HorseSoulPacket/Grid/Items/IconContain/"
                                           "Icon1/Style9/Level +1\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "item-icons-souls");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
