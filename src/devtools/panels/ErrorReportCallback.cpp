/*
 * Holds one pending callback, which a new Show() replaces. Both click handlers end in Run(), which
 * clears the callback only after it has returned normally, so a later click finds nothing to
 * repeat.
 */
#include "devtools/panels/ErrorReportCallback.h"

#include "core/Debugger.h"

#include <exception>

namespace Vek::Module::DevTools {

void ErrorReportCallback::Show(std::function<void()> onClick, bool blankAction) {
    onClick_ = std::move(onClick);
    blankAction_ = blankAction;
}

void ErrorReportCallback::OnButtonClick() { Run(); }

void ErrorReportCallback::OnContainerClick() {
    if (blankAction_) Run();
}

void ErrorReportCallback::Run() {
    if (!onClick_) return;
    try {
        onClick_();
    } catch (const std::exception& error) {
        // Kept, so the next close may try again.
        Core::Debugger::LogException(error);
        return;
    }
    onClick_ = nullptr;
}

} // namespace Vek::Module::DevTools
