// Item tips in play: in the horse window a touch on the demo rider's red horse opens the
// tips window on the horse's own layout, with its name, its stars and its skill, and a
// click anywhere closes it; then, in the seal pavilion, the seal window's tips button
// shows the rider's jade seal on the seal layout with its stars and attribute rows. Each
// tip is the layout of its item kind, made from the tips window's template.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

TEST(ItemTipsRoadTest, TheHorseAndTheSealShowTheirOwnTipLayouts) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string horseShot = kBuild + "/tests/e2e/items/horse-tips.png";
    const std::string sealShot = kBuild + "/tests/e2e/items/seal-tips.png";
    std::filesystem::remove(horseShot);
    std::filesystem::remove(sealShot);
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string horseTip = "ItemTipsView/Container/Style5";
    const std::string sealTip = "ItemTipsView/Container/Style6";
    const std::string script = WriteScript("item-tips",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu71\n"
                                           "wait 0.5\n"
                                           "click HorseView/Heads/grid/Head" +
                                               rider +
                                               "\n"
                                               "click HorseView/HorseBody/Touch\n"
                                               "wait 0.5\n"
                                               "expect-shown " +
                                               horseTip +
                                               "\n"
                                               "expect-text " +
                                               horseTip +
                                               "/Name Red Hare\n"
                                               "expect-shown " +
                                               horseTip +
                                               "/SkillName\n"
                                               "expect-shown " +
                                               horseTip +
                                               "/SkillProp\n"
                                               "screenshot " +
                                               horseShot +
                                               "\n"
                                               "click ItemTipsView\n"
                                               "wait 0.3\n"
                                               "expect-gone ItemTipsView/Container/Style5\n"
                                               "click HorseView/BtnClose\n"
                                               "wait 0.5\n"
                                               "click ImperialCity/Map/StructureContainer/16/Image\n"
                                               "click ImperialCity/OptionView/Cells/220\n"
                                               "wait 1\n"
                                               "click SealView/Heads/grid/Head" +
                                               rider +
                                               "\n"
                                               "wait 0.5\n"
                                               "click SealView/Bar/BtnTips\n"
                                               "wait 0.5\n"
                                               "expect-gone " +
                                               horseTip +
                                               "\n"
                                               "expect-shown " +
                                               sealTip +
                                               "\n"
                                               "expect-text " +
                                               sealTip +
                                               "/Name Jade seal\n"
                                               "expect-shown " +
                                               sealTip +
                                               "/Stars/Star2\n"
                                               "expect-gone " +
                                               sealTip +
                                               "/Stars/Star3\n"
                                               "expect-shown " +
                                               sealTip +
                                               "/Prop0\n"
                                               "screenshot " +
                                               sealShot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "item-tips");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(horseShot), 0u);
    EXPECT_GT(std::filesystem::file_size(sealShot), 0u);
}

// In the equipment window a long press on the demo rider's worn iron sword opens the tips
// window on the equipment layout with the sword's battle point, its enhancement against the
// lord's level, its base, enhance and second base attributes, its two sockets (the first
// empty, a ruby in the second), and beside it the set block: the soldier's set with the
// worn sword and helmet lit, the first tier reached, and the sword's level-1 tiger signet
// with the six-piece bonus still out of reach. Letting go closes it again. A long press on
// the rider's jade ring then shows the accessory layout with its one refined slot.
TEST(ItemTipsRoadTest, ALongPressOnTheWornSwordShowsTheEquipmentTip) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipment-tips.png";
    std::filesystem::remove(shot);
    const std::string tip = "ItemTipsView/Container/Style3";
    const std::string sword = "Equipment/Slots/Slot0/Icon";
    const std::string accessory = "ItemTipsView/Container/Style8";
    const std::string ring = "Equipment/Slots/Accessories/Slot6/Icon";
    const std::string accessoryShot = kBuild + "/tests/e2e/items/accessory-tips.png";
    std::filesystem::remove(accessoryShot);
    const std::string script = WriteScript(
        "equipment-tips",
        "wait-state 17\n"
        "wait 0.5\n"
        "click Menu36\n"
        "wait 0.5\n"
        "click Equipment/Heads/Head7001\n"
        "press " +
            sword +
            "\n"
            "wait 1.5\n"
            "expect-shown " +
            tip +
            "\n"
            "expect-text " +
            tip +
            "/Name Iron sword\n"
            "expect-text " +
            tip +
            "/BattlePoint 74\n"
            "expect-text " +
            tip +
            "/BaseValue +50\n"
            "expect-text " +
            tip +
            "/EnhValue +15\n"
            "expect-shown " +
            tip +
            "/RedValue\n"
            "expect-text " +
            tip +
            "/EnhLevel 3/30\n"
            "expect-text " +
            tip +
            "/Slot0/Name 未镶嵌宝石\n"
            "expect-text " +
            tip +
            "/Slot1/Name Ruby\n"
            "expect-shown " +
            tip +
            "/Slot1/Icon\n"
            "expect-text " +
            tip +
            "/Set/Name Soldier's set\n"
            "expect-text " +
            tip +
            "/Set/Piece0 Iron sword\n"
            "expect-text " +
            tip +
            "/Set/Piece2 Bronze helmet\n"
            "expect-gone " +
            tip +
            "/Set/Tier2\n"
            "expect-shown " +
            tip +
            "/Set/Signet4\n"
            "screenshot " +
            shot +
            "\n"
            "release " +
            sword +
            "\n"
            "wait 0.3\n"
            "expect-gone " +
            tip + "\n" + "press " + ring + "\nwait 1.5\nexpect-shown " + accessory + "\nexpect-text " +
            accessory + "/Name Jade ring\nexpect-shown " + accessory + "/PropObj/Prop0/Dot\nexpect-gone " +
            accessory + "/PropObj/Prop1/Dot\nexpect-gone " + accessory + "/Null\nscreenshot " +
            accessoryShot + "\nrelease " + ring + "\nwait 0.3\nexpect-gone " + accessory + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipment-tips");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(accessoryShot), 0u);
}

// On the trial map the first level's rewards list a hero card, a ruby and a wind soul; a
// long press on each shows its own layout: the card's hero at the lord's level with his
// battle points, type, potential, hit points and attack, and the ruby's and the soul's
// attribute rows; each closes when let go.
TEST(ItemTipsRoadTest, LongPressesOnTheTrialRewardsShowTheCardAndTheGemTips) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string cardShot = kBuild + "/tests/e2e/items/hero-card-tips.png";
    const std::string gemShot = kBuild + "/tests/e2e/items/jewel-tips.png";
    const std::string soulShot = kBuild + "/tests/e2e/items/soul-tips.png";
    for (const std::string& shot : {cardShot, gemShot, soulShot}) std::filesystem::remove(shot);
    const std::string rewards = "Trial/ui/reward_contain/grid/";
    const std::string card = "ItemTipsView/Container/Style4";
    const std::string gem = "ItemTipsView/Container/Style7";
    // Rewards in order: the first-pass reward, silver, the card, the ruby, the soul.
    const auto hold = [&](int reward, const std::string& tip, const std::string& name,
                          const std::string& shot, const std::string& more) {
        const std::string icon = rewards + std::to_string(reward);
        return "press " + icon + "\nwait 1.5\nexpect-shown " + tip + "\nexpect-text " + tip + "/Name " +
               name + "\n" + more + "screenshot " + shot + "\nrelease " + icon + "\nwait 0.3\nexpect-gone " +
               tip + "\n";
    };
    const std::string script = WriteScript(
        "trial-tips", "wait-state 17\nwait 1\nclick Menu61\nwait 0.5\n" +
                          hold(2, card, "Liang", cardShot,
                               "expect-text " + card + "/Level 30\nexpect-shown " + card + "/Atk\n") +
                          hold(3, gem, "Ruby", gemShot, "expect-shown " + gem + "/Prop0\n") +
                          hold(4, gem, "Wind soul", soulShot, ""));
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "trial-tips");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& shot : {cardShot, gemShot, soulShot})
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
