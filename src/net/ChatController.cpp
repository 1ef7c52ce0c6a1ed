/*
 * Drives the chat socket through idle, connecting and working by a status that Update moves at
 * most one step per call, from the flow state and the socket's status. A lost or unwanted
 * connection goes through Drop, which closes the socket, ends the session and puts the status back
 * to idle; the time kept in `offline` then holds off the next connect. The processor is updated in
 * each call, whatever the status.
 */
#include "net/ChatController.h"

#include "core/Debugger.h"
#include "engine/time/Time.h"
#include "net/MainProcessor.h"
#include "net/NetHooks.h"
#include "net/PacketManager.h"
#include "net/Session.h"
#include "net/SocketManager.h"

namespace Vek::Core {

ChatController::ChatController(INetFlow* gameFlow, IChatLogin* login, IPacketProcessor* chatProcessor,
                               SocketManager* sockets, PacketManager* packets)
    : flow(gameFlow), ls(login), processor(chatProcessor), sm(sockets), pm(packets) {}

void ChatController::Drop(bool wait, double now) {
    sm->Close({SocketId::Chat});
    ForgetConnection();
    status = ST_NONE;
    // offline = 0 means "nothing to wait for": game time 0 is replaced by a tiny
    // positive value so that a loss in the very first frame still waits.
    offline = wait ? (now > 0 ? now : 1e-9) : 0;
}

void ChatController::Update() {
    const double now = Engine::Time::GameTime();
    const bool wanted = flow && Check(flow->Status());
    const SocketStatus connection = sm->Status(SocketId::Chat);
    switch (status) {
        case ST_WORK:
            if (!wanted) {
                Drop(false, now);
            } else if (connection == SocketStatus::Ok) {
                if (now - lastlinger >= linger) {
                    lastlinger = now;
                    pm->Session().Empty(kKeepAliveOpcode).Exec();
                }
            } else {
                Drop(true, now);
            }
            break;
        case ST_CONN:
            if (!wanted) {
                Drop(false, now);
            } else if (connection == SocketStatus::Errored) {
                Drop(true, now);
            } else if (connection == SocketStatus::Ok) {
                if (ls) ls->LoginChat();
                processor->Start();
                // Counting starts at the login, so no keep-alive goes out at once: working since
                // 100.0, the first is due at 110.0.
                lastlinger = now;
                status = ST_WORK;
            }
            break;
        default:
            if (wanted && ls && ls->salted()) {
                // After a loss at 20.0 no connect is tried up to and including 25.0; the first
                // later frame connects.
                if (offline != 0 && now - offline <= reconn) break;
                sm->Connect(SocketId::Chat, chat_url, chat_port);
                status = ST_CONN;
            } else {
                // Once chat is unwanted or has no salt the wait is forgotten, so the next connect
                // is immediate.
                offline = 0;
            }
            break;
    }
    processor->Update();
}

void ChatController::Stop() {
    status = ST_NONE;
    offline = 0;
    session_ = 0;
    processor->Stop();
}

void ChatController::LoggedIn() {
    // Repeated calls on one connection keep its number; `sessions_` only counts up, so a later
    // session gets a new one.
    if (session_ == 0) session_ = ++sessions_;
}

void ChatController::ForgetConnection() {
    session_ = 0;
    processor->Stop();
    if (const std::size_t queued = processor->Pending()) {
        Debugger::Log("Chat: the connection is gone with " + std::to_string(queued) +
                      " queued requests; the next connection logs in anew");
        processor->Clear(Session::Sys | Session::Norm);
    }
}

} // namespace Vek::Core
