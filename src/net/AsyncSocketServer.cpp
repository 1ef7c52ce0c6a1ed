/*
 * Runs a TCP connection whose work is split between the I/O thread and the threads that send and
 * poll. Start or Reconnect opens a numbered socket, OnConnected begins reading, and OnData turns
 * bytes into decoded objects that OnFrame later hands over together with queued errors. Sending
 * goes through SendProtoMessage to WriteFrame, which enciphers and writes under one lock, and ends
 * in a write notice. Callbacks carry the number of their socket, so those of a closed or replaced
 * socket are dropped. Where both locks are needed, lock_ is taken before handover_.
 */
#include "net/AsyncSocketServer.h"

#include "core/Debugger.h"
#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"
#include "net/NetText.h"
#include "net/Session.h"

#include <cstring>
#include <exception>

namespace Vek::Core {

namespace {
// Write notices of this thread, in the order of the writes. The outermost notice
// delivers them all: a notice's handler may send the next frame, and when that frame
// is written at once its notice must neither nest a call per queued request nor
// re-enter the handler (which holds the subscriber's lock).
struct WrittenNow {
    // Not owned: the connection has to outlive the delivery of its notices.
    AsyncSocketServer* connection;
    int opcode;
    std::uint64_t generation;
};
// Per thread, so the queue and its flag need no lock.
thread_local std::vector<WrittenNow> t_writtenNow;
thread_local bool t_deliveringNotices = false;
} // namespace

AsyncSocketServer::AsyncSocketServer(Engine::IoThread& thread, SocketId id, Decode* decoder)
    : io(thread), sid(id), decode(decoder) {}

AsyncSocketServer::~AsyncSocketServer() { Close(); }

void AsyncSocketServer::FailNow(const std::string& error) {
    // Called with the lock held, when no socket can even be tried.
    if (socket_) {
        socket_->Close();
        socket_.reset();
        SocketChanged();
    }
    status.exchange(static_cast<int>(SocketStatus::Errored));
    // The text waits here until OnFrame reports it.
    errqueue.push_back(error);
    Debugger::LogError(std::string(SocketName(sid)) + " " + URL + " " + error);
}

void AsyncSocketServer::Start() {
    std::lock_guard lock(lock_);
    if (URL.empty() || Port <= 0 || Port > 65535) {
        // An address without a port (or without a host) cannot connect; say so
        // instead of leaving the flow waiting for a status that never changes.
        FailNow("no host and port to connect to (\"" + URL + ":" + std::to_string(Port) + "\")");
        return;
    }
    if (socket_) socket_->Close();
    socket_ = std::make_shared<Engine::TcpStream>(io);
    // The callback captures this number; once another connect raises socketNumber, the old
    // socket's completion no longer matches and is skipped.
    const std::uint64_t number = ++socketNumber;
    SocketChanged();
    // Set before Connect, so that a quick completion finds Connecting and its own change of status
    // is not overwritten.
    status.exchange(static_cast<int>(SocketStatus::Connecting));
    socket_->Connect(URL, static_cast<std::uint16_t>(Port),
                     [this, number](const std::string& error, const Engine::TcpEndpoint& endpoint) {
                         OnConnected(number, error, endpoint);
                     });
}

void AsyncSocketServer::Reconnect() {
    std::unique_lock lock(lock_);
    const SocketStatus now = Status();
    // While connecting or connected the call does nothing, so repeated calls do not tear down a
    // working socket.
    if (now != SocketStatus::Errored && now != SocketStatus::None) return;
    if (!endp) {
        // Never connected: there is no resolved endpoint to go back to.
        lock.unlock();
        // lock_ is not recursive and Start takes it itself, so it had to be released first.
        Start();
        return;
    }
    if (socket_) socket_->Close();
    socket_ = std::make_shared<Engine::TcpStream>(io);
    const std::uint64_t number = ++socketNumber;
    SocketChanged();
    status.exchange(static_cast<int>(SocketStatus::Connecting));
    Debugger::Log("Reconnect status " + std::to_string(static_cast<int>(SocketStatus::Connecting)));
    // Goes straight to the endpoint that OnConnected saved, without using URL and Port again.
    socket_->Connect(*endp, [this, number](const std::string& error, const Engine::TcpEndpoint& endpoint) {
        OnConnected(number, error, endpoint);
    });
}

void AsyncSocketServer::OnConnected(std::uint64_t number, const std::string& error,
                                    const Engine::TcpEndpoint& endpoint) {
    Debugger::Log("connect server addr :" + endpoint.ToString());
    if (!error.empty()) {
        Error(number, error);
        return;
    }
    std::shared_ptr<Engine::TcpStream> stream;
    {
        std::lock_guard lock(lock_);
        // The socket was closed or replaced while this connect was under way, so its result must
        // not change the present state.
        if (!IsCurrent(number)) {
            Debugger::Log("Skip");
            return;
        }
        Debugger::Log("EndConnect");
        endp = std::make_unique<Engine::TcpEndpoint>(endpoint);
        // Part of a frame left from the previous socket must not be joined to the first bytes of
        // this one.
        rdata.Reset();
        stream = socket_;
        // Ok before the first receive can complete.
        status.exchange(static_cast<int>(SocketStatus::Ok));
    }
    // Called without lock_, since the error callback takes it; the local shared_ptr keeps the
    // stream alive if Close resets socket_ meanwhile.
    stream->StartReading(
        [this, number](const std::uint8_t* data, std::size_t size) { OnData(number, data, size); },
        [this, number](const std::string& readError) { Error(number, readError); });
}

void AsyncSocketServer::SocketChanged() {
    std::lock_guard lock(handover_);
    // Numbers start at 1, because each connect increments first, so 0 can stand for no open
    // socket.
    liveNumber_ = socket_ ? socketNumber : 0;
}

Engine::TcpTraffic AsyncSocketServer::Traffic() const {
    std::lock_guard lock(lock_);
    return socket_ && Status() == SocketStatus::Ok ? socket_->Traffic() : Engine::TcpTraffic{};
}

std::uint64_t AsyncSocketServer::LiveNumber() {
    std::lock_guard lock(handover_);
    return liveNumber_;
}

void AsyncSocketServer::OnData(std::uint64_t number, const std::uint8_t* data, std::size_t size) {
    {
        std::lock_guard lock(handover_);
        // Bytes of a socket no longer live are dropped before they reach the frame buffer.
        if (number != liveNumber_) return;
    }
    // The frame being decoded, for the reason a failure closes the connection with.
    int frameOpcode = -1;
    std::size_t frameLength = 0;
    try {
        rdata.Feed(data, size, [&](int opcode, std::span<const std::uint8_t> body) {
            frameOpcode = opcode;
            frameLength = body.size();
            // Decoding runs without a lock, so senders and OnFrame need not wait for it. With no
            // decoder the frame yields no objects but still counts as received.
            std::vector<NetObject> objects =
                decode ? decode->DecodeFrame(sid, opcode, body) : std::vector<NetObject>{};
            // Back to -1 once decoded, so that a later failure in Feed is not blamed on this
            // frame.
            frameOpcode = -1;
            std::lock_guard lock(handover_);
            // The socket may have closed during decoding; its objects are then dropped and the
            // frame is not counted.
            if (number != liveNumber_) return;
            for (NetObject& object : objects) {
                object.socketNumber = number;
                frametemp.push_back(std::move(object));
            }
            framesReceived.fetch_add(1, std::memory_order_relaxed);
        });
    } catch (const std::exception& e) {
        rdata.Reset();
        // A failure inside a decode names the frame's opcode and body length; any other gives just
        // the exception's text.
        Error(number, frameOpcode < 0 ? std::string(e.what())
                                      : "frame 0x" + Hex(frameOpcode) + " of " + std::to_string(frameLength) +
                                            " bytes did not decode: " + e.what());
    }
}

void AsyncSocketServer::Error(std::uint64_t number, const std::string& error) {
    std::lock_guard lock(lock_);
    ErrorLocked(number, error);
}

void AsyncSocketServer::ErrorLocked(std::uint64_t number, const std::string& error) {
    if (!IsCurrent(number)) {
        Debugger::Log("Skip");
        return;
    }
    // Just Connecting and Ok turn into Errored. A failed exchange overwrites expected with the
    // actual status, so it is set again before the second try.
    int expected = static_cast<int>(SocketStatus::Connecting);
    if (!status.compare_exchange_strong(expected, static_cast<int>(SocketStatus::Errored))) {
        expected = static_cast<int>(SocketStatus::Ok);
        status.compare_exchange_strong(expected, static_cast<int>(SocketStatus::Errored));
    }
    socket_->Close();
    socket_.reset();
    SocketChanged();
    Debugger::LogWarning("Close " + std::string(SocketName(sid)) + ": " +
                         (error.empty() ? "no reason given" : error));
    // An empty error still closes the socket, but leaves nothing for OnFrame to report.
    if (!error.empty()) errqueue.push_back(error);
}

void AsyncSocketServer::Close() {
    std::lock_guard lock(lock_);
    // After an error socket_ is already empty, so the status stays Errored instead of becoming
    // None.
    if (socket_) {
        status.exchange(static_cast<int>(SocketStatus::None));
        socket_->Close();
        socket_.reset();
        SocketChanged();
        Debugger::Log("Close " + std::string(SocketName(sid)) + " (the client closes it)");
    }
    // Bodies go out plain until the server sends a new key.
    if (crypto) crypto->free_channel(SocketIndex(sid));
}

bool AsyncSocketServer::InstallKey(const CipherKey& key, const CipherKey& iv) {
    std::lock_guard lock(lock_);
    if (!crypto) return false;
    if (crypto->init_channel(SocketIndex(sid), key, iv)) return true;
    Debugger::LogError("init_crypt failed on " + std::string(SocketName(sid)) + ": closing the connection");
    // ErrorLocked rather than Error, because lock_ is already held here and Error would take it
    // again.
    if (socket_) ErrorLocked(socketNumber, "init_crypt failed");
    return false;
}

void AsyncSocketServer::SendProtoMessage(const PackData& packet, std::uint64_t generation) {
    if (Status() != SocketStatus::Ok) return; // no notice: the processor's time-out covers it
    const std::size_t length = packet.stream.size();
    // The header has 16 bits for the length, so an oversized body is refused; the connection stays
    // open and no notice comes.
    if (length > kMaxSentBody) {
        Debugger::LogError("send refused: body of 0x" + Hex(packet.protoId) + " has " +
                           std::to_string(length) + " bytes, more than a frame holds");
        return;
    }
    // WriteFrame has released lock_ by now, so a notice handler may send again on this connection.
    // When it returns false, any notice comes from the write's completion instead.
    if (WriteFrame(packet, generation)) NoticeWritten(packet.protoId, generation);
}

void AsyncSocketServer::NoticeWritten(int opcode, std::uint64_t generation) {
    t_writtenNow.push_back({this, opcode, generation});
    // A send made inside a handler just queues its notice here and returns; the loop of the
    // outermost call delivers it next.
    if (t_deliveringNotices) return;
    t_deliveringNotices = true;
    // Resets the queue and the flag even if a handler throws; a flag left true would keep this
    // thread from delivering any later notice.
    struct Done {
        ~Done() {
            t_writtenNow.clear();
            t_deliveringNotices = false;
        }
    } done;
    // The size is read anew on each pass and the notice is copied, because a handler may append to
    // the vector and move its elements.
    for (std::size_t i = 0; i < t_writtenNow.size(); ++i) {
        const WrittenNow notice = t_writtenNow[i];
        if (notice.connection->OnSendOK)
            notice.connection->OnSendOK(notice.connection->sid, notice.opcode, notice.generation);
    }
}

bool AsyncSocketServer::WriteFrame(const PackData& packet, std::uint64_t generation) {
    const std::size_t length = packet.stream.size();
    std::lock_guard lock(lock_);
    // The socket may have closed between the status check in SendProtoMessage and taking the lock.
    if (!socket_) return false;
    const int opcode = packet.protoId;
    std::vector<std::uint8_t> frame(kFrameHeaderSize + length);
    // An empty body skips the cipher and goes out as a header alone.
    if (length > 0) {
        if (crypto) {
            if (!crypto->Encrypto(SocketIndex(sid), packet.stream.data(), frame.data(), 0,
                                  static_cast<int>(kFrameHeaderSize), static_cast<int>(length))) {
                Debugger::LogError("enciphering failed on " + std::string(SocketName(sid)) +
                                   ": closing the connection");
                // A body that could not be enciphered is not sent; the connection closes, and the
                // reason is queued for OnFrame.
                ErrorLocked(socketNumber, "enciphering failed");
                return false;
            }
        } else {
            std::memcpy(frame.data() + kFrameHeaderSize, packet.stream.data(), length);
        }
    }
    // The length counts the body without the header: 300 bytes with opcode 5 put 300 at offset 0
    // and 5 at offset 2.
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(length), 0);
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(opcode), 2);
    // Written under the lock, so that frames go out in the order they were enciphered;
    // the I/O thread's reading does not need the lock (see frametemp).
    return socket_->WriteNow(std::move(frame),
                             [this, opcode, generation](const std::string& error, std::size_t written) {
                                 // A failed or empty write is logged and gives no notice; this
                                 // callback leaves the connection's status as it is.
                                 if (!error.empty() || written < 1) {
                                     Debugger::LogWarning("send error " + error);
                                     return;
                                 }
                                 NoticeWritten(opcode, generation);
                             });
}

std::vector<NetObject> AsyncSocketServer::OnFrame() {
    std::vector<NetObject> taken;
    std::vector<std::string> errors;
    {
        std::lock_guard lock(handover_);
        // Swapping empties the shared list while holding the lock briefly. The two locks are taken
        // one after the other, not nested.
        taken.swap(frametemp);
    }
    {
        std::lock_guard lock(lock_);
        errors.swap(errqueue);
    }
    for (const std::string& error : errors) {
        const std::string text = std::string(SocketName(sid)) + URL + " " + error;
        // Reported with no lock held, so the reporter may call back into this connection.
        if (reporter)
            reporter(text);
        else
            Debugger::LogWarning(text);
    }
    return taken;
}

} // namespace Vek::Core
