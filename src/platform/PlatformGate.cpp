#include "platform/PlatformGate.h"

namespace Vek::Core {
namespace {

enum Mode { SdkMode, SimulatedMode, NoSdk, ModeCount };
enum Column { OwnChannel, OtherChannel, Unchecked, ColumnCount };

// Rows: the build's SDK mode; columns: the channel as the operation sees it.
constexpr SdkRoad kRoads[ModeCount][ColumnCount] = {
    /* SDK       */ {SdkRoad::Publisher, SdkRoad::Default, SdkRoad::Publisher},
    /* simulated */ {SdkRoad::Simulated, SdkRoad::Simulated, SdkRoad::Simulated},
    /* none      */ {SdkRoad::Default, SdkRoad::Default, SdkRoad::Default},
};

} // namespace

SdkRoad RoadFor(SDKType type, bool hasSimulated, int channelType, ChannelCheck check) {
    const Mode mode = type == SDKType::SDK ? SdkMode : hasSimulated ? SimulatedMode : NoSdk;
    const Column column = check == ChannelCheck::AnyChannel ? Unchecked
                          : channelType == 0                ? OwnChannel
                                                            : OtherChannel;
    return kRoads[mode][column];
}

} // namespace Vek::Core
