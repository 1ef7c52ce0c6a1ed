#pragma once
// One TCP connection of the client (game or chat server): connects, writes one
// request frame at a time, reads frames, decodes them on the I/O thread and keeps
// the decoded objects and the errors until the main thread takes them (OnFrame).
//
// The connection's lock guards the frame write (enciphering included), key
// installation, errors and Close. The decoded objects have a lock of their own, so
// that reading never waits for a write: the thread writing a frame on a shared core
// may be the one the reply is read for. Completions of a socket that has since been
// replaced are recognised by the socket's number and skipped.
//
// A frame the socket takes at once is written on the sending thread, and its notice
// comes on that thread before SendProtoMessage returns; otherwise the I/O thread
// writes it and notices it.

#include "net/Decode.h"
#include "net/GameCrypto.h"
#include "net/ISocketServer.h"
#include "net/ReadData.h"
#include "net/SocketId.h"

#include "engine/tcp/TcpStream.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::Engine {
class IoThread;
} // namespace Vek::Engine

namespace Vek::Core {

class PackData;

class AsyncSocketServer : public ISocketServer {
public:
    // OnSendOK comes on the I/O thread, or on the sending thread when the socket took
    // the frame at once.
    // A failed connection-health event: the text of the error.
    using ErrorReporter = std::function<void(const std::string& text)>;

    AsyncSocketServer(Engine::IoThread& io, SocketId id, Decode* decoder);
    ~AsyncSocketServer() override;

    std::string URL;
    int Port = 0;

    void Start() override;
    void Reconnect() override;
    void Close() override;
    void SendProtoMessage(const PackData& packet, std::uint64_t generation) override;
    SocketStatus Status() const override { return static_cast<SocketStatus>(status.load()); }
    // The number of the open socket, which every object it receives carries; 0 when none
    // is open. Each connect opens a socket of a new number.
    std::uint64_t LiveNumber();
    std::vector<NetObject> OnFrame() override;
    // Frames decoded so far, over every socket of this connection; a count that moved
    // tells a waiting frame loop that something came in.
    std::uint64_t FramesReceived() const { return framesReceived.load(std::memory_order_relaxed); }
    // The open socket's ports and bytes, its bytes read counted once they are decoded and
    // waiting for OnFrame; all zero while none is open.
    Engine::TcpTraffic Traffic() const;

    void InitCrypto(GameCrypto* front) { crypto = front; }
    // Installs the connection's cipher key. A key the library refuses closes the
    // connection with an error: bodies must not go out in clear instead.
    bool InstallKey(const CipherKey& key, const CipherKey& iv);

    ErrorReporter reporter;
    SocketId Id() const { return sid; }

private:
    void OnConnected(std::uint64_t number, const std::string& error, const Engine::TcpEndpoint& endpoint);
    void OnData(std::uint64_t number, const std::uint8_t* data, std::size_t size);
    // The error entry of every completion path.
    void Error(std::uint64_t number, const std::string& error);
    void ErrorLocked(std::uint64_t number, const std::string& error);
    void FailNow(const std::string& error);
    // True when the frame was written on this thread.
    bool WriteFrame(const PackData& packet, std::uint64_t generation);
    void NoticeWritten(int opcode, std::uint64_t generation);
    // Called with the lock held whenever socket_ or socketNumber changes.
    void SocketChanged();
    bool IsCurrent(std::uint64_t number) const { return socket_ && number == socketNumber; }

    Engine::IoThread& io;
    SocketId sid;
    Decode* decode;
    GameCrypto* crypto = nullptr;
    std::unique_ptr<Engine::TcpEndpoint> endp;
    std::shared_ptr<Engine::TcpStream> socket_;
    std::uint64_t socketNumber = 0;
    std::atomic<int> status{static_cast<int>(SocketStatus::None)};
    ReadData rdata;
    std::vector<std::string> errqueue;
    std::atomic<std::uint64_t> framesReceived{0};
    mutable std::mutex lock_;
    // Guards the decoded objects and the number of the socket they may come from
    // (socketNumber while there is a socket, else 0).
    std::mutex handover_;
    std::vector<NetObject> frametemp;
    std::uint64_t liveNumber_ = 0;
};

} // namespace Vek::Core
