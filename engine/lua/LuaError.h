#pragma once
// A script error (a syntax error, a runtime error, a missing file) as the host sees it:
// the interpreter's message with the script's stack trace.

#include <stdexcept>

namespace Vek::Engine {

class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vek::Engine
