#pragma once
// Which connection, and how it is doing.

#include <string_view>

namespace Vek::Core {

enum class SocketId : int { Main = 0, Chat = 1, Max = 2 };
enum class SocketStatus : int { None = 0, Connecting = 1, Ok = 2, Errored = 3 };

// "Main" or "Chat", as the log lines name the connections.
constexpr std::string_view SocketName(SocketId id) { return id == SocketId::Chat ? "Chat" : "Main"; }
constexpr int SocketIndex(SocketId id) { return static_cast<int>(id); }

} // namespace Vek::Core
