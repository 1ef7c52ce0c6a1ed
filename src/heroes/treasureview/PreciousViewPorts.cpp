/*
 * Gives the treasure windows one process-wide set of hooks, with thin helpers over it. The helpers
 * look a hook up at the moment of the call, so one that is set later works from the next call on.
 */
#include "heroes/treasureview/PreciousViewPorts.h"

#include "heroes/treasure/PreciousService.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module {

PreciousViewPorts& PreciousViewPorts::Current() {
    static PreciousViewPorts ports;
    return ports;
}

namespace PreciousViews {

PreciousService* Service() { return PreciousService::instance; }

// An empty list travels as a null pointer, so the receiver has to test for null before it reads
// parameters.
void Open(int menuId, std::vector<std::any> parameters) {
    if (const auto& open = PreciousViewPorts::Current().openMenu)
        open(menuId,
             parameters.empty() ? nullptr : std::make_shared<std::vector<std::any>>(std::move(parameters)));
}

void Close(int menuId) {
    if (const auto& close = PreciousViewPorts::Current().closeMenu) close(menuId);
}

// With no hook set, `confirm` is dropped unrun, so the action it guards does not happen.
void Message(int messageId, std::vector<std::string> args, std::function<void()> confirm) {
    if (const auto& show = PreciousViewPorts::Current().message)
        show(messageId, std::move(args), std::move(confirm));
}

float Now() {
    const auto& now = PreciousViewPorts::Current().now;
    return now ? now() : 0.f;
}

std::string QualityCode(int quality) {
    return "[" + std::string(Utils::ColorPalette::QualityText(quality)) + "]";
}

std::string ColorCode(int id) { return std::string(Utils::ColorPalette::ColorTagById(id)); }

} // namespace PreciousViews
} // namespace Vek::Module
