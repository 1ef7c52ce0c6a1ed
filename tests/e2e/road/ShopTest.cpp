// The shops as a player uses them: the mysterious shop opened from its building in the
// home city (structure 13), the horoscope shop from the seal pavilion's options (structure
// 16), the imperial shop from the palace's (structure 0) and the guild shop from its camp,
// each with its shopkeeper's line, a good bought in the first three through
// the buy window with the warning tip naming it, a free refresh dealing new goods, and the
// hero-soul button of the mysterious shop leading the demo lord, of the level that opens the
// automatic buying, to its settings and their hero choice (lower lords it leads to the route
// of hero souls); every shop, and the route of hero souls, is left by its close control.

#include "ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The fixture adds nothing of its own to DemoRoadTest; it only gives these tests their suite name.
// Several tests expect exactly one request of a kind from `peers`, which holds only while each
// test begins with a server that has counted nothing yet.
class ShopTest : public DemoRoadTest {};

TEST_F(ShopTest, AGoodIsBoughtAndTheShopRefreshed) {
    const std::string shot = kBuild + "/tests/e2e/road/shop-buy.png";
    // A picture left by an earlier run would satisfy the file check at the end even if this run
    // took none, so it goes first.
    std::filesystem::remove(shot);
    // Cells are addressed by index below this prefix, so `0/nameLabel` is the name on the first
    // good. The path has to match the client's object names letter for letter, so the spelling
    // `srollview` must stay as it is.
    const std::string cells = "MysteriousShop/srollview/";
    // The first deal starts with row 1 (Bread for 800 silver); the refresh starts one row on.
    const std::string script = WriteScript("shop",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/13/Image\n"
                                           "expect-text " +
                                               cells +
                                               "0/nameLabel [FFFFFF]Bread[-]\n"
                                               "click " +
                                               cells +
                                               "0\n"
                                               "expect-text ItemBuy/onePriLabel 800\n"
                                               "click ItemBuy/btn\n"
                                               "expect-shown WarnTipPanel\n"
                                               "expect-shown " +
                                               cells +
                                               "0/sellUP\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click MysteriousShop/proView/refreshBtn\n"
                                               "expect-text " +
                                               cells +
                                               "0/nameLabel [11d311]Wine×2[-]\n"
                                               "click MysteriousShop/shopkeeper\n"
                                               "click MysteriousShop/heroSoulBtn\n"
                                               "expect-gone GetSoulWay\n"
                                               "click ShopAutoBuy/heroContainer/selectBtn\n"
                                               "expect-shown AutoHeroSelect/heroContainer/105\n");
    // The script leans on what the demo account has: its stock of bread, and a level at which the
    // hero-soul button leads to ShopAutoBuy. Another user would fail the steps after heroSoulBtn,
    // as the low lord's test further down shows.
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "shop");
    // An ASSERT, since the counts and the stock below mean nothing after a run that failed. The
    // client's output goes with each check, so a failure can be read without running it again.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // 0x171 is the purchase: the tests that buy a good expect it once, including the imperial
    // shop's, which never refreshes. The count covers the whole run, so a buy button that sent its
    // request twice would show here as 2.
    EXPECT_EQ(peers.game.Count(0x171), 1u) << run.output;
    // 0x172 is the refresh. One click on refreshBtn must give one request, and as the whole run is
    // counted, opening the shop or buying from it must not send another.
    EXPECT_EQ(peers.game.Count(0x172), 1u) << run.output;
    // Item 501 is the bread: 5 loaves held and 1 bought make 6. This reads the server's book, so
    // it proves the purchase was booked and not merely drawn by the client. `at` throws when there
    // is no such stack, which also fails the test.
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(501), 6) << "the demo held 5 loaves";
    // The order matters: `file_size` throws on a missing file, and `&&` keeps it from being called
    // unless the file exists. The size check also turns down a picture that was created but never
    // filled.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The one free refresh spent, the bar asks for gold and offers the automatic refresh, whose
// button changes its face while it runs.
TEST_F(ShopTest, TheAutomaticGoldRefreshDressesItsButtonWhileItRuns) {
    const std::string shot = kBuild + "/tests/e2e/road/shop-auto-refresh.png";
    std::filesystem::remove(shot);
    // Both sprite checks and the click share this one path, so they are certain to speak of the
    // same button.
    const std::string button = "MysteriousShop/proView/autoRefreshBtn";
    // The red face is checked before the click and the blue one after it. Without the first check,
    // a button that was blue from the start would pass. The picture is taken last, so it shows the
    // button while the automatic refresh runs.
    const std::string script = WriteScript("shop-auto-refresh",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/13/Image\n"
                                           "click MysteriousShop/proView/refreshBtn\n"
                                           "expect-sprite " +
                                               button +
                                               " T_CommonUI_ButtonRed4\n"
                                               "click " +
                                               button +
                                               "\n"
                                               "expect-sprite " +
                                               button +
                                               " T_CommonUI_ButtonBlue3\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "shop-auto-refresh");
    // What this test proves lies in the script's sprite checks and the picture; it reads nothing
    // back from the server, so a failed run is the main sign that the button kept its face.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ShopTest, AHoroscopeGoodIsBoughtOnceAndTheSelectionRedrawn) {
    // Each test writes a picture under its own name, so one test cannot take another's file for
    // its own.
    const std::string shot = kBuild + "/tests/e2e/road/horoscope-shop-buy.png";
    std::filesystem::remove(shot);
    // The horoscope shop has the same cell layout as the mysterious shop under another window, so
    // the same child names, `nameLabel` and `sellUP`, serve here too.
    const std::string cells = "HoroscopeShop/srollview/";
    // The first draw starts with row 1 (War loot for 300 silver); the redraw one row on.
    const std::string script = WriteScript("horoscope-shop",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/150\n"
                                           "expect-text " +
                                               cells +
                                               "0/nameLabel [11d311]War loot×1[-]\n"
                                               "expect-shown " +
                                               cells +
                                               "5\n"
                                               "click " +
                                               cells +
                                               "0\n"
                                               "expect-text ItemBuy/onePriLabel 300\n"
                                               "click ItemBuy/btn\n"
                                               "expect-shown WarnTipPanel\n"
                                               "expect-shown " +
                                               cells +
                                               "0/sellUP\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click HoroscopeShop/bottomView/refreshBtn\n"
                                               "expect-text " +
                                               cells + "0/nameLabel [E88d21]Hero's choice box×1[-]\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "horoscope-shop");
    // Unlike the mysterious shop, this one is two clicks away: the building opens the city's
    // options, and option 150 opens the window. If either click misses, the first text check has
    // no cell to read.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The horoscope shop buys with the same 0x171 as the mysterious shop, so a change to how the
    // server takes that request touches both shops.
    EXPECT_EQ(peers.game.Count(0x171), 1u) << run.output;
    // The redraw travels as the same 0x172 as the other shop's refresh. The script's last check
    // names a different good in cell 0, so together they show that the request was sent and that
    // its answer was drawn.
    EXPECT_EQ(peers.game.Count(0x172), 1u) << run.output;
    // `count` on the stacks is 1 if the demo holds item 651 and 0 if not, so this tells that the
    // good arrived, whatever the size of its stack. The bread tests compare the exact number
    // instead.
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.count(651), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ShopTest, TheImperialShopFromThePalaceSellsTheGoodsOfItsFirstTab) {
    const std::string shot = kBuild + "/tests/e2e/road/imperial-shop-buy.png";
    std::filesystem::remove(shot);
    // The list here is called `scrollView1`, spelled unlike the `srollview` of the two shops
    // above, so the prefixes cannot be exchanged between the tests.
    const std::string cells = "ImperialShop/scrollView1/";
    // The name is read before the click, so the good bought is known to be bread, which the stock
    // check below relies on. The short wait after the tip is shown lets the client run on a little
    // before the picture is taken.
    const std::string script = WriteScript("imperial-shop",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/0/Image\n"
                                           "click ImperialCity/OptionView/Cells/149\n"
                                           "expect-text " +
                                               cells +
                                               "0/nameLabel [FFFFFF]Bread[-]\n"
                                               // The shopkeeper greets the lord with a line.
                                               "expect-shown ImperialShop/talkContainer/talkLabel\n"
                                               "expect-shown ImperialShop/shopkeeper\n"
                                               "click " +
                                               cells +
                                               "0\n"
                                               "click ItemBuy/btn\n"
                                               "expect-shown WarnTipPanel\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "imperial-shop");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // There is no refresh in this script, so the purchase is the only shop request that is
    // counted.
    EXPECT_EQ(peers.game.Count(0x171), 1u) << run.output;
    // The good is the same item 501 as in the mysterious shop, and again 5 + 1 = 6. The result
    // does not depend on which tests ran before, as long as the demo starts each test with its 5
    // loaves.
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(501), 6) << "the demo held 5 loaves";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ShopTest, TheGuildShopFromItsCampGreetsTheMemberAndListsTheGuildsGoods) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-shop.png";
    std::filesystem::remove(shot);
    // No wait for play is written here because kToGuildCampMap begins with those steps itself; the
    // closing test below asserts it. The guild level is read first, then the first good and the
    // greeting, and only then is the shopkeeper touched.
    const std::string script =
        WriteScript("guild-shop", kToGuildCampMap +
                                      "wait 1.5\n"
                                      "click GuildWarMain/map/GWMapContainer/GWCities/City4/btn\n"
                                      "expect-text GuildShop/guildLv 4\n"
                                      "expect-shown GuildShop/scrollPanel/0/nameLabel\n"
                                      "expect-shown GuildShop/talkContainer/talkLabel\n"
                                      // A touch on the shopkeeper draws another line.
                                      "click GuildShop/shopkeeper\n"
                                      "wait 0.5\n"
                                      "screenshot " +
                                      shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-shop");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each needle opens a quote and leaves it unclosed, so it matches every path that begins with
    // the name: `No object "talkContainer` is found in a complaint about talkContainer itself and
    // in one about talkContainer/talkLabel. `find` gives npos when the output holds no such
    // complaint.
    for (const char* part : {"No object \"talkContainer", "No object \"shopkeeper"})
        EXPECT_EQ(run.output.find(part), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ShopTest, HeroesAreChosenForTheAutomaticBuying) {
    const std::string shot = kBuild + "/tests/e2e/road/shop-hero-choice.png";
    std::filesystem::remove(shot);
    // Menu 254 opens the settings directly, so neither the shop nor its hero-soul button takes
    // part. Hero 105 is awaited before 101 is clicked, so the list is known to be filled by then.
    // The chosen hero must show its mark, and after confirming, its name must stand in the first
    // place, hero0.
    const std::string script = WriteScript("shop-heroes",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 254\n"
                                           "click ShopAutoBuy/heroContainer/selectBtn\n"
                                           "expect-shown AutoHeroSelect/heroContainer/105\n"
                                           "click AutoHeroSelect/heroContainer/101\n"
                                           "expect-shown AutoHeroSelect/heroContainer/101/selectRoll\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click AutoHeroSelect/sureBtn\n"
                                               "expect-text ShopAutoBuy/heroContainer/hero0/heroName Liang\n"
                                               "click ShopAutoBuy/sureBtn\n"
                                               "expect-gone ShopAutoBuy\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "shop-heroes");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script presses two confirm buttons, the one of the hero choice and the one of the
    // settings, yet only one 0x175 may reach the server. Sending it from both windows would make
    // this 2.
    EXPECT_EQ(peers.game.Count(0x175), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ShopTest, EveryShopClosesByItsCloseControl) {
    // Every route starts in play; the camp map's route brings its own way into play.
    const std::string intoPlay = "wait-state 17\nwait 1\n";
    // `rfind` with position 0 can match only at the very start, so this means "begins with": 0 if
    // it does, npos if not. It has to be an ASSERT, because the last route below cuts off that
    // many characters, here 21, and would lose part of a real step if the beginning differed.
    ASSERT_EQ(kToGuildCampMap.rfind(intoPlay, 0), 0u);
    // One shop to open and leave. The route holds only the steps from play to the open window;
    // closing it again is left to OpenPictureAndClose.
    struct Shop {
        // The window's object name, which also goes into the picture's file name: WTShop gives
        // close-WTShop.png.
        const char* window;
        // Script steps that each end with a newline. The routes are joined without a separator, so
        // a missing newline would run two steps together. It is a std::string because the guild
        // shop's route is put together at run time.
        std::string route;
    };
    // All the routes run one after another in a single client, so each must find the city as the
    // one before left it. A new shop whose route starts in the city belongs above the guild shop.
    const Shop shops[] = {
        {"MysteriousShop", "click ImperialCity/Map/StructureContainer/13/Image\n"},
        {"HoroscopeShop",
         "click ImperialCity/Map/StructureContainer/16/Image\n"
         "click ImperialCity/OptionView/Cells/150\n"},
        {"ImperialShop",
         "click ImperialCity/Map/StructureContainer/0/Image\n"
         "click ImperialCity/OptionView/Cells/149\n"},
        {"WTShop", "click Menu1251\n"},
        // Last: the guild shop opens from the camp map, which stays behind it.
        {"GuildShop", kToGuildCampMap.substr(intoPlay.size()) +
                          "wait 1.5\nclick GuildWarMain/map/GWMapContainer/GWCities/City4/btn\n"},
    };
    // The steps into play are written once, at the head of the joined script; this is why the
    // guild shop's route has them cut off.
    std::string steps = intoPlay;
    std::vector<std::string> shots;
    for (const Shop& shop : shops) {
        // The path is stored before it is used, so the list checked at the end holds exactly the
        // pictures the script was told to take.
        shots.push_back(kBuild + "/tests/e2e/road/close-" + shop.window + ".png");
        // The three parts are the way in, the window expected and the picture's path. A window
        // that stays open fails the run here or gets in the way of the next route.
        steps += OpenPictureAndClose(shop.route, shop.window, shots.back());
    }
    const std::string script = WriteScript("shop-close", steps);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "shop-close");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The path is the message here and not the output, since it names the shop whose picture is
    // missing.
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

TEST_F(ShopTest, ALowLordsHeroSoulRouteClosesByItsCloseControl) {
    // A new lord, below the level that opens the automatic buying: the hero-soul button leads
    // to the route window.
    const std::string shot = kBuild + "/tests/e2e/road/close-GetSoulWay.png";
    // Only the last step is handed to OpenPictureAndClose. The mysterious shop is opened
    // beforehand and is not closed by this script, so the close control tested is that of
    // GetSoulWay.
    const std::string script =
        WriteScript("soul-route-close",
                    "wait-state 17\nwait 1\nclick ImperialCity/Map/StructureContainer/13/Image\n" +
                        OpenPictureAndClose("click MysteriousShop/heroSoulBtn\n", "GetSoulWay", shot));
    // The user must not be the demo lord: his level leads the same button to ShopAutoBuy, and
    // GetSoulWay would never appear.
    const ClientRun run =
        RunClient(peers, "--user seeker --role-name Seeker --script " + script + " --until-state 17",
                  "soul-route-close");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
