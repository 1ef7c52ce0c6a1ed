#pragma once
// The guild-war and guild-clash entries of the main guild window's activity page: each
// shows its red point while its service has something for the player. The page refreshes
// them on every show.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::Guild {

class GuildModel;

class GuildWarActionItem : public Engine::CloneableComponent<GuildWarActionItem> {
public:
    std::string_view TypeName() const override { return "GuildWarActionItem"; }
    // Red point while the guild war's mole flag is set.
    void setData(const GuildModel& model);
};

class GuildPlunderItem : public Engine::CloneableComponent<GuildPlunderItem> {
public:
    static constexpr int kFromGuildLevel = 4;
    std::string_view TypeName() const override { return "GuildPlunderItem"; }
    // Red point while the guild clash has one, for a guild above level 3.
    void setData(const GuildModel& model);
};

} // namespace Vek::Module::Guild
