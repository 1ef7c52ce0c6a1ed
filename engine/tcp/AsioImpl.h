#pragma once
// Private to engine/tcp: the asio types behind IoThread, TcpStream and TcpListener.

#define ASIO_STANDALONE 1
#include <asio.hpp>

#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Vek::Engine {

struct IoThread::Impl {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::thread thread;
    std::thread::id threadId;
};

// Counts a completion once its handler has returned (TcpStream::Completions).
void NoteCompletion();

struct TcpStream::Impl : std::enable_shared_from_this<TcpStream::Impl> {
    explicit Impl(asio::io_context& context)
        : strand(asio::make_strand(context)), socket(strand), resolver(strand) {}

    struct PendingWrite {
        std::vector<std::uint8_t> bytes;
        WriteHandler handler;
    };

    asio::strand<asio::io_context::executor_type> strand;
    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(65536);
    // Guards what another thread's WriteNow reads: the writes not yet completed and
    // the descriptor of the connected socket (-1 when not connected). The socket is
    // closed under it, so a descriptor read under it is never one reused since.
    std::mutex sendLock;
    std::size_t unfinishedWrites = 0;
    int connectedHandle = -1;

    std::deque<PendingWrite> writes;
    // The writes at the front of `writes` that the socket is sending in one gathered
    // call, and their buffers (kept alive until it completes).
    std::size_t writesInFlight = 0;
    std::vector<asio::const_buffer> gathered;
    std::vector<std::pair<PendingWrite, std::size_t>> finished;
    bool closed = false;
    // What Traffic reports.
    std::atomic<std::uint16_t> localPort{0}, remotePort{0};
    std::atomic<std::uint64_t> written{0}, read{0};

    void ConnectTo(const asio::ip::tcp::endpoint& endpoint, ConnectHandler handler);
    void ReadMore(DataHandler onData, ReadErrorHandler onError);
    void MarkConnected();
    // Posts a write that was counted in unfinishedWrites.
    void Queue(PendingWrite write);
    void WriteQueued();
    void Written(std::error_code error, std::size_t size);
    void Finished(std::size_t count);
    void CloseNow();
};

} // namespace Vek::Engine
