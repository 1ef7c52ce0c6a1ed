#pragma once
// The chat service's signals, single instances of the application context.

#include "engine/inject/Signal.h"
#include "social/ChatMsgVO.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Chat {

// Every new line, stored or not.
class ChatInsertNewMsgSignal : public Engine::Signal<std::shared_ptr<ChatMsgVO>> {};
// A send result arrived after a message with voice.
class ChatMsgReturnSignal : public Engine::Signal<> {};
// Asks the chat window to show a channel.
class ChatSelectChannelSignal : public Engine::Signal<std::uint32_t> {};
// A clicked link of a system line, with the line's arguments.
class ChatContentClickSignal : public Engine::Signal<ChatArgs> {};

} // namespace Vek::Module::Chat
