#pragma once
// The error message box's closing callback: the button always runs it, a click outside
// only when the box was shown with blankAction. A callback that throws is logged and
// kept; one that returns is forgotten.

#include <functional>

namespace Vek::Module::DevTools {

class ErrorReportCallback {
public:
    void Show(std::function<void()> onClick, bool blankAction);
    void OnButtonClick();
    void OnContainerClick();
    bool Stored() const { return static_cast<bool>(onClick_); }

private:
    void Run();
    std::function<void()> onClick_;
    bool blankAction_ = false;
};

} // namespace Vek::Module::DevTools
