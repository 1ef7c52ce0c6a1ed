#pragma once
// Engine messages from the Java side: a method name sent to the scene object of a
// given name with one text payload (or none). They are delivered on the main thread,
// in the order they were sent; a message to an object that does not exist is dropped.

#include <optional>
#include <string>

namespace Vek::Engine {

class EngineMessages {
public:
    static void Send(const std::string& objectName, const std::string& method,
                     std::optional<std::string> payload);
};

} // namespace Vek::Engine
