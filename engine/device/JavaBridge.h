#pragma once
// The client's road to the Java side of the Android package: static calls on named
// Java classes and methods on the running activity. This machine has no Java side, so
// the bridge is a recording stand-in: every call is kept in order, answers and failures
// are scripted per (class, method), and unscripted calls answer with no value.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vek::Engine {

using JavaTextMap = std::vector<std::pair<std::string, std::string>>;
// One Java argument or result: none, int, long, bool, String, String[], HashMap<String,String>.
// A map argument that is absent is passed as none ("no Java object").
using JavaValue =
    std::variant<std::monostate, int, std::int64_t, bool, std::string, std::vector<std::string>, JavaTextMap>;

// What a failing Java call raises on the caller's side.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JavaCall {
    std::string target; // the Java class name, or ActivityTarget
    std::string method;
    std::vector<JavaValue> args;
};

// A client object that implements a Java interface; the Java side invokes it by method
// name with an argument array, possibly on a thread of its own.
class IJavaProxy {
public:
    virtual ~IJavaProxy() = default;
    virtual std::optional<JavaValue> Invoke(const std::string& method,
                                            const std::vector<JavaValue>& args) = 0;
};

class JavaBridge {
public:
    static constexpr const char* ActivityTarget = "activity";

    // Static method of a Java class.
    static JavaValue CallStatic(const std::string& javaClass, const std::string& method,
                                std::vector<JavaValue> args = {});
    // Method of the running activity.
    static JavaValue CallActivity(const std::string& method, std::vector<JavaValue> args = {});

    // Scripting (tests and the desktop build).
    using Responder = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    static void Answer(const std::string& target, const std::string& method, JavaValue value);
    static void Respond(const std::string& target, const std::string& method, Responder responder);
    static void Fail(const std::string& target, const std::string& method, std::string error);
    static const std::vector<JavaCall>& Calls();
    // The calls made to one method, in order.
    static std::vector<JavaCall> CallsTo(const std::string& target, const std::string& method);
    // Methods called, "Class.method" each, in order.
    static std::vector<std::string> Trace();
    static void Reset();
};

} // namespace Vek::Engine
