#pragma once
// The common start of a desk's request against one user's entry (a book, a farm, a
// record): under the desk's lock it decodes the request and finds the user's entry.
// A body that does not decode, or a user without an entry, is answered with the reply
// carrying result 1; anything else goes to the handler with the request, the entry
// and the still empty reply.

#include "proto/Codec.h"
#include "tools/devserver/game/FrameServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

template <class Request, class Answer, class Mutex, class Entries, class Handle>
std::vector<Reply> AnswerFromEntry(Mutex& mutex, Entries& entries, const std::string& user, const Bytes& body,
                                   Handle&& handle) {
    std::lock_guard lock(mutex);
    Answer reply;
    const auto request = Core::PB::DecodeAs<Request>(body);
    const auto found = entries.find(user);
    if (!request || found == entries.end()) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    return handle(*request, found->second, reply);
}

} // namespace Vek::DevServer
