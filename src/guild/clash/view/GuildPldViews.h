#pragma once
// What the guild-clash windows are injected with. The wiring fills the shared set; the
// windows made from templates take it when they wake.

#include "core/Hook.h"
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
    Core::Hook<void(int id)> showSysmsg{"GuildPldViews.showSysmsg"};
    // A system message with arguments whose confirmation runs `ok`.
    Core::Hook<void(int id, std::vector<Utils::FormatArg> args, std::function<void()> ok)> confirm{
        "GuildPldViews.confirm"};
    // A system message whose confirmation (or closing) runs `done`.
    Core::Hook<void(int id, std::function<void()> done)> notice{"GuildPldViews.notice"};
    Core::Hook<void(int type)> openRule{"GuildPldViews.openRule"};
    // The time manager's per-second counter (elapsed whole seconds); none in tools.
    Core::Hook<Engine::Signal<std::uint32_t>*()> counter{"GuildPldViews.counter"};

    void Sysmsg(int id) const {
        if (showSysmsg) showSysmsg(id);
    }

    static Core::Hook<GuildPldViews*> current;
    static GuildPldViews& Shared();
};

} // namespace Vek::Module::GuildPlunder
