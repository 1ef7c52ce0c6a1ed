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
    // The number of the socket that a frame of `id` written now goes out on; the
    // replies that socket receives carry it (NetObject::socketNumber). 0 when no
    // socket is open or the sender does not tell sockets apart.
    virtual std::uint64_t SocketNumber(SocketId) { return 0; }
};

} // namespace Vek::Core
