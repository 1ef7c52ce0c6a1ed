#pragma once
// Marks the guild-war scene's root; it holds nothing and does nothing of its own.

#include "engine/scene/Component.h"

namespace Vek::Module::GuildWar {

class GuildWarManager : public Engine::CloneableComponent<GuildWarManager> {
public:
    GuildWarManager() = default;
    GuildWarManager(const GuildWarManager& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildWarManager"; }
};

} // namespace Vek::Module::GuildWar
