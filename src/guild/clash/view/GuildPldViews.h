#pragma once
// What the guild-clash windows are injected with. The wiring fills the shared set; the
// windows made from templates take it when they wake.

#include "engine/inject/Signal.h"
#include "ui/text/FormatArg.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}

namespace Vek::Module::GuildPlunder {

class GuildPldService;

struct GuildPldViews {
    GuildPldService* service = nullptr;
    Core::UserData* userData = nullptr;
    std::function<void(int id)> showSysmsg;
    // A system message with arguments whose confirmation runs `ok`.
    std::function<void(int id, std::vector<Utils::FormatArg> args, std::function<void()> ok)> confirm;
    // A system message whose confirmation (or closing) runs `done`.
    std::function<void(int id, std::function<void()> done)> notice;
    std::function<void(int type)> openRule;
    // The time manager's per-second counter (elapsed whole seconds); none in tools.
    std::function<Engine::Signal<std::uint32_t>*()> counter;

    void Sysmsg(int id) const {
        if (showSysmsg) showSysmsg(id);
    }

    static GuildPldViews* current;
    static GuildPldViews& Shared();
};

} // namespace Vek::Module::GuildPlunder
