/*
 * Queues requests for one connection and writes them one at a time, system requests before normal
 * ones. Next marks a request with a new generation and hands it to the sender; SendOK with that
 * generation frees the line for the next one, and RecvOK removes the requests that the reply
 * answers. Update keeps the time and raises the timeout event, while Stop marks everything queued
 * for writing again. Each session pointer in a queue is released once, when it leaves the queue or
 * with the processor.
 */
#include "net/MainProcessor.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "engine/time/Time.h"
#include "net/IFrameSender.h"
#include "net/NetHooks.h"
#include "net/NetText.h"
#include "net/Session.h"

#include <algorithm>

namespace Vek::Core {

MainProcessor::MainProcessor(SocketId id, IFrameSender* sender, INetFlow* gameFlow)
    : socketId(id), socketManager(sender), flow(gameFlow) {}

MainProcessor::~MainProcessor() {
    for (Session* s : syssess) s->Release();
    for (Session* s : session) s->Release();
}

void MainProcessor::Push(Session* s) {
    // Next locks `lock_` again while this method holds it, as it does under SendOK, RecvOK, Start
    // and Update, so the mutex must be recursive.
    std::lock_guard lock(lock_);
    (s->type == Session::Sys ? syssess : session).push_back(s);
    Next();
}

bool MainProcessor::DropOrphans() {
    const std::uint64_t live = socketManager ? socketManager->SocketNumber(socketId) : 0;
    // Without a socket the replies of the last one may still be handed over.
    if (live == 0) return false;
    bool dropped = false;
    for (PacketChannel* queue : {&syssess, &session}) {
        std::erase_if(*queue, [&](Session* s) {
            // Only a request already written and still owed a reply can be orphaned: written on
            // socket 3 with socket 4 live, it goes; one that Stop unmarked stays to be written
            // again.
            if (!s->sent || s->waits.empty() || s->writtenOn == 0 || s->writtenOn == live) return false;
            Debugger::LogWarning(std::string(SocketName(socketId)) + ": request 0x" +
                                 Hex(s->packet->protoId) +
                                 " went out on a connection that is gone; its reply cannot come, so it is "
                                 "dropped");
            s->Release();
            dropped = true;
            return true;
        });
    }
    return dropped;
}

void MainProcessor::Next() {
    std::lock_guard lock(lock_);
    if (sending) return;
    DropOrphans();
    Session* candidate = nullptr;
    if (!syssess.empty()) {
        // Normal requests wait as long as any system request is queued.
        for (Session* s : syssess) {
            // Generation 0 means not handed over since it was queued or since the last Stop; a
            // written request waiting for its reply is passed over.
            if (!s->sent && s->generation == 0) {
                candidate = s;
                break;
            }
        }
    } else if (running) {
        // `running` holds back normal requests only; the system requests above are written without
        // it.
        for (Session* s : session) {
            if (!s->sent && s->generation == 0) {
                candidate = s;
                break;
            }
        }
    }
    if (!candidate || !candidate->packet) return;
    Debugger::Log("C===>S : Sending 0x" + Hex(candidate->packet->protoId) + " to " +
                  std::string(SocketName(socketId)));
    // The marks are set before the sender is called, so a write notice that arrives during the
    // call already finds its request.
    candidate->generation = ++nextGeneration;
    inFlight = candidate->generation;
    lastRequest = cacheTime;
    candidate->writtenAt = cacheTime;
    armed = true;
    Debugger::Log("lastRequest = " + std::to_string(lastRequest));
    sending = true;
    if (!socketManager) return;
    candidate->writtenOn = socketManager->SocketNumber(candidate->socketId);
    socketManager->SendProtoMessage(candidate->socketId, *candidate->packet, candidate->generation);
}

void MainProcessor::SendOK(std::uint64_t generation) {
    std::lock_guard lock(lock_);
    // Unwritten requests also hold 0, so a notice of 0 would otherwise mark the first of them as
    // sent.
    if (generation == 0) return;
    // A notice of a send that was abandoned (Stop, Clear) concerns nothing queued now.
    if (generation == inFlight) {
        sending = false;
        inFlight = 0;
    }
    bool found = false;
    for (PacketChannel* queue : {&syssess, &session}) {
        for (auto it = queue->begin(); it != queue->end(); ++it) {
            Session* s = *it;
            if (s->generation != generation) continue;
            found = true;
            s->sent = true;
            if (s->waits.empty()) {
                queue->erase(it);
                s->Release();
            }
            break;
        }
        if (found) break;
    }
    if (!syssess.empty() || !session.empty()) Next();
}

bool MainProcessor::Completes(const Session& s, int opcode, std::uint64_t socketNumber) const {
    if (std::find(s.waits.begin(), s.waits.end(), opcode) == s.waits.end()) return false;
    // A reply answers a request handed to the socket it came from. A socket that
    // dropped can leave replies to be handled after the stop that marked its requests
    // for writing again: they answer what went out on it, which is then not written
    // again, and nothing written since on a new socket.
    if (socketNumber != 0 && s.writtenOn != 0) return s.writtenOn == socketNumber;
    // Without socket numbers: a reply can be handled before the write notice of its
    // request is seen; the frame is then on its way (in flight) and is answered.
    return s.sent || (s.generation != 0 && s.generation == inFlight);
}

void MainProcessor::RecvOK(int opcode, std::uint64_t socketNumber) {
    std::lock_guard lock(lock_);
    bool removed = false;
    for (PacketChannel* queue : {&syssess, &session}) {
        for (auto it = queue->begin(); it != queue->end();) {
            // One reply completes all matching requests of a queue, but normal ones are looked at
            // only if no system request matched. A request answered before its write notice leaves
            // `sending` set; the notice still matches `inFlight` and clears it.
            if (Completes(**it, opcode, socketNumber)) {
                Session* s = *it;
                it = queue->erase(it);
                s->Release();
                removed = true;
            } else {
                ++it;
            }
        }
        if (removed) break;
    }
    if (!syssess.empty() || !session.empty()) Next();
}

void MainProcessor::Update() {
    std::lock_guard lock(lock_);
    // Next stamps its writes with this cached value, so write times are those of the last Update.
    cacheTime = Engine::Time::GameTime();
    if (DropOrphans()) Next();
    // The time runs from the latest write of any request, so each new write postpones the timeout.
    // Disarming below keeps the event from firing again until Next has written something.
    if (CheckIndicum() && armed && cacheTime - lastRequest > timeout) {
        Debugger::LogWarning(std::string(SocketName(socketId)) + " timed out: " + Overdue() +
                             " (nothing written for " + Seconds(cacheTime - lastRequest) + " s)");
        lastRequest = 0;
        armed = false;
        if (flow) flow->HandleEvent(EventID::Game_Timeout, SocketIndex(socketId));
    }
}

std::string MainProcessor::Overdue() const {
    const Session* oldest = nullptr;
    std::size_t queued = 0;
    for (const PacketChannel* queue : {&syssess, &session})
        for (const Session* s : *queue) {
            ++queued;
            // Only requests handed over and owed a reply count; the earliest written is reported.
            if (s->generation != 0 && !s->waits.empty() && (!oldest || s->writtenAt < oldest->writtenAt))
                oldest = s;
        }
    if (!oldest || !oldest->packet) return std::to_string(queued) + " requests waited to be written";
    std::string waits;
    for (int w : oldest->waits) waits += (waits.empty() ? "0x" : ", 0x") + Hex(w);
    return "request 0x" + Hex(oldest->packet->protoId) + " waited " + Seconds(cacheTime - oldest->writtenAt) +
           " s for " + waits;
}

void MainProcessor::Clear(int mask) {
    std::lock_guard lock(lock_);
    if (mask & Session::Sys) {
        for (Session* s : syssess) {
            if (!s->sent || s->waits.empty()) continue;
            std::string warning;
            for (int w : s->waits) warning += "!!!!!!!!!!!!!!!!!!!!!" + Hex(w) + " ";
            Debugger::LogWarning(warning);
        }
        for (Session* s : syssess) s->Release();
        syssess.clear();
    }
    if (mask & Session::NonSys) {
        for (auto it = session.begin(); it != session.end();) {
            if ((*it)->type & mask) {
                (*it)->Release();
                it = session.erase(it);
            } else {
                ++it;
            }
        }
    }
    // `sending` and `inFlight` are left alone: a frame already handed over still holds the line
    // until its notice comes.
    lastRequest = 0;
    armed = false;
}

void MainProcessor::Start() {
    std::lock_guard lock(lock_);
    running = true;
    if (!sending) Next();
}

void MainProcessor::Stop() {
    std::lock_guard lock(lock_);
    running = false;
    sending = false;
    inFlight = 0;
    for (PacketChannel* queue : {&session, &syssess}) {
        for (Session* s : *queue) {
            // `writtenOn` stays, so a late reply from the old socket can still complete the
            // request. `nextGeneration` keeps counting, so a late notice matches nothing.
            s->sent = false;
            s->generation = 0;
        }
    }
}

bool MainProcessor::CheckIndicum() const {
    std::lock_guard lock(lock_);
    // Normal requests of a stopped processor cannot be written, so they do not count towards a
    // timeout.
    return !syssess.empty() || (running && !session.empty());
}

} // namespace Vek::Core
