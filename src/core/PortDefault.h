#pragma once
// Ports to subsystems that are not built yet answer a neutral default: nothing is done,
// a false, zero or empty value comes back. Each default says so once, on its first use,
// naming the port, and the ports still on their defaults can be listed, so that a port
// of a built subsystem left unwired shows instead of hiding behind its neutral answer.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Core {

class PortDefaults {
public:
    // Alive while a default sits in its slot (every copy of the default shares it).
    struct Mark {
        std::string port;
    };

    // A new default for `port`.
    static std::shared_ptr<const Mark> Register(std::string port);
    // Logs "Port <port> answers its neutral default: its subsystem is not wired" the
    // first time the port (by name) answers in this process.
    static void Answered(const std::string& port);
    // The ports whose default is still in place somewhere, sorted, each once.
    static std::vector<std::string> OnDefault();
};

// The neutral default of the port `port` with the signature `Signature`: answers
// `answer`'s result when given, otherwise nothing or a value-initialised result.
template <class Signature>
class DefaultPort;

template <class R, class... Args>
class DefaultPort<R(Args...)> {
public:
    explicit DefaultPort(std::string port, std::function<R(Args...)> answer = {})
        : mark_(PortDefaults::Register(std::move(port))), answer_(std::move(answer)) {}

    R operator()(Args... args) const {
        PortDefaults::Answered(mark_->port);
        if (answer_) return answer_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    std::shared_ptr<const PortDefaults::Mark> mark_;
    std::function<R(Args...)> answer_;
};

// The same for a port that is an interface: its stand-in class holds one of these and calls
// Answered() from each of its methods. The stand-in counts as in place while it lives.
class PortDefaultMark {
public:
    explicit PortDefaultMark(std::string port) : mark_(PortDefaults::Register(std::move(port))) {}
    void Answered() const { PortDefaults::Answered(mark_->port); }

private:
    std::shared_ptr<const PortDefaults::Mark> mark_;
};

} // namespace Vek::Core
