#pragma once
// Reading a desk's replies in the desk tests: one decoded as its message, and the opcodes
// of a reply list in order.

#include "proto/Codec.h"
#include "tools/devserver/game/FrameServer.h"

#include <memory>
#include <vector>

namespace Vek::DevServer {

template <class T>
std::unique_ptr<T> As(const Reply& reply) {
    return Core::PB::DecodeAs<T>(reply.body);
}

inline std::vector<int> Opcodes(const std::vector<Reply>& replies) {
    std::vector<int> opcodes;
    for (const Reply& reply : replies) opcodes.push_back(reply.opcode);
    return opcodes;
}

} // namespace Vek::DevServer
