#pragma once
// One request and its encoded body, both pooled.

#include "net/SimplePool.h"
#include "net/SocketId.h"

#include <cstdint>
#include <vector>

namespace Vek::Core {

class PacketManager;

class PackData : public ISimplePoolItem<PackData> {
public:
    int protoId = 1;
    std::vector<std::uint8_t> stream;

    void Release();
};

class Session : public ISimplePoolItem<Session> {
public:
    static constexpr int Sys = 1;
    static constexpr int Norm = 2;
    static constexpr int Infi = 4;
    static constexpr int All = 7;
    static constexpr int NonSys = 6;

    SocketId socketId = SocketId::Main;
    PackData* packet = nullptr;
    std::vector<int> waits;
    // The write of this request's frame has been confirmed.
    bool sent = false;
    // Send number of the frame handed to the socket for this request; 0 when it is
    // not on its way. Write notices carry it, so a notice can only ever concern the
    // send it was made for, whatever has been pooled and reused since.
    std::uint64_t generation = 0;
    // The socket its frame was last handed to (IFrameSender::SocketNumber); 0 when none.
    // A stop keeps it: a reply from that socket answers the frame that went out on it.
    std::uint64_t writtenOn = 0;
    // Game time at which its frame was last handed to the socket.
    double writtenAt = 0;
    int type = Norm;
    PacketManager* packetManager = nullptr;

    void Release();
};

} // namespace Vek::Core
