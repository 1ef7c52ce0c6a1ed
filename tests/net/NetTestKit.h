#pragma once
// Stand-ins shared by the network tests: a recording frame writer, a game flow and
// a login service that record what the network layer asks of them, and a log
// capture that socket threads may write to.

#include "engine/log/EngineLog.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "net/IFrameSender.h"
#include "net/NetHooks.h"
#include "net/ReadData.h"
#include "net/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Vek::Core::Testing {

// A frame of the opcode around the body, as the server writes it: the body's length and
// the opcode, then the body.
inline std::vector<std::uint8_t> FrameOf(int opcode, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> frame(4 + body.size());
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(body.size()), 0);
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(opcode), 2);
    std::copy(body.begin(), body.end(), frame.begin() + 4);
    return frame;
}

struct SentFrame {
    SocketId id;
    int opcode;
    std::vector<std::uint8_t> body;
    std::uint64_t generation;
};

class RecordingSender : public IFrameSender {
public:
    std::vector<SentFrame> frames;
    // The number of the socket frames go out on now (0: none open).
    std::uint64_t socket = 0;
    void SendProtoMessage(SocketId id, const PackData& packet, std::uint64_t generation) override {
        frames.push_back({id, packet.protoId, packet.stream, generation});
    }
    std::uint64_t SocketNumber(SocketId) override { return socket; }
    std::vector<int> Opcodes() const {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.opcode);
        return out;
    }
};

class FakeFlow : public INetFlow {
public:
    int state = 17;
    std::vector<std::pair<int, int>> events;
    int Status() const override { return state; }
    void HandleEvent(int eventId, int parameter) override { events.emplace_back(eventId, parameter); }
};

class FakeLogin : public IChatLogin {
public:
    bool salt = true;
    int logins = 0;
    int infos = 0;
    std::function<void()> onLogin;
    std::function<void()> onInfo;
    bool salted() const override { return salt; }
    void LoginChat() override {
        ++logins;
        if (onLogin) onLogin();
    }
    void SendInfo() override {
        ++infos;
        if (onInfo) onInfo();
    }
};

class NetLog {
public:
    NetLog() {
        Engine::EngineLog::SetConsoleEnabled(false);
        id_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType type, std::string_view message, std::string_view, bool) {
                std::lock_guard lock(mutex_);
                entries_.emplace_back(type, std::string(message));
            });
    }
    ~NetLog() {
        Engine::EngineLog::RemoveListener(id_);
        Engine::EngineLog::SetConsoleEnabled(true);
    }
    bool Contains(std::string_view text, Engine::LogType type) const {
        std::lock_guard lock(mutex_);
        for (const auto& [t, m] : entries_)
            if (t == type && m.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& entry : entries_)
            if (entry.second.find(text) != std::string::npos) ++n;
        return n;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<Engine::LogType, std::string>> entries_;
};

// Real sockets need real waiting: poll the condition, a step at a time, up to a
// bound far above what loopback needs, so a slow machine does not fail the test.
inline bool PollUntil(const std::function<bool()>& condition, const std::function<void()>& step = {},
                      std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (step) step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The engine clock under test control: frames advance virtual time.
class VirtualFrames {
public:
    VirtualFrames() : clock(Engine::Time::UseVirtualClock()) {
        // Game time follows the virtual clock exactly, even in one big step.
        Engine::Time::SetMaximumDeltaTime(1e6f);
        Engine::Time::BeginFrame();
    }
    ~VirtualFrames() { Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f); }
    void Advance(double seconds) {
        clock->Advance(seconds);
        Engine::Time::BeginFrame();
    }
    std::shared_ptr<Engine::VirtualClockSource> clock;
};

} // namespace Vek::Core::Testing
