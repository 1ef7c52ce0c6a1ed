#pragma once

#include "net/SocketId.h"

#include <cstdint>

namespace Vek::Core {

class PackData;

// Writes one request frame on a connection. The write notice comes back later
// with the same generation number.
class IFrameSender {
public:
    virtual ~IFrameSender() = default;
    virtual void SendProtoMessage(SocketId id, const PackData& packet, std::uint64_t generation) = 0;
};

} // namespace Vek::Core
