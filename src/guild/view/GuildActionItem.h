#pragma once
// One guild activity button of a guild screen: offered from a guild level on, with a
// "opens at level N" label below it, and a red mark while the player's daily guild
// status word says the activity is still to be done. The owning screen sets the numbers
// and calls UpdateView whenever the guild level or the status word may have changed.

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Core {
class UserData;
}

namespace Vek::Module::Guild {

class GuildModel;

class GuildActionItem : public Engine::CloneableComponent<GuildActionItem> {
public:
    static constexpr int kOpensAtText = 559; // STR_GUILD_ACTION_OPEN

    std::string_view TypeName() const override { return "GuildActionItem"; }

    // The children by their paths under the entry, so copies of the entry find their
    // own; the mark may be absent.
    std::string button = "Button";
    std::string mole = "Mole";
    std::string closed = "Closed";
    int guildLev = 0;
    // The bit range of the status word and the value it must reach before the mark
    // goes out; a benchmark of 0 never shows the mark.
    int molebit = 0;
    int molelen = 0;
    std::uint32_t benchmark = 0;
    // Kept for the owner (its order of entries and what a click runs).
    int priority = 0;
    int actionId = 0;

    void UpdateView(const Core::UserData& userData, const GuildModel& model);
};

} // namespace Vek::Module::Guild
