#pragma once
// The guild model's signals, each a single instance shared by the model and the guild
// windows. Joining and leaving are the chat's signals, so the chat follows the guild's
// group without knowing the guild model.

#include "engine/inject/Signal.h"
#include "social/SocialPorts.h"

#include <memory>

namespace Vek::Core::PB {
class S_Guild_Happenings_0x489;
}

namespace Vek::Module::Guild {

using GuildEnterSignal = Chat::GuildEnterSignal;
using GuildLeaveSignal = Chat::GuildLeaveSignal;
class GuildInfoChangeSignal : public Engine::Signal<> {};
class GuildMemberChangeSignal : public Engine::Signal<> {};
class GuildApplyListSignal : public Engine::Signal<> {};
// The first index of the page that arrived (0 for a new search), -1 after an own
// application went through.
class GuildListSignal : public Engine::Signal<int> {};
class GuildRecentSignal : public Engine::Signal<std::shared_ptr<const Core::PB::S_Guild_Happenings_0x489>> {};
class GuildRaidInfoSignal : public Engine::Signal<> {};
class GuildTreasureListChange : public Engine::Signal<> {};
// A donation was booked: its type (1 common, 2 senior).
class GuildDonateSignal : public Engine::Signal<int> {};
class GuildRedPointSignal : public Engine::Signal<> {};
// The trial's teams changed: the team id, -1 for the whole list.
class RetrialUpdateSignal : public Engine::Signal<int> {};
// Raised by the foundation window's confirmation path; bound to GuildFoundCommand.
class GuildFoundSignal : public Engine::Signal<> {};

} // namespace Vek::Module::Guild
