#include "engine/tcp/AsioImpl.h"

namespace Vek::Engine {

std::string TcpEndpoint::ToString() const {
    if (address.find(':') != std::string::npos) return "[" + address + "]:" + std::to_string(port);
    return address + ":" + std::to_string(port);
}

namespace {

TcpEndpoint ToEndpoint(const asio::ip::tcp::endpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

} // namespace

void TcpStream::Impl::ConnectTo(const asio::ip::tcp::endpoint& endpoint, ConnectHandler handler) {
    std::error_code ec;
    if (socket.is_open()) socket.close(ec);
    socket.open(endpoint.protocol(), ec);
    if (!ec) socket.set_option(asio::socket_base::linger(false, 0), ec);
    if (ec) {
        handler(ec.message(), ToEndpoint(endpoint));
        return;
    }
    socket.async_connect(
        endpoint, [self = shared_from_this(), endpoint, handler = std::move(handler)](std::error_code error) {
            if (!error && self->closed) error = asio::error::operation_aborted;
            if (!error) {
                std::error_code ignored;
                // Requests and replies are small and latency matters more than packing.
                self->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            }
            handler(error ? error.message() : std::string(), ToEndpoint(endpoint));
        });
}

void TcpStream::Impl::ReadMore(DataHandler onData, ReadErrorHandler onError) {
    socket.async_read_some(asio::buffer(readBuffer), [self = shared_from_this(), onData = std::move(onData),
                                                      onError = std::move(onError)](
                                                         std::error_code error, std::size_t size) mutable {
        if (error) {
            onError(error == asio::error::eof ? std::string("connection closed") : error.message());
            return;
        }
        if (size > 0) onData(self->readBuffer.data(), size);
        if (self->closed) {
            onError("socket not connected");
            return;
        }
        self->ReadMore(std::move(onData), std::move(onError));
    });
}

void TcpStream::Impl::WriteFront() {
    asio::async_write(socket, asio::buffer(writes.front().bytes),
                      [self = shared_from_this()](std::error_code error, std::size_t size) {
                          PendingWrite done = std::move(self->writes.front());
                          self->writes.pop_front();
                          if (!self->writes.empty() && !error) self->WriteFront();
                          if (done.handler) done.handler(error ? error.message() : std::string(), size);
                          if (error) {
                              // The socket is broken: fail what is still queued.
                              while (!self->writes.empty()) {
                                  PendingWrite rest = std::move(self->writes.front());
                                  self->writes.pop_front();
                                  if (rest.handler) rest.handler(error.message(), 0);
                              }
                          }
                      });
}

void TcpStream::Impl::CloseNow() {
    closed = true;
    resolver.cancel();
    std::error_code ignored;
    socket.close(ignored);
}

TcpStream::TcpStream(IoThread& io) : impl_(std::make_shared<Impl>(io.impl().context)) {}
TcpStream::TcpStream(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
TcpStream::~TcpStream() { Close(); }

void TcpStream::Connect(const std::string& host, std::uint16_t port, ConnectHandler handler) {
    asio::post(impl_->strand, [self = impl_, host, port, handler = std::move(handler)]() mutable {
        if (self->closed) {
            handler("socket closed", {host, port});
            return;
        }
        self->resolver.async_resolve(
            host, std::to_string(port),
            [self, host, port, handler = std::move(handler)](
                std::error_code error, asio::ip::tcp::resolver::results_type results) mutable {
                if (!error && self->closed) error = asio::error::operation_aborted;
                if (!error && results.empty()) error = asio::error::host_not_found;
                if (error) {
                    handler(error.message(), {host, port});
                    return;
                }
                self->ConnectTo(*results.begin(), std::move(handler));
            });
    });
}

void TcpStream::Connect(const TcpEndpoint& endpoint, ConnectHandler handler) {
    asio::post(impl_->strand, [self = impl_, endpoint, handler = std::move(handler)]() mutable {
        std::error_code error;
        const auto address = asio::ip::make_address(endpoint.address, error);
        if (!error && self->closed) error = asio::error::operation_aborted;
        if (error) {
            handler(error.message(), endpoint);
            return;
        }
        self->ConnectTo({address, endpoint.port}, std::move(handler));
    });
}

void TcpStream::StartReading(DataHandler onData, ReadErrorHandler onError) {
    asio::post(impl_->strand,
               [self = impl_, onData = std::move(onData), onError = std::move(onError)]() mutable {
                   if (self->closed || !self->socket.is_open()) {
                       onError("socket not connected");
                       return;
                   }
                   self->ReadMore(std::move(onData), std::move(onError));
               });
}

void TcpStream::Write(const std::uint8_t* data, std::size_t size, WriteHandler handler) {
    Impl::PendingWrite write{std::vector<std::uint8_t>(data, data + size), std::move(handler)};
    asio::post(impl_->strand, [self = impl_, write = std::move(write)]() mutable {
        if (self->closed || !self->socket.is_open()) {
            if (write.handler) write.handler("socket not connected", 0);
            return;
        }
        self->writes.push_back(std::move(write));
        if (self->writes.size() == 1) self->WriteFront();
    });
}

void TcpStream::Close() {
    if (!impl_) return;
    asio::post(impl_->strand, [self = impl_] { self->CloseNow(); });
}

} // namespace Vek::Engine
