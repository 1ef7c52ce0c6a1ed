/*
 * Holds each shared signal as a static inside its accessor, so it is built on the first call and
 * every later call returns the same object. Listeners can therefore join during start-up without
 * depending on the initialisation order of other files.
 */
#include "social/ranklist/RanklistSignal.h"

namespace Vek::Module::Ranklist {

Engine::Signal<std::int32_t, float, bool>& RanklistSignal::RanklistLeftCellItemClick() {
    static Engine::Signal<std::int32_t, float, bool> signal;
    return signal;
}

Engine::Signal<std::int32_t>& RanklistSignal::RanklistCloseOther() {
    static Engine::Signal<std::int32_t> signal;
    return signal;
}

Engine::Signal<std::int32_t>& RanklistSignal::RanklistTuckChangState() {
    static Engine::Signal<std::int32_t> signal;
    return signal;
}

Engine::Signal<ListPtr>& RanklistSignal::RanklistUpdate() {
    static Engine::Signal<ListPtr> signal;
    return signal;
}

Engine::Signal<std::int32_t>& RanklistSignal::RLOpenOtherFamilyPlays() {
    static Engine::Signal<std::int32_t> signal;
    return signal;
}

} // namespace Vek::Module::Ranklist
