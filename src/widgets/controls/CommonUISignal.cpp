/*
 * Holds the one tab-selection signal, created on the first call and shared by callers.
 */
#include "widgets/controls/CommonUISignal.h"

namespace Vek::Module::Widgets {

Engine::Signal<int>& CommonUISignal::tabButtonSelectSignal() {
    static Engine::Signal<int> signal;
    return signal;
}

} // namespace Vek::Module::Widgets
