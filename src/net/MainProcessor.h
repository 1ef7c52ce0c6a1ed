#pragma once
// The request queues of one connection: system requests before normal ones, one
// frame in flight, requests kept until a reply of one of their wait opcodes, and
// the time-out event when requests are pending and nothing was written for 5 s.
//
// Every call must hold Lock() (recursive): the packet manager and the chat
// controller take it on the main thread, write notices take it on the I/O thread.

#include "net/SocketId.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace Vek::Core {

class Session;
class IFrameSender;
class INetFlow;

using PacketChannel = std::deque<Session*>;

// The request queues of a connection as the packet manager and the chat controller
// drive them.
class IPacketProcessor {
public:
    virtual ~IPacketProcessor() = default;
    virtual void Push(Session* session) = 0;
    virtual void Update() = 0;
    virtual void Clear(int mask) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The frame of send `generation` has been written.
    virtual void SendOK(std::uint64_t generation) = 0;
    // A message of `opcode` has been handled; `socketNumber` is the socket it came from
    // (NetObject::socketNumber, 0 when unknown).
    virtual void RecvOK(int opcode, std::uint64_t socketNumber = 0) = 0;
    virtual bool CheckIndicum() const = 0;
    // Requests queued, written or not.
    virtual std::size_t Pending() const = 0;
};

class MainProcessor : public IPacketProcessor {
public:
    static constexpr double timeout = 5.0;

    MainProcessor(SocketId id, IFrameSender* socketManager, INetFlow* flow);
    ~MainProcessor() override;

    std::recursive_mutex& Lock() { return lock_; }

    void Push(Session* session) override;
    void Update() override;
    void Clear(int mask) override;
    void Start() override;
    void Stop() override;
    void SendOK(std::uint64_t generation) override;
    void RecvOK(int opcode, std::uint64_t socketNumber = 0) override;
    bool CheckIndicum() const override;

    bool Running() const {
        std::lock_guard lock(lock_);
        return running;
    }
    bool Sending() const {
        std::lock_guard lock(lock_);
        return sending;
    }
    std::size_t Pending() const override {
        std::lock_guard lock(lock_);
        return session.size() + syssess.size();
    }
    SocketId Id() const { return socketId; }

private:
    void Next();
    bool Completes(const Session& s, int opcode, std::uint64_t socketNumber) const;
    // Fails the requests written on a socket that a newer one has replaced: their
    // replies can no longer come. True when any went.
    bool DropOrphans();
    // What the time-out waited for: the oldest request written and not answered, with
    // its waits and how long ago it went.
    std::string Overdue() const;

    PacketChannel session;
    PacketChannel syssess;
    SocketId socketId;
    double cacheTime = 0;
    double lastRequest = 0;
    // A send since the last time-out or clear arms the time-out (also a send at
    // game time 0, which a "lastRequest above 0" test would miss).
    bool armed = false;
    bool running = false;
    bool sending = false;
    std::uint64_t nextGeneration = 0;
    std::uint64_t inFlight = 0; // generation of the frame being written; 0 when none
    IFrameSender* socketManager;
    INetFlow* flow;
    mutable std::recursive_mutex lock_;
};

} // namespace Vek::Core
