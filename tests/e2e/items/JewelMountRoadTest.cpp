// The jewel mount window as a player reaches it: the HUD's equipment button, the demo
// rider's head and his pendant, whose first socket is empty while the pack holds a greater
// ruby. The window shows the ruby's picture and its experience bar full at its top level;
// its mount button sends the ruby to the pendant's socket, and the socket then draws it.

#include "proto/C_Item_JewelEquip_0x34.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class JewelMountRoadTest : public DemoRoadTest {};

TEST_F(JewelMountRoadTest, ThePendantsEmptySocketTakesTheGreaterRubyFromTheMountWindow) {
    const std::string shot = FreshShot(kHere + "/jewel-mount.png");
    const std::string mounted = FreshShot(kHere + "/jewel-mounted.png");
    const std::string equipment = "EquipmentWrapper/Equipment/";
    const std::string socket = equipment + "Pages/Page3/Sockets/Socket0";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("click Menu36"),
             std::string("wait 0.5"),
             "click " + equipment + "Heads/Head7001",
             "click " + equipment + "Slots/Accessories/Slot7",
             std::string("wait 0.5"),
             "expect-gone " + socket + "/Icon",
             "click " + socket,
             std::string("expect-text JewelMount/Left/Icon/Level +5"),
             std::string("expect-text JewelMount/Left/Experience 已达最高等级"),
             std::string("expect-shown JewelMount/Left/Progress/Fill"),
             std::string("expect-shown JewelMount/Left/Icon/Image"),
             std::string("wait 0.5"),
             "screenshot " + shot,
             std::string("click JewelMount/Left/BtnMount"),
             std::string("expect-gone JewelMount"),
             "expect-shown " + socket + "/Icon",
             "expect-text " + socket + "/Level +5",
             std::string("wait 0.5"),
             "screenshot " + mounted,
         })
        steps += step + "\n";
    const ClientRun run = PlayScript("jewel-mount", steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(mounted) && std::filesystem::file_size(mounted) > 0) << run.output;

    // The pendant is accessory 1 of the rider: its socket 0 is addressed as the accessory's
    // position shifted by three, with the accessory marker 7 as the slot.
    constexpr std::uint32_t kPendant = ItemBook::kDemoRider << 2 | 1;
    int sent = 0;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x34) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Item_JewelEquip_0x34>(frame.body);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->host(), kPendant << 3);
        EXPECT_EQ(request->slot(), 7u);
        EXPECT_EQ(request->type, 0u);
        ++sent;
    }
    EXPECT_EQ(sent, 1);
}

} // namespace
} // namespace Vek::DevServer
