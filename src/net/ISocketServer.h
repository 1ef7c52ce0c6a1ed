#pragma once
// One connection as the socket manager drives it: connect, reconnect, write a
// request frame, tell its status, close, and hand over what it received.

#include "net/Decode.h"
#include "net/SocketId.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vek::Core {

class PackData;

class ISocketServer {
public:
    // (connection, opcode, send generation) once a frame has been written.
    using SendOkHandler = std::function<void(SocketId, int opcode, std::uint64_t generation)>;

    virtual ~ISocketServer() = default;
    virtual void Start() = 0;
    virtual void Reconnect() = 0;
    virtual void SendProtoMessage(const PackData& packet, std::uint64_t generation) = 0;
    virtual SocketStatus Status() const = 0;
    virtual void Close() = 0;
    // The objects received since the last call, in arrival order (main thread).
    virtual std::vector<NetObject> OnFrame() = 0;

    SendOkHandler OnSendOK;
};

} // namespace Vek::Core
