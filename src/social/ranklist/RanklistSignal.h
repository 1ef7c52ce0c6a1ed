#pragma once
// The notifications shared by the leaderboard model, its menu and list views (and the
// nation-war rank window, which reuses them): class-wide, one of each per process.

#include "engine/inject/Signal.h"
#include "social/ranklist/RanklistRecords.h"

#include <cstdint>

namespace Vek::Module::Ranklist {

struct RanklistSignal {
    // Entry position, panel height, opening: the menu moves the entries below.
    static Engine::Signal<std::int32_t, float, bool>& RanklistLeftCellItemClick();
    // Entry position: the menu closes every other entry.
    static Engine::Signal<std::int32_t>& RanklistCloseOther();
    // Sub-list position: the panel deselects the other buttons.
    static Engine::Signal<std::int32_t>& RanklistTuckChangState();
    // The chosen list: the right-hand list shows it.
    static Engine::Signal<ListPtr>& RanklistUpdate();
    // Another guild's id: the model asks for its members.
    static Engine::Signal<std::int32_t>& RLOpenOtherFamilyPlays();
};

} // namespace Vek::Module::Ranklist
