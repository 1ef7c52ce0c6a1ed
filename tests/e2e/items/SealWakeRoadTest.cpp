// Inscription and awakening in play. The third demo hero wears an awakened jade seal
// (colour 6): its stripe page's first stripe opens the activation, the picker offers the pack's
// one-star jade seal beside the ink stone the stripe takes; the seal was refined past its
// star, so the activation asks first; the
// server lights the stripe, spends the seal and an ink stone, and the cell lights, its
// burst played once. The second hero wears a full amber seal: at lord level 50 its
// awakening is allowed, its window shows the two materials it takes, the server turns
// it into the awakened jade seal with one star,
// and the result shows.

#include "proto/C_Seal_ActiveStripe_0x52A.h"
#include "proto/C_Seal_Wake_0x529.h"
#include "proto/Codec.h"
#include "tests/e2e/items/SealWakeKit.h"

namespace Vek::DevServer {
namespace {

// The demo book's pack seal: one star, slots at level 2.
constexpr std::uint32_t kWakePackSeal = 90007;

// Runs one client session against an in-process server and judges it from three sides: the
// script's own expectations on the screen, the requests the server received, and the server's book
// and role afterwards. The stripe comes first and the awakening second, on different heroes, so
// each leaves its own seal to check.
TEST(SealWakeRoadTest, AStripeLightsForASpentSealAndAFullSealAwakens) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The lord is reworked before the client starts, so the session opens on the prepared level,
    // seals and materials. The two uids are kept because the checks after the run look the same
    // seals up again.
    const auto [amber, jade] = PrepareSealWake(peers.game);
    // The kit returns either both uids or two zeros, so testing amber covers jade as well.
    ASSERT_NE(amber, 0u);
    const std::string stripeShot = kBuild + "/tests/e2e/items/seal-stripe.png";
    const std::string wakeShot = kBuild + "/tests/e2e/items/seal-wake.png";
    const std::string announceShot = kBuild + "/tests/e2e/items/seal-announce.png";
    // Shots left by an earlier run would satisfy the size check at the end, so they go first.
    // Removing a file that isn't there is no error.
    for (const std::string& shot : {stripeShot, wakeShot, announceShot}) std::filesystem::remove(shot);
    // The page's cells count from 0 while the request counts from 1: a click on Stripe0 must reach
    // the server as stripe 1.
    const std::string stripe = "SealView/Content/StripePage/Stripe0";
    // The steps depend on their order. The stripe's Effect must be gone before the click and shown
    // after it, which ties the light to this activation. The picker's cell is named by the pack
    // seal's uid, and Default disappears once that seal is chosen. The alert is confirmed before
    // SealStripeAct can close. The toggle is shown for the awakened seal and gone for the amber
    // one, where SkillSprite takes its place. The announcement is expected after the result has
    // been clicked away.
    const std::string script = WriteScript("seal-wake",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/16/Image\n"
                                           "click ImperialCity/OptionView/Cells/220\n"
                                           "wait 1\n"
                                           "click SealView/Heads/grid/Head" +
                                               std::to_string(kStripeHero) +
                                               "\n"
                                               "expect-shown SealView/Content/Toggle\n"
                                               "expect-gone SealView/Content/SkillSprite\n"
                                               "click SealView/Content/Toggle\n"
                                               "expect-shown " +
                                               stripe +
                                               "\n"
                                               "expect-gone " +
                                               stripe +
                                               "/Effect\n"
                                               "click " +
                                               stripe +
                                               "\n"
                                               "wait 1\n"
                                               "expect-shown SealStripeAct/BtnAct\n"
                                               "expect-sprite SealStripeAct/Item2 Icon/Item/508\n"
                                               "click SealStripeAct/BtnChoose\n"
                                               "click SealStripeAct/Picker/Grid/Cell" +
                                               std::to_string(kWakePackSeal) +
                                               "\n"
                                               "click SealStripeAct/Picker/BtnOk\n"
                                               "expect-gone SealStripeAct/Default\n"
                                               "click SealStripeAct/BtnAct\n"
                                               "wait 0.5\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "wait 1.5\n"
                                               "expect-gone SealStripeAct\n"
                                               "expect-shown " +
                                               stripe +
                                               "/Effect\n"
                                               "expect-gone " +
                                               stripe +
                                               "/Particle\n"
                                               "screenshot " +
                                               stripeShot +
                                               "\n"
                                               "click SealView/Heads/grid/Head" +
                                               std::to_string(kWakeHero) +
                                               "\n"
                                               "expect-gone SealView/Bar/BtnStarUp\n"
                                               "expect-gone SealView/Content/Toggle\n"
                                               "expect-shown SealView/Content/SkillSprite\n"
                                               "click SealView/Bar/BtnWeakUp\n"
                                               "wait 1\n"
                                               "expect-shown SealWeakUp/BtnOk\n"
                                               "expect-shown SealWeakUp/Right/Name\n"
                                               "expect-sprite SealWeakUp/Material1 Icon/Item/506\n"
                                               "expect-sprite SealWeakUp/Material2 Icon/Item/508\n"
                                               "click SealWeakUp/BtnOk\n"
                                               "wait 3\n"
                                               "expect-shown SealWeakUp/Result\n"
                                               "screenshot " +
                                               wakeShot +
                                               "\n"
                                               "click SealWeakUp/Result\n"
                                               "wait 1\n"
                                               "expect-gone SealWeakUp\n"
                                               "expect-text MenuOpenAction/Name Amber seal awakened\n"
                                               "screenshot " +
                                               announceShot +
                                               "\n"
                                               "click MenuOpenAction/Bg\n"
                                               "wait 0.5\n"
                                               "expect-gone MenuOpenAction\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "seal-wake");
    // A failed run stops the test here, since the checks below assume both actions went through;
    // the client's output is printed as the reason.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stripes;
    std::vector<std::uint32_t> wakes;
    // The server's received frames hold the whole session, so the two opcodes of interest are
    // picked out. A body that doesn't decode adds nothing and then shows up as a missing entry in
    // the comparisons.
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x52A)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_ActiveStripe_0x52A>(frame.body))
                stripes.emplace_back(request->stripe, request->sealUsed);
        if (frame.opcode == 0x529)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Seal_Wake_0x529>(frame.body))
                wakes.push_back(request->uid);
    }
    // The whole list is compared, so a second activation request fails the test just as a missing
    // one does.
    EXPECT_EQ(stripes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, kWakePackSeal}}));
    // The braces make a list of one element, the uid itself, not a vector of that many zeros.
    EXPECT_EQ(wakes, std::vector<std::uint32_t>{amber});
    // Taken after the run, so it holds the outcome of both requests. The name must be the user the
    // client logged in as and the kit prepared, or the at() lookups below throw.
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.separate.count(kWakePackSeal), 0u) << "the pack seal was spent";
    // The shift binds tighter than the mask, so this reads bit 7 alone: 0x81 >> 7 is 1, and 1 & 1
    // is 1. Stripe 1 sits directly above the low seven bits.
    EXPECT_EQ(book.separate.at(jade).attr.at(0) >> 7 & 1u, 1u) << "stripe 1 lit";
    EXPECT_EQ(book.separate.at(amber).id, SealDesk::kWakeInto);
    // The kit set this word to 5, so a seal that merely changed its id would still read 5 here; 1
    // shows that the awakening reset the low seven bits.
    EXPECT_EQ(book.separate.at(amber).attr.at(0) & 0x7F, 1u);
    // The book proves the server's side; this line proves that the client showed the same id and
    // star count.
    EXPECT_NE(run.output.find("SealWeakUpAnimation: shows " + std::to_string(SealDesk::kWakeInto) +
                              " with 1 stars"),
              std::string::npos)
        << run.output;
    // The script finds the Particle gone, which would also hold if the burst had never started.
    // The missing "no clip" message rules that case out.
    EXPECT_EQ(run.output.find("SealViews: no clip"), std::string::npos) << "the stripe's burst played";
    EXPECT_NE(run.output.find("SealView: page clip SealStripeShowAnimation"), std::string::npos)
        << run.output;
    const auto lord = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(lord);
    // The kit cleared this bit, so finding it set means the announcement was recorded during this
    // run. Bit 55 lies beyond 32 bits, hence the 1ull.
    EXPECT_NE(lord->guideSteps & (1ull << kAmberAnnouncementStep), 0u) << "announced once";
    // file_size throws for a missing file, so a shot that was never taken fails the test too, not
    // just an empty one.
    for (const std::string& shot : {stripeShot, wakeShot, announceShot})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
