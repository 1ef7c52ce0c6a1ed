#pragma once
// Private to engine/tcp: the asio types behind IoThread, TcpStream and TcpListener.

#define ASIO_STANDALONE 1
#include <asio.hpp>

#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"

#include <deque>
#include <thread>
#include <vector>

namespace Vek::Engine {

struct IoThread::Impl {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::thread thread;
    std::thread::id threadId;
};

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
    std::deque<PendingWrite> writes;
    bool closed = false;

    void ConnectTo(const asio::ip::tcp::endpoint& endpoint, ConnectHandler handler);
    void ReadMore(DataHandler onData, ReadErrorHandler onError);
    void WriteFront();
    void CloseNow();
};

} // namespace Vek::Engine
