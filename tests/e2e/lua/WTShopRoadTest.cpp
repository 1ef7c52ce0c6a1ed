// The western-treasure shop in play: the HUD's button opens the event's shop window,
// which lists the shop-type-6 goods of the server's list in its two-row grid, followed by
// the two invisible filler cells.

#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace Vek::DevServer {
namespace {

const std::string kBuild = VEK_BINARY_DIR;
const std::string kHere = kBuild + "/tests/e2e/lua";

TEST(WTShopRoadTest, TheEventShopListsItsGoodsInTheGrid) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/wt_shop.png";
    std::filesystem::remove(shot);
    const std::string script = kHere + "/wt_shop.txt";
    // The demo shop holds two goods: cells 0 and 1, fillers 2 and 3.
    std::ofstream(script) << "wait-state 17\n"
                             "click Menu1251\n"
                             "expect-shown WTShop/srollview/1\n"
                             "expect-shown WTShop/srollview/3\n"
                             "wait 0.5\n"
                             "screenshot " +
                                 shot + "\n";
    const std::string save = kHere + "/save_wt_shop";
    std::filesystem::remove_all(save);
    const std::string command = kBuild + "/app/vek-client --data " + kBuild + "/content --save " + save +
                                " --account " + peers.account.Root(AccountRoot::Normal) + "," +
                                peers.account.Root(AccountRoot::Fallback) + " --user demo --script " +
                                script + " --until-state 17 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) output += line;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("WTShop/srollview/4"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
