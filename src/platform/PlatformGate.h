#pragma once
// Which road a platform operation takes: the publisher's SDK, the simulated SDK, or
// its default answer. The build's SDK type, whether a simulated SDK is configured and
// the channel type decide, and nothing else.

#include "platform/Channels.h"

namespace Vek::Core {

enum class SdkRoad { Publisher, Simulated, Default };

// How an operation looks at the channel type.
enum class ChannelCheck {
    OwnChannelOnly, // reaches the publisher's SDK only on its own channels (type 0)
    AnyChannel,     // device and attribution calls: the channel type does not matter
};

SdkRoad RoadFor(SDKType type, bool hasSimulated, int channelType, ChannelCheck check);

} // namespace Vek::Core
