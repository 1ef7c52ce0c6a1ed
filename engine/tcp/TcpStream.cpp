#include "engine/tcp/AsioImpl.h"

#include <sys/socket.h>

#include <condition_variable>

namespace Vek::Engine {

std::string TcpEndpoint::ToString() const {
    if (address.find(':') != std::string::npos) return "[" + address + "]:" + std::to_string(port);
    return address + ":" + std::to_string(port);
}

namespace {

TcpEndpoint ToEndpoint(const asio::ip::tcp::endpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

struct Completions {
    std::mutex mutex;
    std::condition_variable moved;
    std::atomic<std::uint64_t> count{0};
};

Completions& TheCompletions() {
    static Completions completions;
    return completions;
}

} // namespace

void NoteCompletion() {
    Completions& completions = TheCompletions();
    {
        std::lock_guard lock(completions.mutex);
        completions.count.fetch_add(1, std::memory_order_relaxed);
    }
    completions.moved.notify_all();
}

std::uint64_t TcpStream::Completions() { return TheCompletions().count.load(std::memory_order_relaxed); }

std::uint64_t TcpStream::AwaitCompletion(std::uint64_t seen, std::chrono::microseconds patience) {
    auto& completions = TheCompletions();
    std::unique_lock lock(completions.mutex);
    completions.moved.wait_for(lock, patience,
                               [&] { return completions.count.load(std::memory_order_relaxed) != seen; });
    return completions.count.load(std::memory_order_relaxed);
}

void TcpStream::Impl::MarkConnected() {
    std::error_code ignored;
    localPort = socket.local_endpoint(ignored).port();
    remotePort = socket.remote_endpoint(ignored).port();
    std::lock_guard lock(sendLock);
    connectedHandle = socket.native_handle();
}

void TcpStream::Impl::ConnectTo(const asio::ip::tcp::endpoint& endpoint, ConnectHandler handler) {
    std::error_code ec;
    {
        std::lock_guard lock(sendLock);
        connectedHandle = -1;
        if (socket.is_open()) socket.close(ec);
    }
    socket.open(endpoint.protocol(), ec);
    if (!ec) socket.set_option(asio::socket_base::linger(false, 0), ec);
    if (ec) {
        handler(ec.message(), ToEndpoint(endpoint));
        NoteCompletion();
        return;
    }
    socket.async_connect(
        endpoint, [self = shared_from_this(), endpoint, handler = std::move(handler)](std::error_code error) {
            if (!error && self->closed) error = asio::error::operation_aborted;
            if (!error) {
                std::error_code ignored;
                // Requests and replies are small and latency matters more than packing.
                self->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                self->MarkConnected();
            }
            handler(error ? error.message() : std::string(), ToEndpoint(endpoint));
            NoteCompletion();
        });
}

void TcpStream::Impl::ReadMore(DataHandler onData, ReadErrorHandler onError) {
    socket.async_read_some(asio::buffer(readBuffer), [self = shared_from_this(), onData = std::move(onData),
                                                      onError = std::move(onError)](
                                                         std::error_code error, std::size_t size) mutable {
        if (error) {
            onError(error == asio::error::eof ? std::string("connection closed") : error.message());
            NoteCompletion();
            return;
        }
        if (size > 0) onData(self->readBuffer.data(), size);
        self->read.fetch_add(size, std::memory_order_relaxed);
        NoteCompletion();
        if (self->closed) {
            onError("socket not connected");
            NoteCompletion();
            return;
        }
        self->ReadMore(std::move(onData), std::move(onError));
    });
}

void TcpStream::Impl::WriteQueued() {
    // Everything queued goes out in one call: a peer answering the several requests of
    // one read then sends once instead of once a reply. A lone write needs no list.
    writesInFlight = writes.size();
    auto done = [self = shared_from_this()](std::error_code error, std::size_t size) {
        self->Written(error, size);
    };
    if (writesInFlight == 1) {
        asio::async_write(socket, asio::buffer(writes.front().bytes), std::move(done));
        return;
    }
    gathered.clear();
    for (const PendingWrite& write : writes) gathered.push_back(asio::buffer(write.bytes));
    asio::async_write(socket, gathered, std::move(done));
}

void TcpStream::Impl::Written(std::error_code error, std::size_t size) {
    // Each write of the call hears of its own bytes: all of them, or on an error
    // the share of what got out before it.
    std::vector<std::pair<PendingWrite, std::size_t>> done;
    done.swap(finished);
    for (std::size_t i = 0; i < writesInFlight; ++i) {
        PendingWrite write = std::move(writes.front());
        writes.pop_front();
        const std::size_t share = std::min(size, write.bytes.size());
        size -= share;
        done.emplace_back(std::move(write), share);
    }
    writesInFlight = 0;
    if (!writes.empty() && !error) WriteQueued();
    const std::string text = error ? error.message() : std::string();
    for (auto& [write, share] : done)
        if (write.handler) write.handler(text, share);
    std::size_t finishedCount = done.size();
    done.clear();
    finished.swap(done); // its room serves the next call
    if (error) {
        // The socket is broken: fail what is still queued.
        while (!writes.empty()) {
            PendingWrite rest = std::move(writes.front());
            writes.pop_front();
            if (rest.handler) rest.handler(text, 0);
            ++finishedCount;
        }
    }
    Finished(finishedCount);
}

void TcpStream::Impl::Finished(std::size_t count) {
    // Counted down only after the handlers, so that no write goes out at once on
    // another thread while a handler runs: that thread, told of its write at once,
    // could be holding a lock the handler waits for while it waits for one the
    // handler holds.
    std::lock_guard lock(sendLock);
    unfinishedWrites -= count;
}

void TcpStream::Impl::CloseNow() {
    closed = true;
    resolver.cancel();
    std::lock_guard lock(sendLock);
    connectedHandle = -1;
    std::error_code ignored;
    socket.close(ignored);
}

void TcpStream::Impl::Queue(PendingWrite write) {
    asio::post(strand, [self = shared_from_this(), write = std::move(write)]() mutable {
        if (self->closed || !self->socket.is_open()) {
            if (write.handler) write.handler("socket not connected", 0);
            self->Finished(1);
            return;
        }
        self->writes.push_back(std::move(write));
        // Writes queued behind one being sent wait for it and then go out together.
        if (self->writesInFlight == 0) self->WriteQueued();
    });
}

TcpStream::TcpStream(IoThread& io) : impl_(std::make_shared<Impl>(io.impl().context)) {}
TcpStream::TcpStream(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
TcpStream::~TcpStream() { Close(); }

void TcpStream::Connect(const std::string& host, std::uint16_t port, ConnectHandler handler) {
    asio::post(impl_->strand, [self = impl_, host, port, handler = std::move(handler)]() mutable {
        if (self->closed) {
            handler("socket closed", {host, port});
            NoteCompletion();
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
                    NoteCompletion();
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
            NoteCompletion();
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
                       NoteCompletion();
                       return;
                   }
                   self->ReadMore(std::move(onData), std::move(onError));
               });
}

void TcpStream::Write(const std::uint8_t* data, std::size_t size, WriteHandler handler) {
    Write(std::vector<std::uint8_t>(data, data + size), std::move(handler));
}

void TcpStream::Write(std::vector<std::uint8_t> bytes, WriteHandler handler) {
    impl_->written.fetch_add(bytes.size(), std::memory_order_relaxed);
    {
        std::lock_guard lock(impl_->sendLock);
        ++impl_->unfinishedWrites;
    }
    impl_->Queue({std::move(bytes), std::move(handler)});
}

bool TcpStream::WriteNow(std::vector<std::uint8_t> bytes, WriteHandler handler) {
    impl_->written.fetch_add(bytes.size(), std::memory_order_relaxed);
    std::size_t sent = 0;
    {
        std::lock_guard lock(impl_->sendLock);
        if (impl_->unfinishedWrites == 0 && impl_->connectedHandle >= 0) {
            const ssize_t n =
                ::send(impl_->connectedHandle, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n == static_cast<ssize_t>(bytes.size())) return true;
            // Full socket buffer or an error: the I/O thread writes the rest (and reports the error).
            if (n > 0) sent = static_cast<std::size_t>(n);
        }
        // Counted under the same lock: no later WriteNow can go out ahead of the rest.
        ++impl_->unfinishedWrites;
    }
    if (sent == 0) {
        impl_->Queue({std::move(bytes), std::move(handler)});
        return false;
    }
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(sent));
    impl_->Queue(
        {std::move(bytes), [sent, handler = std::move(handler)](const std::string& error, std::size_t n) {
             if (handler) handler(error, sent + n);
         }});
    return false;
}

TcpTraffic TcpStream::Traffic() const {
    return {.localPort = impl_->localPort.load(),
            .remotePort = impl_->remotePort.load(),
            .written = impl_->written.load(std::memory_order_relaxed),
            .read = impl_->read.load(std::memory_order_relaxed)};
}

void TcpStream::Close() {
    if (!impl_) return;
    asio::post(impl_->strand, [self = impl_] { self->CloseNow(); });
}

} // namespace Vek::Engine
