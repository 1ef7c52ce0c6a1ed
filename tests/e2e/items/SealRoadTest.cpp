// Seals in play: from the home city the lord opens the seal pavilion (structure 16) by
// its seal option and picks his second hero, who wears no seal; the empty panel opens the
// seal pack, whose put-on button sends the equip request; the server relocates the pack
// seal onto the hero and the window shows it. The rise button opens the rise-star window, whose rise
// sends the star rise; the server answers and follows with the item change of two stars, and
// the seal window plays its star-rise effect once.
// The red point of the rise button shows while the copper seals and the slot suffice for
// the next star, and goes once the two left fall short of the third; so does the red point
// on the hero's head.

#include "proto/C_Item_Equip_0x32.h"
#include "proto/C_Seal_Horoscope_0x528.h"
#include "proto/C_Seal_Risestar_0x520.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/SealDesk.h"

namespace Vek::DevServer {
namespace {

// The demo book's pack seal (the seventh uid of the first login) and an idle hero, who wears
// no seal (every fighting hero wears one).
constexpr std::uint32_t kPackSeal = 90007, kSecondHero = 7006;
// The last two heroes of the demo lord's roster, below the head list's first view.
constexpr std::uint32_t kHeroAboveLast = 7011, kLastHero = 7012;
// A lord level below the horoscope shop's automatic buying (constant 128 of the demo: 30).
constexpr std::uint32_t kBelowHoroscopeAutoBuy = 29;

TEST(SealRoadTest, APackSealGoesOnAHeroWithoutOneAndRisesAStar) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/seal-rise.png";
    const std::string headShot = kBuild + "/tests/e2e/items/seal-head.png";
    const std::string packShot = kBuild + "/tests/e2e/items/seal-pack.png";
    std::filesystem::remove(packShot);
    std::filesystem::remove(shot);
    std::filesystem::remove(headShot);
    const std::string hero = std::to_string(kSecondHero);
    const std::string script = WriteScript("seal-rise",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/220\n"
                                           "wait 1\n"
                                           "expect-shown SealView\n"
                                           "click SealView/Heads/grid/Head" +
                                               hero +
                                               "\n"
                                               "expect-shown SealView/NullPanel\n"
                                               "click SealView/NullPanel/Button\n"
                                               "wait 1\n"
                                               "expect-shown SealPack/BtnRide\n"
                                               "expect-shown SealPack/AttrPanel/Attr0\n"
                                               "expect-shown SealPack/Stars/Container/StarCell/Light\n"
                                               "screenshot " +
                                               packShot +
                                               "\n"
                                               "click SealPack/BtnRide\n"
                                               "wait 1.5\n"
                                               "expect-gone SealPack\n"
                                               "expect-shown SealView/Content\n"
                                               "expect-text SealView/Content/Props/Prop0/Level +2\n"
                                               "expect-shown SealView/Bar/RedPoint\n"
                                               "expect-shown SealView/Heads/grid/Head" +
                                               hero +
                                               "/head/pointRed\n"
                                               "screenshot " +
                                               headShot +
                                               "\n"
                                               "click SealView/Bar/BtnStarUp\n"
                                               "wait 1\n"
                                               "expect-shown SealUpSet/Button1\n"
                                               "click SealUpSet/Button1\n"
                                               "wait 1.5\n"
                                               "expect-gone SealUpSet\n"
                                               "wait 0.5\n"
                                               "expect-gone SealView/LevelUp\n"
                                               "expect-gone SealView/Bar/RedPoint\n"
                                               "expect-gone SealView/Heads/grid/Head" +
                                               hero +
                                               "/head/pointRed\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "seal-rise");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> equips;
    std::vector<std::uint32_t> rises;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x32)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Equip_0x32>(frame.body))
                equips.emplace_back(request->target, request->position());
        if (frame.opcode == 0x520)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_Risestar_0x520>(frame.body))
                rises.push_back(request->uid);
    }
    EXPECT_EQ(equips, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kPackSeal, kSecondHero}}));
    EXPECT_EQ(rises, std::vector<std::uint32_t>{kPackSeal});
    const Book book = peers.game.Items().Of("demo");
    const SeparateItem& seal = book.separate.at(kPackSeal);
    EXPECT_EQ(seal.position, kSecondHero);
    EXPECT_EQ(seal.attr.at(0) & 0x7F, 2u) << "the seal rose from one star to two";
    EXPECT_EQ(book.stacks.at(SealDesk::kCopperSeal), 2) << "six copper seals, four spent";
    EXPECT_NE(run.output.find("SealView: hero " + hero + " wears seal " + std::to_string(kPackSeal) +
                              " with 2 stars"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("S_Seal_Risestar_0x520.result 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SealManager: reforce state"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("SealViews: no clip"), std::string::npos) << "the star-rise effect played";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(headShot), 0u);
    EXPECT_GT(std::filesystem::file_size(packShot), 0u);
}

// On a notched screen the seal window's button bar stands clear of the notch and its
// buttons still take the player's touches: the pack button opens the seal pack.
TEST(SealRoadTest, OnANotchedScreenTheSealWindowsBarTakesTouches) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/seal-notched.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("seal-notched",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/220\n"
                                           "wait 1\n"
                                           "expect-shown SealView/Bar/BtnPack\n"
                                           "expect-layout SealView\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "tap SealView/Bar/BtnPack\n"
                                               "wait 1\n"
                                               "expect-shown SealPack\n");
    const ClientRun run = RunClient(
        peers, "--user demo --screen notched --script " + script + " --until-state 17 --log-level info",
        "seal-notched");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The seal window's heads are a list the player drags: he drags it up to the last hero,
// picks him, closes the window, and the next opening chooses that hero again with the list
// scrolled to him, so that the hero above him takes a tap too.
TEST(SealRoadTest, TheHeadListScrollsToTheHeroChosenLastOnTheNextOpening) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/seal-heads.png";
    std::filesystem::remove(shot);
    const std::string heads = "SealView/Heads/grid/Head";
    const std::string open =
        "click ImperialCity/Map/StructureContainer/16/Image\n"
        "expect-shown ImperialCity/OptionView/Cells/220\n"
        "wait 0.5\n"
        "click ImperialCity/OptionView/Cells/220\n"
        "wait 1\n"
        "expect-shown SealView/Bar\n";
    const std::string script =
        WriteScript("seal-heads",
                    "wait-state 17\n"
                    "wait 1\n" +
                        open + "drag " + heads + "7004 0 -400\n" + "wait 1\n" + "tap " + heads +
                        std::to_string(kLastHero) +
                        "\n"
                        "expect-shown " +
                        heads + std::to_string(kLastHero) +
                        "/head/select\n"
                        "click SealView/BtnClose\n"
                        "expect-gone SealView\n"
                        "wait 0.5\n" +
                        open + "expect-shown " + heads + std::to_string(kLastHero) + "/head/select\n" +
                        "screenshot " + shot + "\n" + "tap " + heads + std::to_string(kHeroAboveLast) +
                        "\n"
                        "expect-shown " +
                        heads + std::to_string(kHeroAboveLast) + "/head/select\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "seal-heads");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("SealView: hero " + std::to_string(kHeroAboveLast)), std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The day's horoscope, which the horoscope shop's side button opens for a lord below the
// shop's automatic-buying level: of three free draws the demo used two; a draw takes the
// last, rolls the grade's dice and shows the won loaf in the warning tip; then the next
// draw costs 10 gold and the many-draws button opens the purchase of the one draw VIP
// level 0 may buy, after which nothing is left to draw today.
TEST(SealRoadTest, AFreeHoroscopeDrawRollsTheGradesDiceAndShowsTheWonItem) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    auto role = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(role);
    role->level = kBelowHoroscopeAutoBuy;
    peers.game.Roles().Put(RoleBook::kDemoUser, *role);
    const std::string shot = kBuild + "/tests/e2e/items/horoscope-draw.png";
    const std::string buy = kBuild + "/tests/e2e/items/horoscope-buy.png";
    const std::string bought = kBuild + "/tests/e2e/items/horoscope-bought.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(buy);
    std::filesystem::remove(bought);
    const std::string script = WriteScript("horoscope-draw",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/150\n"
                                           "expect-shown HoroscopeShop/heroSoulBtn\n"
                                           "wait 0.5\n"
                                           "click HoroscopeShop/heroSoulBtn\n"
                                           "wait 1\n"
                                           "expect-text Horoscope/Left/Label 1\n"
                                           "click Horoscope/BtnOne\n"
                                           "wait 1.5\n"
                                           "expect-text Horoscope/Gold/Label 10\n"
                                           "expect-sprite Horoscope/Dice/Die0 shaizi_moon\n"
                                           "expect-shown WarnTipPanel\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click Horoscope/BtnTen\n"
                                               "wait 1\n"
                                               "expect-text HoroscopeBuy/CostGold 10\n"
                                               "screenshot " +
                                               buy +
                                               "\n"
                                               "click HoroscopeBuy/BtnSure\n"
                                               "wait 1.5\n"
                                               "expect-gone HoroscopeBuy\n"
                                               "expect-shown Horoscope/Num1\n"
                                               "screenshot " +
                                               bought + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "horoscope-draw");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> draws;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x528)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_Horoscope_0x528>(frame.body))
                draws.push_back(request->type);
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{1, 1})) << "the last free draw, then one bought";
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.stacks.at(SealDesk::kDrawPrize), 7) << "the demo held 5 loaves";
    EXPECT_EQ(book.currencies.at(ItemBook::kGold), 1288 - SealDesk::kDrawPrices[0]);
    EXPECT_NE(run.output.find("HoroscopeView: grade 3 dice 2,2,2, 1 items"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("DivineAnimation: no clip"), std::string::npos) << "the dice rolled";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(buy), 0u);
    EXPECT_GT(std::filesystem::file_size(bought), 0u);
}

} // namespace
} // namespace Vek::DevServer
