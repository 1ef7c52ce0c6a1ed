// Paying by voucher as a player would: the gold button opens the VIP window, a product
// cell starts the top-up, the voucher confirmation's OK sends the payment and the
// server's result shows its message. The privilege page shows a level's gifts.

#include "ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Drives the client's VIP window by scripts and checks the outcome from both sides. Each test
// deletes its old screenshots, writes a script under a name of its own, runs the client against
// the fixture's peers and requires exit code 0 before it looks at anything else. The script's
// expect lines check what the player sees; the tests that buy something then check the frames the
// game server counted, its item book or the client's log. Each script waits for state 17 before
// its first click.
class VipTopupTest : public DemoRoadTest {};

// The same OK path is clicked twice: the first click accepts the payment, the second closes the
// result. The expect-text line for "Paid by voucher." stands between them, so the second click is
// meant for the result alert and not for the confirmation.
TEST_F(VipTopupTest, APurchaseByVoucherIsPaidAndConfirmed) {
    const std::string shot = kBuild + "/tests/e2e/road/vip-voucher.png";
    const std::string panelShot = kBuild + "/tests/e2e/road/vip-panel.png";
    // An old screenshot would satisfy the file check at the end even if this run drew none, so
    // both are deleted first. A missing file is no error for remove, so a first run works too.
    std::filesystem::remove(shot);
    std::filesystem::remove(panelShot);
    const std::string money = "MainUI/Container/MoneyBoard/Container/";
    // Product 3004 costs 6 vouchers; the demo lord holds 100.
    const std::string script = WriteScript(
        "vip",
        "wait-state 17\n"
        "wait 1\n"
        "click " +
            money +
            "Gold\n"
            "expect-text VIPPanel/topup_ContentContainer/topup_mScrollView/3004/nameLabel Gold*60\n"
            "wait 0.5\n"
            "screenshot " +
            panelShot +
            "\n"
            "click VIPPanel/topup_ContentContainer/topup_mScrollView/3004\n"
            "expect-shown VIPPanel/topup_ContentContainer/topup_mScrollView/3004/selectBorder\n"
            "expect-text AlertWithButtonView/Label Pay 6 vouchers for this product?\n"
            "click AlertWithButtonView/Buttons/OkButton\n"
            "expect-text AlertWithButtonView/Label Paid by voucher.\n"
            "wait 0.5\n"
            "screenshot " +
            shot +
            "\n"
            // The first purchase of product 4 is done: its pack gives way to the plain offer.
            "click AlertWithButtonView/Buttons/OkButton\n"
            "expect-gone VIPPanel/topup_ContentContainer/topup_mScrollView/3004\n"
            "expect-shown VIPPanel/topup_ContentContainer/topup_mScrollView/3005\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "vip");
    // A failed run ends the test here with the client's output as the message; the checks below
    // mean something only after a complete purchase.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Zero would mean that the confirmation's OK sent no payment, two that a single OK paid twice.
    EXPECT_EQ(peers.game.Count(0x1056), 1u) << run.output;
    const Book book = peers.game.Items().Of("demo");
    // 100 - 6 = 94 vouchers must be left. at throws when the book has no voucher entry, which
    // fails the test instead of comparing with a made-up zero.
    EXPECT_EQ(book.currencies.at(ItemBook::kVoucher), ItemBook::kDemoVouchers - 6);
    // The bit number is the product number, so product 4 gives 1 << 4 = 16. The comparison is for
    // equality, so a bit set for another product fails as well. The script sees the same first
    // purchase on screen, where cell 3004 goes and 3005 appears.
    EXPECT_EQ(book.topupStatus, 1u << 4) << "the server records the first purchase of product 4";
    // exists is asked first because file_size throws for a missing file.
    for (const std::string& file : {panelShot, shot})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) << run.output;
}

TEST_F(VipTopupTest, AMonthCardBoughtByVoucherShowsItsDaysLeft) {
    const std::string shot = kBuild + "/tests/e2e/road/vip-month-card.png";
    std::filesystem::remove(shot);
    // This cell is clicked to buy the card and is later the parent of descriptionLabel, which is
    // read only after the second OK has closed the result alert.
    const std::string card = "VIPPanel/topup_ContentContainer/topup_mScrollView/3001";
    // The month card (product 1) costs 30 vouchers and holds 30 days: 29 whole days are left.
    const std::string script = WriteScript("vipmonth",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click MainUI/Container/MoneyBoard/Container/Gold\n"
                                           "click " +
                                               card +
                                               "\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "expect-text AlertWithButtonView/Label Paid by voucher.\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "expect-text " +
                                               card +
                                               "/descriptionLabel 剩余天数：29\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "vipmonth");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The end is an exact number of seconds, 30 * 86,400 = 2,592,000, with no time of purchase
    // added. With one second gone, 2,591,999 / 86,400 rounds down to 29, the number the script
    // expects on the card.
    EXPECT_EQ(peers.game.Items().Of("demo").vipMonthEnd, 30u * 86400u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The price in the confirmation tells the two ways of paying apart: yuan here, vouchers in the
// voucher purchase. The second click on the card must bring the refusal instead of another
// confirmation, so it shows that the client already treats the card as owned.
TEST_F(VipTopupTest, AForeverCardPaidOnThePlatformIsOwnedAtOnceAndNotSoldAgain) {
    const std::string shot = kBuild + "/tests/e2e/road/vip-forever-card.png";
    std::filesystem::remove(shot);
    const std::string card = "VIPPanel/topup_ContentContainer/topup_mScrollView/3002";
    // 198 yuan is more than the lord's vouchers: the platform's (simulated) pay takes the
    // order, and its paid result marks the card owned before any account update.
    const std::string script =
        WriteScript("vipforever",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click MainUI/Container/MoneyBoard/Container/Gold\n"
                    "click " +
                        card +
                        "\n"
                        "expect-text AlertWithButtonView/Label Pay 198 yuan for this product?\n"
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "expect-text " +
                        card +
                        "/descriptionLabel [ff645c]已拥有[-]\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "wait 0.6\n"
                        "click " +
                        card +
                        "\n"
                        "expect-text AlertWithButtonView/Label You already own the forever card.\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "vipforever");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // This is the opcode that the voucher purchase counts once, so zero shows that the order did
    // not go through the game server's voucher payment.
    EXPECT_EQ(peers.game.Count(0x1056), 0u) << "no voucher payment";
    // 1073741824 is 1 << 30, so this card is bit 30 of topupStatus, and vipMonthEnd = 0 shows that
    // no month card came with it. The text is searched for as it stands, down to the three spaces
    // between the fields, so a change to that log line has to be made here too.
    EXPECT_NE(
        run.output.find("VipService OnTopupResult : model.vipMonthEnd = 0   model.topupStatus = 1073741824"),
        std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The page opens at level 1, so three clicks on the right button pass levels 2 and 3 and reach the
// page behind the top level.
TEST_F(VipTopupTest, TheVipPlusPageShowsItsFourBoxesAheadOfTheTotalTopUp) {
    const std::string shot = kBuild + "/tests/e2e/road/vip-plus.png";
    std::filesystem::remove(shot);
    // Object paths are matched by name, so the spelling CotentContainer has to stay as it is here.
    const std::string page = "VIPPanel/privilege_CotentContainer/";
    // A box's total is the top level's 1000 plus the gaps up to and including its own: box0 shows
    // 1000 + 100 = 1100 and box3 shows 1000 + 100 + 200 + 300 + 400 = 2000. A gap left out in
    // between would make box3 too small, so the first and last box are enough to check the sum.
    const std::string boxes = page + "privilege_vipnew/";
    // The demo table's top level is 3 at 1000; its first gap group is 100, 200, 300, 400.
    const std::string script = WriteScript("vipplus",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click MainUI/Container/MoneyBoard/Container/Gold\n"
                                           "click VIPPanel/vipButton\n"
                                           "click " +
                                               page +
                                               "privilege_rightButton\n"
                                               "click " +
                                               page +
                                               "privilege_rightButton\n"
                                               "click " +
                                               page +
                                               "privilege_rightButton\n"
                                               "expect-shown " +
                                               boxes +
                                               "box3\n"
                                               "expect-text " +
                                               boxes +
                                               "box0/totalExpLabel 1100\n"
                                               "expect-text " +
                                               boxes +
                                               "box3/totalExpLabel 2000\n"
                                               "expect-gone " +
                                               boxes +
                                               "box0/icon2\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    // Nothing is bought on this page, so there is no server state to compare: the script's
    // expectations and the screenshot are the whole check.
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "vipplus");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Level 1 has two gifts, so gift0 and gift1 must have pictures and the third slot, gift2, must be
// gone. The amount belongs to the name's text and follows the closed colour tag, as in
// "[11d311]Silver[-] x1000".
TEST_F(VipTopupTest, ALevelsGiftSlotsShowTheGiftsPicturesAndColouredNames) {
    const std::string shot = kBuild + "/tests/e2e/road/vip-privilege.png";
    std::filesystem::remove(shot);
    const std::string gifts = "VIPPanel/privilege_CotentContainer/privilege_vipold1/";
    // An account at VIP 0 opens the privilege page at level 1, whose gifts are silver and gold.
    const std::string script =
        WriteScript("vipgifts",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click MainUI/Container/MoneyBoard/Container/Gold\n"
                    "click VIPPanel/vipButton\n"
                    "expect-text VIPPanel/privilege_CotentContainer/privilege_vipLevelLabel 1\n"
                    "expect-sprite " +
                        gifts +
                        "gift0 Icon/Currency/1\n"
                        "expect-sprite " +
                        gifts +
                        "gift1 Icon/Currency/0\n"
                        "expect-text " +
                        gifts +
                        "gift0/Name [11d311]Silver[-] x1000\n"
                        "expect-gone " +
                        gifts +
                        "gift2\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    // The output is needed below as a log and not just as a failure message. The text searched for
    // there ends at "gift" without a number, so it would match a failed lookup of gift0 as well as
    // one of gift3.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "vipgifts");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The page knows its three slots: it never goes looking for a fourth.
    EXPECT_EQ(run.output.find("No object \"privilege_CotentContainer/privilege_vipold1/gift"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
