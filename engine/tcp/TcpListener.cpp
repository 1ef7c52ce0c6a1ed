#include "engine/tcp/AsioImpl.h"

namespace Vek::Engine {

struct TcpListener::Impl : std::enable_shared_from_this<TcpListener::Impl> {
    explicit Impl(asio::io_context& ctx) : context(ctx), strand(asio::make_strand(ctx)), acceptor(strand) {}

    asio::io_context& context;
    asio::strand<asio::io_context::executor_type> strand;
    asio::ip::tcp::acceptor acceptor;

    void AcceptNext(AcceptHandler handler) {
        auto stream = std::make_shared<TcpStream::Impl>(context);
        acceptor.async_accept(stream->socket, [self = shared_from_this(), stream,
                                               handler = std::move(handler)](std::error_code error) mutable {
            if (error == asio::error::operation_aborted || !self->acceptor.is_open()) return;
            if (!error) {
                std::error_code ignored;
                stream->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                stream->MarkConnected();
                handler(std::make_unique<TcpStream>(stream));
                NoteCompletion();
            }
            self->AcceptNext(std::move(handler));
        });
    }
};

TcpListener::TcpListener(IoThread& io) : impl_(std::make_shared<Impl>(io.impl().context)) {}
TcpListener::~TcpListener() { Close(); }

std::uint16_t TcpListener::Listen(std::uint16_t port, std::string* error) {
    std::error_code ec;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    auto& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        if (error) *error = ec.message();
        std::error_code ignored;
        acceptor.close(ignored);
        return 0;
    }
    return acceptor.local_endpoint().port();
}

void TcpListener::Accept(AcceptHandler handler) {
    asio::post(impl_->strand, [self = impl_, handler = std::move(handler)]() mutable {
        self->AcceptNext(std::move(handler));
    });
}

void TcpListener::Close() {
    asio::post(impl_->strand, [self = impl_] {
        std::error_code ignored;
        self->acceptor.close(ignored);
    });
}

} // namespace Vek::Engine
