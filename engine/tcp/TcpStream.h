#pragma once
// One TCP connection. Every completion runs on the owning IoThread, serialised per
// stream (a strand), so the handlers of one stream never run at the same time.
// Calls may come from any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

class IoThread;

struct TcpEndpoint {
    std::string address; // numeric address
    std::uint16_t port = 0;
    std::string ToString() const;
};

// What one stream has carried: the bytes given to it to write, the bytes read and handed to
// its reader (counted once the reader has returned, so what they caused is done), and its
// two ports, 0 until it is connected.
struct TcpTraffic {
    std::uint16_t localPort = 0;
    std::uint16_t remotePort = 0;
    std::uint64_t written = 0;
    std::uint64_t read = 0;
};

class TcpStream {
public:
    // error is empty on success.
    using ConnectHandler = std::function<void(const std::string& error, const TcpEndpoint& endpoint)>;
    using DataHandler = std::function<void(const std::uint8_t* data, std::size_t size)>;
    // "connection closed" when the peer closed it; otherwise the socket error.
    using ReadErrorHandler = std::function<void(const std::string& error)>;
    using WriteHandler = std::function<void(const std::string& error, std::size_t written)>;

    explicit TcpStream(IoThread& io);
    ~TcpStream(); // closes
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Resolves the host and connects to its first address.
    void Connect(const std::string& host, std::uint16_t port, ConnectHandler handler);
    // Connects to a known address without resolving a name.
    void Connect(const TcpEndpoint& endpoint, ConnectHandler handler);

    // Reads until an error or Close; each chunk goes to onData as it arrives.
    void StartReading(DataHandler onData, ReadErrorHandler onError);

    // Copies the bytes; writes go out whole and in call order, and the handler hears
    // of the bytes of its own write. Writes made while one is being sent go out
    // together after it, in one call.
    void Write(const std::uint8_t* data, std::size_t size, WriteHandler handler);
    // The same, taking the bytes over instead of copying them.
    void Write(std::vector<std::uint8_t> bytes, WriteHandler handler);
    // Writes on the calling thread, without waking the I/O thread, when no earlier
    // write is unfinished and the socket takes every byte at once: then true, and the
    // handler is not called (the bytes are written). Otherwise false, and the rest
    // goes out as by Write, the handler hearing of every byte.
    bool WriteNow(std::vector<std::uint8_t> bytes, WriteHandler handler);

    // Closes the socket; pending operations complete with an error. Never blocks.
    void Close();

    // Safe from any thread.
    TcpTraffic Traffic() const;

    // The completions of every stream and listener of the process (a connect, a chunk read
    // and handled, a read error, an accept), counted once their handlers have returned, so
    // that a thread waiting on what several streams carry sleeps until one of them moves.
    static std::uint64_t Completions();
    // Waits until Completions() is no longer `seen`, at most `patience`; returns the count.
    static std::uint64_t AwaitCompletion(std::uint64_t seen, std::chrono::microseconds patience);

    struct Impl;
    explicit TcpStream(std::shared_ptr<Impl> impl);

private:
    std::shared_ptr<Impl> impl_;
};

// Accepts connections on 127.0.0.1 only.
class TcpListener {
public:
    using AcceptHandler = std::function<void(std::unique_ptr<TcpStream> stream)>;

    explicit TcpListener(IoThread& io);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Binds the loopback address; port 0 picks a free one. Returns the bound port,
    // or 0 with `error` filled.
    std::uint16_t Listen(std::uint16_t port, std::string* error = nullptr);
    // Accepts until Close; each accepted stream is handed over on the IoThread.
    void Accept(AcceptHandler handler);
    void Close();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace Vek::Engine
