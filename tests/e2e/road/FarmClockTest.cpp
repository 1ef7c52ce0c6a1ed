// The development server's farm counts a crop's time as the client does: the client
// counts the reported seconds down on ticks of a phase of its own, so it may show a crop
// ripe up to a second early; the server reports the seconds left rounded up and takes
// the crop as ripe in that last second, not refusing the harvest the client asks for.

#include "proto/C_Minion_FarmHarvest_0x53C.h"
#include "proto/C_Minion_FarmPlant_0x53B.h"
#include "proto/Codec.h"
#include "proto/S_Minion_FarmHarvest_0x53C.h"
#include "proto/S_Minion_FarmInfo_0x53A.h"
#include "tools/devserver/game/FarmFields.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

constexpr const char* kClockFarmer = "clock farmer";
constexpr double kClockPlanted = 1000.3; // a common crop: ripe 120 s later

std::uint32_t ReportedSeconds(FarmFields& fields, double now, std::uint32_t field) {
    const auto info = Core::PB::DecodeAs<Core::PB::S_Minion_FarmInfo_0x53A>(fields.Info(now).body);
    return info && field < info->info.size() ? info->info[field].time : ~0u;
}

TEST(FarmClockTest, ACropIsReportedInSecondsRoundedUpAndRipeWithinItsLastSecond) {
    const struct {
        double harvestAt;
        std::uint32_t reported; // the seconds left a farm state would report then
        bool harvested;
    } cases[] = {
        {kClockPlanted + 0.6, 120, false}, // 119.4 s left: still the 120th second to count
        {kClockPlanted + 118.9, 2, false},
        {kClockPlanted + 119.1, 0, true}, // the client's count may have reached 0
        {kClockPlanted + 121, 0, true},
    };
    for (const auto& c : cases) {
        ItemBook items;
        FarmFields fields;
        items.FullList(kClockFarmer, Role{});
        fields.Info(kClockPlanted);
        Core::PB::C_Minion_FarmPlant_0x53B plant;
        plant.farmid = 0;
        plant.type = 1;
        ASSERT_EQ(fields.Plant(items, kClockFarmer, Core::PB::Encode(plant), kClockPlanted).size(), 2u);
        EXPECT_EQ(ReportedSeconds(fields, kClockPlanted, 0), 120u);
        EXPECT_EQ(ReportedSeconds(fields, c.harvestAt, 0), c.reported) << c.harvestAt;
        Core::PB::C_Minion_FarmHarvest_0x53C harvest;
        harvest.farmid = 0;
        const auto reply = Core::PB::DecodeAs<Core::PB::S_Minion_FarmHarvest_0x53C>(
            fields.Harvest(items, kClockFarmer, Core::PB::Encode(harvest), c.harvestAt).front().body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result == 0, c.harvested) << c.harvestAt;
    }
}

} // namespace
} // namespace Vek::DevServer
