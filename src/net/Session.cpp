/*
 * Resets a finished request and its encoded body and returns each to its pool, the body before the
 * request.
 */
#include "net/Session.h"

namespace Vek::Core {

void PackData::Release() {
    protoId = 1;
    stream.clear(); // capacity kept
    if (Pool) Pool->Put(this);
}

void Session::Release() {
    if (packet) packet->Release();
    packet = nullptr;
    waits.clear();
    sent = false;
    generation = 0;
    writtenOn = 0;
    writtenAt = 0;
    socketId = SocketId::Main;
    if (Pool) Pool->Put(this);
}

} // namespace Vek::Core
