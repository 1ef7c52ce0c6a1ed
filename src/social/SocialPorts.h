#pragma once
// What chat needs of the guild and nobility models, which are built elsewhere. Until
// they are bound, neutral stand-ins answer (no guild, no nobility row) and say so
// once in the log, so a missing model is visible rather than silent.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Module::Chat {

// The guild model's notices that the player joined or left a guild.
class GuildEnterSignal : public Engine::Signal<> {};
class GuildLeaveSignal : public Engine::Signal<> {};

class IGuildPort {
public:
    virtual ~IGuildPort() = default;
    // The id of the own guild from the current guild record; 0 without a guild.
    virtual std::uint32_t OwnGuildId() = 0;
};

// No guild; the first question logs that the guild model is missing.
class NoGuildModel final : public IGuildPort {
public:
    std::uint32_t OwnGuildId() override;

private:
    Core::HookStandIn mark_{"Chat.guildModel"};
};

// No nobility rows; the first question logs that the nobility model is missing.
class NoNobilityModel final : public CommonUI::INobilityModel {
public:
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override;
    std::string StepToString(std::int32_t step) const override;

private:
    Core::HookStandIn mark_{"Chat.nobilityModel"};
};

} // namespace Vek::Module::Chat
