/*
 * Builds the coloured time-left line for the tower windows and gives them their two shared access
 * points. The ports are one static object made on first use, so hooks set through Current are seen
 * by later callers, while TowerServiceOf reads the service's instance pointer afresh on each call.
 */
#include "pve/towerview/TowerViewKit.h"

#include "pve/tower/TowerService.h"

#include <cstdio>

namespace Vek::Module {
namespace {

constexpr std::uint32_t kDay = 86400, kHour = 3600;
constexpr int kDayText = 259, kHourText = 513, kLeftText = 846, kClosedText = 847;

std::string TwoDigits(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u", value);
    return text;
}

} // namespace

TowerViewPorts& TowerViewPorts::Current() {
    static TowerViewPorts ports;
    return ports;
}

TowerService* TowerServiceOf() { return TowerService::instance; }

std::string TowerTimeText(std::uint32_t leftTime) {
    const std::string left = "[-][d7bd70]" + Text(kLeftText) + "[-]";
    if (leftTime == 0) return "[d7bd70]" + Text(kClosedText) + "[-]";
    if (leftTime > kDay) {
        // A started hour counts as a whole one: 90001 seconds leave 3601 after the day, which
        // gives 2 hours.
        const std::uint32_t hours = (leftTime % kDay + kHour - 1) / kHour;
        return "[11d311]" + std::to_string(leftTime / kDay) + Text(kDayText) + std::to_string(hours) +
               Text(kHourText) + left;
    }
    const std::uint32_t within = leftTime % kDay;
    return "[11d311]" + TwoDigits(within / kHour) + ":" + TwoDigits(within % kHour / 60) + ":" +
           TwoDigits(within % 60) + left;
}

} // namespace Vek::Module
